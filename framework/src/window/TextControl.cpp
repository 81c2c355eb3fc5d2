/*
 * Keeps a text control's font and colour settings and turns them into a Qt font and palette on its
 * widget. Each setter stores its value and then calls UpdateWidget. UpdateTextStyle starts from
 * the application font scaled for the window, then overrides the family, the pixel size and the
 * style flags. DescribeProperties registers the designable properties, so a loaded design goes
 * through these same setters.
 */
#include "rb/TextControl.h"

#include "core/ScreenScale.h"
#include "rb/PropertyTable.h"
#include "window/ControlWidget.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace rb {

void TextControl::TextFont(const std::string& font)
{
    font_ = font;
    UpdateWidget();
}

void TextControl::TextSize(float size)
{
    size_ = size;
    UpdateWidget();
}

void TextControl::Bold(bool bold)
{
    bold_ = bold;
    UpdateWidget();
}

void TextControl::Italic(bool italic)
{
    italic_ = italic;
    UpdateWidget();
}

void TextControl::Underline(bool underline)
{
    underline_ = underline;
    UpdateWidget();
}

void TextControl::TextColor(std::uint32_t rgb)
{
    color_ = rgb;
    UpdateWidget();
}

void TextControl::UpdateTextStyle()
{
    QWidget* widget = WidgetAs<QWidget>(*this);
    if (widget == nullptr)
        return;
    const ScreenScale scale = ScreenScale::Of(*this);
    QFont font = scale.Font(QApplication::font());
    // An empty name or "System" keeps the application font's family.
    if (!font_.empty() && font_ != "System")
        font.setFamily(QString::fromStdString(font_));
    // A size of zero or less keeps the scaled application font's size. Otherwise the design size
    // times the scale factor is rounded, with 1 as the floor: 11 at factor 1.5 gives 16.5, which
    // becomes 17 pixels, and 0.2 at factor 1 rounds to 0 and becomes 1.
    if (size_ > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size_ * scale.Factor()))));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    widget->setFont(font);
    // The palette is copied from the widget so its other roles stay. The colour goes to both
    // WindowText and Text, so it shows on static and editable text alike.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color_));
    palette.setColor(QPalette::Text, QColor::fromRgb(color_));
    widget->setPalette(palette);
}

void TextControl::DescribeProperties(PropertyTable& table)
{
    using Type = PropertyTable::Type;
    RectControl::DescribeProperties(table);
    table.String("TextFont", [this](const std::string& v) { TextFont(v); });
    table.Integer("TextUnit", [this](std::int32_t v) { TextUnit(v); });
    table.Boolean("Bold", [this](bool v) { Bold(v); });
    table.Boolean("Italic", [this](bool v) { Italic(v); });
    table.Boolean("Underline", [this](bool v) { Underline(v); });
    table.Color("TextColor", [this](std::uint32_t v) { TextColor(v); });
    // DataSource and DataField are only kept as stored values; no setter here acts on them.
    table.Stored("DataSource", Type::String);
    table.Stored("DataField", Type::String);
}

} // namespace rb
