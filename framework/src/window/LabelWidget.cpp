/*
 * A QLabel that draws its own text with a LaidText. The text is fitted to the label's size,
 * wrapping and horizontal alignment, and to the places of other visible controls in its window
 * that partly overlap it. The layout is kept until the text, font or frame changes.
 */
#include "window/LabelWidget.h"

#include "rb/StaticText.h"
#include "rb/Window.h"
#include "window/ControlWidget.h"

#include <QPainter>

namespace rb {

LabelWidget::LabelWidget(const StaticText& control, QWidget* parent) : QLabel(parent), control_(control) {}

const LaidText& LabelWidget::Laid()
{
    LaidText::Frame frame = CurrentFrame();
    if (!laid_ || text() != laidText_ || font() != laidFont_ || !(frame == laidFrame_)) {
        laid_ = LaidText::Fit(text(), font(), frame);
        laidText_ = text();
        laidFont_ = font();
        laidFrame_ = std::move(frame);
    }
    return *laid_;
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Replaces QLabel's own drawing entirely.
    Laid().Draw(painter, palette().color(foregroundRole()));
}

LaidText::Frame LabelWidget::CurrentFrame() const
{
    LaidText::Frame frame{size(), wordWrap(), alignment() & Qt::AlignHorizontal_Mask, {}};
    const Ref<Window> window = control_.Window();
    if (window.IsNil())
        return frame;
    // Controls within others are widgets of theirs: each is placed from the screen.
    const QRect own(mapToGlobal(QPoint()), size());
    for (const Ref<Control>& control : window->Controls()) {
        const auto* other = dynamic_cast<const RectControl*>(control.Get());
        const QWidget* widget = other != nullptr ? WidgetAs<QWidget>(*other) : nullptr;
        if (widget == nullptr || widget == this || !other->Visible())
            continue;
        const QRect place(widget->mapToGlobal(QPoint()), widget->size());
        // Only partial overlaps count, in the label's own coordinates. A label at (100,100) sized
        // 200×50 and a button at (250,110) sized 80×20 give an obstacle at (150,10). A control
        // that wholly contains the label is skipped.
        if (place.intersects(own) && !place.contains(own))
            frame.obstacles.push_back(place.translated(-own.topLeft()));
    }
    return frame;
}

} // namespace rb
