/*
 * Draws a rectangle control: a widget that fills itself with the fill colour and draws a border
 * whose top and left edges take one colour and whose bottom and right edges take another. Each
 * setter stores its value and asks for a repaint, and the widget reads the values from the control
 * at each paint.
 */
#include "rb/Rectangle.h"

#include "core/ScreenScale.h"
#include "rb/PropertyTable.h"
#include "window/ControlWidget.h"

#include <QPainter>

namespace rb {
namespace {

class RectangleWidget : public QWidget {
public:
    RectangleWidget(const Rectangle& shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The border width is scaled to pixels and clamped to half the shorter side: a 10×6 widget
        // with width 5 gets 3, and a negative width gets 0.
        const int border =
            std::clamp(ScreenScale::Of(shape_).Length(shape_.BorderWidth()), 0, std::min(width(), height()) / 2);
        painter.fillRect(rect(), QColor::fromRgb(shape_.FillColor()));
        const QColor topLeft = QColor::fromRgb(shape_.TopLeftColor());
        const QColor bottomRight = QColor::fromRgb(shape_.BottomRightColor());
        // The top and left edges go first, so at the top-right and bottom-left corners the
        // bottom-right colour, drawn later, covers the overlap.
        painter.fillRect(0, 0, width(), border, topLeft);
        painter.fillRect(0, 0, border, height(), topLeft);
        painter.fillRect(0, height() - border, width(), border, bottomRight);
        painter.fillRect(width() - border, 0, border, height(), bottomRight);
    }

private:
    const Rectangle& shape_;
};

} // namespace

void Rectangle::FillColor(std::uint32_t rgb)
{
    fill_ = rgb;
    UpdateWidget();
}

void Rectangle::BorderWidth(std::int32_t width)
{
    borderWidth_ = width;
    UpdateWidget();
}

void Rectangle::TopLeftColor(std::uint32_t rgb)
{
    topLeft_ = rgb;
    UpdateWidget();
}

void Rectangle::BottomRightColor(std::uint32_t rgb)
{
    bottomRight_ = rgb;
    UpdateWidget();
}

void Rectangle::MakeWidget()
{
    ControlWidget::Attach(*this, new RectangleWidget(*this, ControlWidget::ParentFor(*this)));
}

void Rectangle::UpdateWidget()
{
    // Only asks for a repaint, since the widget keeps no copy of the rectangle's values.
    Refresh();
}

void Rectangle::DescribeProperties(PropertyTable& table)
{
    RectControl::DescribeProperties(table);
    table.Color("FillColor", [this](std::uint32_t v) { FillColor(v); });
    table.Integer("BorderWidth", [this](std::int32_t v) { BorderWidth(v); });
    table.Color("TopLeftColor", [this](std::uint32_t v) { TopLeftColor(v); });
    table.Color("BottomRightColor", [this](std::uint32_t v) { BottomRightColor(v); });
}

} // namespace rb
