/*
 * Runs a designed window's life: construction, opening, showing on its own or within another
 * window, hiding, closing and ending. It also handles size, title, backdrop, cursor, menu bar and
 * menu handlers. Window keeps the design's values and its controls, while native_ holds the Qt
 * frame and content widgets, the scale and the show-waiting bookkeeping that these methods drive.
 * Constructor delivers Layout, CreateControls and AddMenuHandlers in that order, then hands Open
 * to RuntimeWhenOpen; Open defers the first Show to the event loop. Once End has set ended_, Open,
 * Show, ShowWithin and Close do nothing more.
 */
#include "rb/Window.h"

#include "rb/Control.h"
#include "rb/DragItem.h"
#include "rb/PropertyTable.h"
#include "rb/RectControl.h"
#include "rb/Runtime.h"
#include "window/ControlEvents.h"
#include "window/ControlWidget.h"
#include "window/WindowContent.h"
#include "window/WindowEvents.h"
#include "window/WindowFocus.h"
#include "window/WindowFrame.h"
#include "window/WindowLog.h"
#include "window/WindowRegistry.h"
#include "window/WindowWidgets.h"

#include "graphics/QtCursor.h"
#include "graphics/QtPicture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

Q_LOGGING_CATEGORY(rbWindow, "rb.window")

