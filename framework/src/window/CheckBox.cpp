/*
 * Keeps a check box's caption and a state of 0 (unchecked), 1 (checked) or 2 (mixed), and pushes
 * them to its QCheckBox, whose changes write the state back.
 */
#include "rb/CheckBox.h"

#include "rb/PropertyTable.h"
#include "window/ControlWidget.h"

#include <QCheckBox>

namespace rb {

void CheckBox::Caption(const std::string& caption)
{
    caption_ = caption;
    UpdateWidget();
}

bool CheckBox::Value() const
{
    // Only state 1 counts as true; the mixed state reads as false.
    return State() == 1;
}

void CheckBox::Value(bool value)
{
    State(value ? 1 : 0);
}

std::int32_t CheckBox::State() const
{
    return state_;
}

void CheckBox::State(std::int32_t state)
{
    // Any integer is stored; UpdateWidget shows values other than 1 and 2 as unchecked.
    state_ = state;
    UpdateWidget();
}

void CheckBox::MakeWidget()
{
    auto* box = new QCheckBox(ControlWidget::ParentFor(*this));
    // What the player sets is the state, so that a later change of the
    // box's look does not undo it.
    const auto take = [this](int state) { state_ = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0; };
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // From Qt 6.7 the new state arrives as a Qt::CheckState; older versions send an int, which
    // take compares in the same way.
    QObject::connect(box, &QCheckBox::checkStateChanged, box, [take](Qt::CheckState state) { take(state); });
#else
    QObject::connect(box, &QCheckBox::stateChanged, box, take);
#endif
    ControlWidget::Attach(*this, box);
}

void CheckBox::UpdateWidget()
{
    auto* box = WidgetAs<QCheckBox>(*this);
    if (box == nullptr)
        return;
    UpdateTextStyle();
    box->setText(QString::fromStdString(caption_));
    // The box offers the mixed state only while it holds it, so a box at 0 or 1 toggles between
    // those two alone.
    box->setTristate(state_ == 2);
    box->setCheckState(state_ == 1 ? Qt::Checked : state_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::DescribeProperties(PropertyTable& table)
{
    TextControl::DescribeProperties(table);
    table.String("Caption", [this](const std::string& v) { Caption(v); });
    table.Boolean("Value", [this](bool v) { Value(v); });
    table.Integer("State", [this](std::int32_t v) { State(v); });
}

} // namespace rb
