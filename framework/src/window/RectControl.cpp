/*
 * Handles what every rectangular control shares: its place and size, kept within what Qt can lay
 * out, its state mirrored onto its widget, its design properties and the events that a handler can
 * be bound to. Setters store the value and then call PlaceWidget, which does nothing before the
 * widget exists. Constructor makes the widget and then applies everything stored so far. Positions
 * are kept in window terms, and PlaceWidget moves them into the InitialParent control's widget
 * when there is one.
 */
#include "rb/RectControl.h"

#include "core/ScreenScale.h"
#include "dnd/PictureDrop.h"
#include "graphics/QtCursor.h"
#include "rb/DragItem.h"
#include "rb/PropertyTable.h"
#include "rb/Window.h"
#include "window/ControlWidget.h"
#include "window/WindowLog.h"

#include <QWidget>

#include <algorithm>

namespace rb {
namespace {

// Where Qt can place a widget; within it, no sum or difference below overflows.
std::int32_t Position(std::int64_t value)
{
    // Clamped to ±QWIDGETSIZE_MAX (16777215), so Left(INT32_MAX) stores 16777215.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

std::int32_t Side(std::int64_t value)
{
    // Negative sizes become 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, QWIDGETSIZE_MAX));
}

} // namespace

RectControl::RectControl() = default;
RectControl::~RectControl() = default;

void RectControl::Constructor()
{
    // Throws before any widget is made, naming the control by its design name.
    if (Window().IsNil())
        throw UsageException("control '" + DesignName() + "' was not made within a window");
    // A second call finds the widget already made and returns.
    if (native_)
        return;
    // MakeWidget must come first, since UpdateWidget, PlaceWidget and MouseCursor each skip when
    // there is no widget; the cursor and picture drop stored before are applied here.
    MakeWidget();
    UpdateWidget();
    PlaceWidget();
    MouseCursor(cursor_);
    if (acceptsPictureDrop_)
        InstallPictureDrop(native_->Widget(), this);
}

void RectControl::Left(std::int32_t left)
{
    left_ = Position(left);
    PlaceWidget();
}

void RectControl::Top(std::int32_t top)
{
    top_ = Position(top);
    PlaceWidget();
}

void RectControl::Width(std::int32_t width)
{
    width_ = Side(width);
    PlaceWidget();
}

void RectControl::Height(std::int32_t height)
{
    height_ = Side(height);
    PlaceWidget();
}

void RectControl::Visible(bool visible)
{
    // Visibility goes through PlaceWidget because it also depends on Added().
    visible_ = visible;
    PlaceWidget();
}

void RectControl::Enabled(bool enabled)
{
    enabled_ = enabled;
    if (QWidget* widget = native_ ? native_->Widget() : nullptr)
        widget->setEnabled(enabled);
}

void RectControl::MouseCursor(Ref<rb::MouseCursor> cursor)
{
    cursor_ = std::move(cursor);
    QWidget* widget = native_ ? native_->Widget() : nullptr;
    if (widget == nullptr)
        return;
    // With no cursor, the widget goes back to its parent's cursor, as Qt's unsetCursor does.
    if (cursor_)
        widget->setCursor(ToQCursor(*cursor_));
    else
        widget->unsetCursor();
}

void RectControl::Refresh(bool)
{
    if (QWidget* widget = native_ ? native_->Widget() : nullptr)
        widget->update();
}

void RectControl::RefreshRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool)
{
    // The rectangle is given in control units and converted by the control's ScreenScale before
    // the repaint is asked for.
    if (QWidget* widget = native_ ? native_->Widget() : nullptr)
        widget->update(ScreenScale::Of(*this).Covering(QRect(x, y, width, height)));
}

void RectControl::AcceptPictureDrop()
{
    // exchange returns the old flag, so only the first call installs; before the widget exists,
    // Constructor installs it.
    if (std::exchange(acceptsPictureDrop_, true))
        return;
    if (QWidget* widget = native_ ? native_->Widget() : nullptr)
        InstallPictureDrop(widget, this);
}

Ref<RectControl> RectControl::Parent() const
{
    // With no InitialParent, or no window to look it up in, the control is placed directly in the
    // window.
    if (initialParent_.empty() || Window().IsNil())
        return {};
    auto parent = RuntimeWindowControlByName(Window(), initialParent_).As<RectControl>();
    // A control that names itself as its parent is taken to have none, which keeps PlaceWidget
    // from making a widget its own parent.
    return parent.Get() == this ? Ref<RectControl>() : parent;
}

void RectControl::PlaceWidget()
{
    QWidget* widget = native_ ? native_->Widget() : nullptr;
    if (widget == nullptr)
        return;
    auto parent = Parent();
    // A parent control that has no widget yet leaves the widget with ControlWidget::ParentFor.
    QWidget* parentWidget = parent && parent->native_ ? parent->native_->Widget() : ControlWidget::ParentFor(*this);
    // Scaled as placed in the window, so that neighbours stay neighbours.
    const ScreenScale scale = ScreenScale::Of(*this);
    // The parent's scaled top-left is subtracted: at scale 1, a parent at (10,20) and a control at
    // (15,30) give the widget the position (5,10).
    const QPoint origin = parent ? scale.Rect(QRect(parent->Left(), parent->Top(), 0, 0)).topLeft() : QPoint();
    // setParent is called only when the parent changes, because Qt hides a widget that it
    // reparents; setVisible below shows it again.
    if (widget->parentWidget() != parentWidget)
        widget->setParent(parentWidget);
    widget->setGeometry(scale.Rect(QRect(left_, top_, width_, height_)).translated(-origin));
    widget->setEnabled(enabled_);
    // Shown only once the control is Added, whatever Visible says.
    widget->setVisible(visible_ && Added());
}

void RectControl::FollowWindowResize(std::int32_t dx, std::int32_t dy)
{
    // With both sides locked, the size changes by the delta; with only the far side locked, the
    // control moves; otherwise it stays. The sum is taken in int64 before clamping, so width 100
    // with dx -150 gives width 0.
    auto follow = [](bool lockLow, bool lockHigh, std::int32_t delta, std::int32_t& position, std::int32_t& size) {
        if (lockHigh && lockLow)
            size = Side(std::int64_t{size} + delta);
        else if (lockHigh)
            position = Position(std::int64_t{position} + delta);
    };
    follow(lockLeft_, lockRight_, dx, left_, width_);
    follow(lockTop_, lockBottom_, dy, top_, height_);
    PlaceWidget();
}

void RectControl::DescribeProperties(PropertyTable& table)
{
    using Type = PropertyTable::Type;
    // The base properties are registered first, so a name registered here would replace the base's
    // entry.
    Control::DescribeProperties(table);
    table.Integer("Left", [this](std::int32_t v) { Left(v); });
    table.Integer("Top", [this](std::int32_t v) { Top(v); });
    table.Integer("Width", [this](std::int32_t v) { Width(v); });
    table.Integer("Height", [this](std::int32_t v) { Height(v); });
    table.Boolean("LockLeft", [this](bool v) { LockLeft(v); });
    table.Boolean("LockTop", [this](bool v) { LockTop(v); });
    table.Boolean("LockRight", [this](bool v) { LockRight(v); });
    table.Boolean("LockBottom", [this](bool v) { LockBottom(v); });
    table.Boolean("Visible", [this](bool v) { Visible(v); });
    table.Boolean("Enabled", [this](bool v) { Enabled(v); });
    // InitialParent changes where the widget sits, so the widget is placed again at once.
    table.String("InitialParent", [this](const std::string& v) {
        initialParent_ = v;
        PlaceWidget();
    });
    // TabIndex is only kept in the field; nothing here passes it to the widget.
    table.Integer("TabIndex", [this](std::int32_t v) { tabIndex_ = v; });
    table.String("HelpTag", [this](const std::string& v) {
        // The value is always stored, and it is shown as a tooltip only when a widget exists.
        StoreProperty("HelpTag", v);
        if (QWidget* widget = native_ ? native_->Widget() : nullptr)
            widget->setToolTip(QString::fromStdString(v));
    });
    // These are kept by name through StoreProperty and have no effect on the widget here.
    table.Stored("TabPanelIndex", Type::Integer);
    table.Stored("TabStop", Type::Boolean);
    table.Stored("AutoDeactivate", Type::Boolean);
    table.Stored("UseFocusRing", Type::Boolean);
    table.Stored("AcceptFocus", Type::Boolean);
    table.Stored("AcceptTabs", Type::Boolean);
    table.Stored("DoubleBuffer", Type::Boolean);
    table.Stored("EraseBackground", Type::Boolean);
}

std::string_view RectControl::EventSignature(std::string_view event) const
{
    // Each signature must be spelled exactly as a handler's Signature() gives it, spaces included,
    // because InstallInstanceEventHandler compares the two strings for equality.
    static const std::pair<std::string_view, std::string_view> events[] = {{"Open", "(  )"},
                                                                           {"MouseDown", "( Int32, Int32 ) as Boolean"},
                                                                           {"MouseUp", "( Int32, Int32 )"},
                                                                           {"MouseMove", "( Int32, Int32 )"},
                                                                           {"MouseDrag", "( Int32, Int32 )"},
                                                                           {"MouseEnter", "(  )"},
                                                                           {"DropObject", "( DragItem, Int32 )"}};
    for (const auto& [name, signature] : events)
        if (name == event)
            return signature;
    // Empty for an unknown event, which InstallInstanceEventHandler takes to mean that the control
    // has no such event.
    return {};
}

Ref<Delegate> RectControl::BoundHandler(std::string_view event) const
{
    const auto found = handlers_.find(event);
    // Nil when nothing is bound to the event.
    return found == handlers_.end() ? Ref<Delegate>() : found->second;
}

void InstallInstanceEventHandler(Ref<RectControl> control, const std::string& event, Ref<Delegate> handler)
{
    const std::string where = control->EventPath(event);
    const std::string_view signature = control->EventSignature(event);
    // The checks run in order: an unknown event, then a nil handler, then a signature that does
    // not match. Each throws UsageException before any change, so a handler bound earlier stays in
    // place.
    if (signature.empty())
        throw UsageException("control '" + control->DesignName() + "' has no event '" + event + "'");
    if (handler.IsNil())
        throw UsageException("no handler was given for '" + where + "'");
    if (handler->Signature() != signature)
        throw UsageException("the handler bound to '" + where + "' has the signature '" + handler->Signature() +
                             "', the event's is '" + std::string(signature) + "'");
    // A later binding to the same event replaces the earlier one.
    control->handlers_[event] = std::move(handler);
}

} // namespace rb