namespace rb {

Window::Window(std::string fullClassName)
    : fullClassName_(std::move(fullClassName)), native_(std::make_unique<WindowWidgets>(*this))
{
}

Window::~Window() = default;

void Window::Constructor()
{
    // Registration comes first, so the window can be found through windows:: lookups while its
    // events run.
    windows::Register(*this);
    DeliverEvent(EventPath("Layout"), [&] { Layout(); });
    // The scale is taken after Layout, since OwnScale reads the window's width, height and menu
    // bar.
    native_->SetScale(native_->OwnScale());
    DeliverEvent(EventPath("CreateControls"), [&] { CreateControls(); });
    DeliverEvent(EventPath("AddMenuHandlers"), [&] { AddMenuHandlers(Ref<Window>(this)); });
    native_->ApplyFrame(frame_);
    // The Ref captured in the lambda keeps the window alive until Open runs.
    Ref<Window> self(this);
    RuntimeWhenOpen([self] { self->Open(); });
}

void Window::Open()
{
    if (ended_)
        return;
    // A copy of the list is walked, so controls added or removed by the Open handlers do not
    // disturb the loop.
    for (const auto& control : std::vector(controls_))
        if (auto rect = control.As<RectControl>())
            ControlEvents::Open(*rect);
    DeliverEvent(EventPath("Open"), [&] { Event_Open(); });
    // Tab order follows tabIndex_, and stable_sort keeps list order among equal indexes. Controls
    // without a QWidget are left out. Controls with indexes 2, 0, 1 are chained as 0, 1, 2.
    std::vector<RectControl*> order;
    for (const auto& control : controls_)
        if (auto rect = control.As<RectControl>(); rect && WidgetAs<QWidget>(*rect))
            order.push_back(rect.Get());
    std::stable_sort(order.begin(), order.end(),
                     [](const RectControl* a, const RectControl* b) { return a->tabIndex_ < b->tabIndex_; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(WidgetAs<QWidget>(*order[i - 1]), WidgetAs<QWidget>(*order[i]));
    Ref<Window> self(this);
    // Deferred to the event loop so that a Show or Hide called during the Open event wins: either
    // one sets placed, and then the designed Visible is not applied. ShowWaiting runs either way,
    // releasing windows that waited on this one.
    QTimer::singleShot(0, [self] {
        if (!self->ended_ && !self->native_->placed && self->visibleAsDesigned_)
            self->Show();
        self->ShowWaiting();
    });
}

void Window::Show()
{
    if (ended_) {
        qCWarning(rbWindow) << "window" << fullClassName_.c_str() << "was shown after it closed; ignored";
        return;
    }
    // placed is set even when the show is deferred, so Open's timer does not show the window a
    // second time.
    native_->placed = true;
    // A pending show, or a wait for the owner, leaves the real show to ShowWaiting.
    if (native_->showPending || WaitForOwner())
        return;
    QWidget* frame = native_->frame;
    // Setup runs only for a window that is embedded or not yet visible; an already shown window is
    // only raised and activated again.
    if (native_->Embedded() || !frame->isVisible()) {
        Rescale(native_->OwnScale());
        native_->Detach(frame_);
        // Frame code 0 takes no owner; any other frame belongs to the window that
        // windows::FrontShown returns, or to none.
        const Ref<Window> owner = frame_ == 0 ? Ref<Window>() : windows::FrontShown(this);
        QWidget* ownerFrame = owner ? owner->native_->frame.data() : nullptr;
        native_->Belong(ownerFrame);
        // Back, when it closes, to where the keys went, or else to the window
        // it belongs to, which may not have been activated yet.
        native_->focusBefore = QApplication::focusWidget();
        if (!native_->focusBefore && ownerFrame)
            native_->focusBefore = ownerFrame->focusWidget() ? ownerFrame->focusWidget() : ownerFrame;
        focus::GiveToFirstControl(frame);
    }
    // A window that a modal one blocks comes up behind it and leaves it the keyboard.
    QWidget* modal = QApplication::activeModalWidget();
    // A window that is modal itself is never counted as blocked.
    const bool blocked = modal && modal != frame && !frame->isModal();
    frame->setAttribute(Qt::WA_ShowWithoutActivating, blocked);
    frame->show();
    if (blocked) {
        modal->raise();
        modal->activateWindow(); // where the platform activates every window shown
    } else {
        windows::BringToFront(*this);
        frame->raise();
        frame->activateWindow();
    }
    ShowWaiting();
}

bool Window::WaitForOwner()
{
    // Returns true and queues this window when no owner is shown yet but another unplaced,
    // non-embedded window that is visible as designed still waits for its Open timer. That
    // window's ShowWaiting then shows this one.
    if (frame_ == 0 || windows::FrontShown(this))
        return false;
    // The window it belongs to appears at the end of this event: so that the
    // window is its transient child and above it, it follows.
    for (const auto& window : windows::FrontToBack()) {
        const WindowWidgets& other = *window->native_;
        if (window.Get() != this && !other.placed && window->visibleAsDesigned_ && !other.Embedded()) {
            window->native_->waiting.push_back(Ref<Window>(this));
            native_->showPending = true;
            return true;
        }
    }
    return false;
}

void Window::ShowWaiting()
{
    // The list is emptied before the loop, so a Show that queues again lands in a fresh list.
    // showPending is cleared on each window, and ended windows are skipped.
    for (const auto& window : std::exchange(native_->waiting, {}))
        if (std::exchange(window->native_->showPending, false) && !window->ended_)
            window->Show();
}

void Window::ShowWithin(Ref<Window> parent, std::int32_t)
{
    if (parent.Get() == this)
        throw UsageException("window '" + fullClassName_ + "' cannot be shown within itself");
    QWidget* parentContent = parent->native_->content;
    // A closed parent, or one without a content widget, is refused with a warning rather than an
    // exception.
    if (ended_ || parent->ended_ || parentContent == nullptr) {
        qCWarning(rbWindow) << "window" << fullClassName_.c_str() << "cannot be shown within a closed window; ignored";
        return;
    }
    native_->placed = true;
    // focusBefore is taken only while the window is hidden, so showing it within again keeps the
    // original place to return focus to.
    if (!Visible())
        native_->focusBefore = QApplication::focusWidget();
    // The embedded window takes the parent's scale factor, not its own.
    Rescale(parent->native_->scale.Factor());
    // Any frame code other than 10 puts an input blocker over the parent's content. With 10 no
    // blocker is made and Activate is delivered here.
    native_->Embed(parentContent, frame_ != 10);
    windows::BringToFront(*this);
    if (frame_ == 10)
        WindowEvents::Activate(*this);
}

void Window::Rescale(double factor)
{
    // Nothing happens when the factor is unchanged; otherwise each rectangle control updates and
    // re-places its widget under the new scale before the content is sized again.
    if (factor == native_->scale.Factor())
        return;
    native_->SetScale(factor);
    for (const auto& control : controls_)
        if (auto rect = control.As<RectControl>()) {
            rect->UpdateWidget();
            rect->PlaceWidget();
        }
    native_->ApplySize(width_, height_);
}

void Window::Hide()
{
    native_->placed = true; // a window hidden before it appears stays hidden
    native_->showPending = false;
    // The blocker is removed even when the frame is already hidden.
    native_->RemoveBlocker();
    if (!native_->frame || native_->frame->isHidden())
        return;
    native_->frame->hide();
    focus::GiveBack(native_->focusBefore);
}

void Window::Close()
{
    // A CancelClose handler returning true keeps the window open; End itself delivers no
    // CancelClose.
    if (ended_ || WindowEvents::CancelClose(*this, false))
        return;
    End();
}

void Window::End()
{
    if (ended_)
        return;
    // ended_ is set before the other steps, so calls back into End, Close or Show from them return
    // at once.
    ended_ = true;
    Hide();
    windows::Unregister(*this);
    // Windows that waited on this one are released now rather than left pending.
    ShowWaiting();
    // A sheet or panel goes with the window it is shown within, whose widgets
    // hold its own.
    for (const auto& window : windows::FrontToBack())
        if (window->native_->frame && window->native_->frame->parentWidget() == native_->content)
            window->End();
}

bool Window::Visible() const
{
    return native_->frame && !native_->frame->isHidden();
}

void Window::Visible(bool visible)
{
    visible ? Show() : Hide();
}

void Window::Width(std::int32_t width)
{
    ResizeContent(width, height_);
}

void Window::Height(std::int32_t height)
{
    ResizeContent(width_, height);
}

void Window::ResizeContent(std::int32_t width, std::int32_t height)
{
    // Only a real change reaches the widgets, and ApplySize then uses the clamped width_ and
    // height_.
    if (TakeContentSize(width, height))
        native_->ApplySize(width_, height_);
}

// Returns whether the size changed. A negative size becomes 0. Going from width_ 300 to 250 gives
// dx -50, which each rectangle control receives through FollowWindowResize.
bool Window::TakeContentSize(std::int32_t width, std::int32_t height)
{
    // A resizeable content keeps within its limits, as Qt bounds it, so that
    // the size kept and the differences that locked controls follow are the
    // ones shown.
    if (native_->resizeable) {
        width = std::max(std::min(width, native_->maxWidth), native_->minWidth);
        height = std::max(std::min(height, native_->maxHeight), native_->minHeight);
    }
    // Within the sizes Qt gives a widget, the differences below cannot overflow.
    width = std::clamp(width, 0, QWIDGETSIZE_MAX);
    height = std::clamp(height, 0, QWIDGETSIZE_MAX);
    if (width == width_ && height == height_)
        return false;
    const std::int32_t dx = width - width_;
    const std::int32_t dy = height - height_;
    width_ = width;
    height_ = height;
    for (const auto& control : controls_)
        if (auto rect = control.As<RectControl>())
            rect->FollowWindowResize(dx, dy);
    return true;
}

void Window::Title(const std::string& title)
{
    title_ = title;
    if (native_->frame)
        native_->frame->setWindowTitle(QString::fromStdString(title));
}

Ref<Picture> Window::Backdrop() const
{
    return native_->backdrop;
}

void Window::Backdrop(Ref<Picture> picture)
{
    if (picture)
        DecodeAhead(*picture);
    native_->backdrop = std::move(picture);
    // A repaint is asked for only once the content widget exists.
    if (native_->content)
        native_->content->update();
}

Ref<rb::MouseCursor> Window::MouseCursor() const
{
    return native_->cursor;
}

void Window::MouseCursor(Ref<rb::MouseCursor> cursor)
{
    // The cursor is stored even without a content widget; ApplyFrame sets it on the content later.
    native_->cursor = std::move(cursor);
    if (!native_->content)
        return;
    if (native_->cursor)
        native_->content->setCursor(ToQCursor(*native_->cursor));
    else
        native_->content->unsetCursor();
}

std::int32_t Window::MouseX() const
{
    // The position is the last one WindowContent recorded, in design units.
    return native_->mouse.x();
}

std::int32_t Window::MouseY() const
{
    return native_->mouse.y();
}

Ref<rb::MenuBar> Window::MenuBar() const
{
    return native_->menuBar;
}

void Window::MenuBar(Ref<rb::MenuBar> bar)
{
    native_->menuBar = std::move(bar);
    native_->UpdateMenuBar(*this);
}

void Window::AddMenuHandler(const std::string& itemName, Ref<Delegate> handler)
{
    // Only a delegate whose signature text matches exactly is accepted. A later handler for the
    // same item name replaces the earlier one.
    if (handler->Signature() != "(  ) as Boolean")
        throw UsageException("the menu handler of '" + itemName + "' on window '" + fullClassName_ +
                             "' has the signature '" + handler->Signature() + "', not '(  ) as Boolean'");
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::HandleMenuItem(const std::string& itemName)
{
    // Returns false when no handler is registered for the name. The handler Ref is copied out
    // before delivery, so it lives on even if the handler replaces its own entry; keepAlive holds
    // the window.
    const auto found = menuHandlers_.find(itemName);
    if (found == menuHandlers_.end())
        return false;
    Ref<Window> keepAlive(this);
    Ref<Delegate> handler = found->second;
    return DeliverEvent(EventPath(itemName), [&] { return handler->Function<bool>()(); });
}

void Window::Adopt(Control& control)
{
    control.window_ = this;
}

void Window::AddControl(const std::string& name, Ref<Control> control)
{
    control->Name(name);
    control->window_ = this;
    control->added_ = true;
    // Adding the same control twice keeps one entry, though it is renamed and its widget placed
    // again.
    if (std::find(controls_.begin(), controls_.end(), control) == controls_.end())
        controls_.push_back(control);
    if (auto rect = control.As<RectControl>())
        rect->PlaceWidget();
}

Ref<DragItem> Window::NewDragItem(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    return New<DragItem>(Ref<Window>(this), left, top, width, height);
}

std::string Window::DesignName() const
{
    // The class name up to its first dot, or the whole name when there is none: "Front.Inner"
    // gives "Front", and EventPath("Open") then gives "Front.Open".
    return fullClassName_.substr(0, fullClassName_.find('.'));
}

std::string Window::EventPath(const std::string& event) const
{
    return DesignName() + "." + event;
}

void Window::DescribeProperties(PropertyTable& table)
{
    using Type = PropertyTable::Type;
    auto& n = *native_;
    // Wraps a setter so that each frame-related property reapplies the frame after storing its
    // value.
    auto frameChange = [this](auto apply) {
        return [this, apply](auto value) {
            apply(value);
            native_->ApplyFrame(frame_);
        };
    };
    table.Integer("Width", [this](std::int32_t v) { Width(v); });
    table.Integer("Height", [this](std::int32_t v) { Height(v); });
    table.Integer("MinWidth", frameChange([&n](std::int32_t v) { n.minWidth = v; }));
    table.Integer("MinHeight", frameChange([&n](std::int32_t v) { n.minHeight = v; }));
    table.Integer("MaxWidth", frameChange([&n](std::int32_t v) { n.maxWidth = v; }));
    table.Integer("MaxHeight", frameChange([&n](std::int32_t v) { n.maxHeight = v; }));
    table.Integer("Frame", frameChange([this](std::int32_t v) { frame_ = v; }));
    table.Boolean("CloseButton", frameChange([&n](bool v) { n.closeButton = v; }));
    table.Boolean("Resizeable", frameChange([&n](bool v) { n.resizeable = v; }));
    table.Boolean("MinimizeButton", frameChange([&n](bool v) { n.minimizeButton = v; }));
    table.Boolean("MaximizeButton", frameChange([&n](bool v) { n.maximizeButton = v; }));
    table.Boolean("MenuBarVisible", [this](bool v) {
        native_->menuBarVisible = v;
        native_->UpdateMenuBar(*this);
    });
    table.Boolean("HasBackColor", [this](bool v) {
        native_->hasBackColor = v;
        native_->content->update();
    });
    table.Color("BackColor", [this](std::uint32_t v) {
        native_->backColor = v;
        native_->content->update();
    });
    table.String("Title", [this](const std::string& v) { Title(v); });
    // The designed Visible is only recorded here; the deferred step in Open acts on it.
    table.Boolean("Visible", [this](bool v) { visibleAsDesigned_ = v; });
    // These properties are kept as stored values only.
    table.Stored("Placement", Type::Integer);
    table.Stored("Composite", Type::Boolean);
    table.Stored("FullScreen", Type::Boolean);
    table.Stored("LiveResize", Type::Boolean);
    table.Stored("MacProcID", Type::Integer);
}

Ref<Window> GetImplicitWindow(const std::string& fullClassName)
{
    return windows::Live(fullClassName);
}

Ref<Control> RuntimeWindowControlByName(Ref<Window> window, const std::string& name)
{
    // The first control with the name, in control order, wins; nil when none matches.
    for (const auto& control : window->Controls())
        if (control->Name() == name)
            return control;
    return {};
}

Ref<Control> RuntimeWindowControlByNameIndex(Ref<Window> window, const std::string& name, std::int32_t index)
{
    // Both the name and the index must match; nil when none does.
    for (const auto& control : window->Controls())
        if (control->Name() == name && control->Index() == index)
            return control;
    return {};
}

} // namespace rb
