/*
 * Holds a static text control's text, alignment and wrapping, passes them to its LabelWidget, and
 * registers them as design properties.
 */
#include "rb/StaticText.h"

#include "rb/PropertyTable.h"
#include "window/ControlWidget.h"
#include "window/LabelWidget.h"
#include "window/QtText.h"

namespace rb {

void StaticText::Text(const std::string& text)
{
    text_ = text;
    UpdateWidget();
}

void StaticText::TextAlign(std::int32_t align)
{
    align_ = align;
    UpdateWidget();
}

void StaticText::Multiline(bool multiline)
{
    multiline_ = multiline;
    UpdateWidget();
}

void StaticText::MakeWidget()
{
    auto* label = new LabelWidget(*this, ControlWidget::ParentFor(*this));
    // Plain text, so characters that look like markup are shown as they stand.
    label->setTextFormat(Qt::PlainText);
    ControlWidget::Attach(*this, label);
}

void StaticText::UpdateWidget()
{
    // Setters call this before the label is made, and then it does nothing; Constructor calls it
    // again once the label exists.
    auto* label = WidgetAs<LabelWidget>(*this);
    if (label == nullptr)
        return;
    UpdateTextStyle();
    // The stored '\r' line breaks become '\n' for the label.
    label->setText(ToQtText(text_));
    label->setWordWrap(multiline_);
    // AlignTop is always added, so the text starts at the label's top: TextAlign 1, for example,
    // gives centred text at the top.
    label->setAlignment(HorizontalAlignment(align_) | Qt::AlignTop);
}

void StaticText::DescribeProperties(PropertyTable& table)
{
    TextControl::DescribeProperties(table);
    table.String("Text", [this](const std::string& v) { Text(v); });
    table.Integer("TextAlign", [this](std::int32_t v) { TextAlign(v); });
    table.Boolean("Multiline", [this](bool v) { Multiline(v); });
}

} // namespace rb
