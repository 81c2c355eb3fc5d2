#include "window/ModalKeeper.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <utility>

namespace rb {
namespace {

// Whether the X server stacks the windows as they are seen: not under
// XWayland (whose outputs are named so), where the compositor stacks them.
bool StackedByX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == QLatin1String("xcb") && screen != nullptr &&
           !screen->name().startsWith(QLatin1String("XWAYLAND"));
}

} // namespace

void ModalKeeper::Start()
{
    static QPointer<ModalKeeper> keeper;
    if (!keeper)
        keeper = new ModalKeeper(QApplication::instance());
}

bool ModalKeeper::Blocked(const QWidget& frame)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !frame.isWindow())
        return false;
    // As Qt decides: a window shown over the modal one, at any depth, is not blocked.
    for (const QWindow* window = frame.windowHandle(); window != nullptr; window = window->transientParent())
        if (window == modal->windowHandle())
            return false;
    return true;
}

ModalKeeper::ModalKeeper(QObject* application) : QObject(application)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* window) {
        if (window == nullptr)
            FocusTaken(nullptr);
        else if (const QWidget* frame = QWidget::find(window->winId()))
            FocusTaken(frame);
    });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// Qt's X platform takes no note of a blocked window's focus but to ask the
// window manager to activate the modal window, without raising it.
bool ModalKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_focus_in_event_t*>(message);
    // Focus events sent only because the pointer is over a window are not the focus's.
    if ((event->response_type & ~0x80) != XCB_FOCUS_IN || event->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    const QWidget* frame = QWidget::find(event->event);
    return frame != nullptr && FocusTaken(frame);
}

bool ModalKeeper::FocusTaken(const QWidget* frame)
{
    if (frame == nullptr) {
        // Nothing gave the modal window the keyboard back, and Qt has let it go.
        if (std::exchange(pending_, false))
            QMetaObject::invokeMethod(this, &ModalKeeper::ShowAnew, Qt::QueuedConnection);
        return false;
    }
    if (!Blocked(*frame)) {
        pending_ = false; // the modal window, or one over it, has the keyboard back
        return false;
    }
    modal_ = QApplication::activeModalWidget();
    if (StackedByX()) { // and Qt asks the window manager to activate it
        QMetaObject::invokeMethod(modal_, &QWidget::raise, Qt::QueuedConnection);
        return false;
    }
    // Shown anew while Qt still takes it for the focused window, it would come
    // back without Qt activating it again: under XWayland, the blocked window's
    // focus is kept from Qt, which lets the modal window go a moment later.
    if (QGuiApplication::focusWindow() == modal_->windowHandle())
        pending_ = true;
    else // not within the window system's event that activated the blocked window
        QMetaObject::invokeMethod(this, &ModalKeeper::ShowAnew, Qt::QueuedConnection);
    return true;
}

void ModalKeeper::ShowAnew()
{
    if (!modal_ || !modal_->isVisible() || modal_ != QApplication::activeModalWidget())
        return;
    // Not when the modal window has had the keyboard back meanwhile (Window
    // activates it when a window that it blocks is shown).
    const QWindow* focus = QGuiApplication::focusWindow();
    const QWidget* focused = focus == nullptr ? nullptr : QWidget::find(focus->winId());
    if (focused != nullptr && !Blocked(*focused))
        return;
    modal_->hide();
    modal_->show();
    modal_->raise();
    modal_->activateWindow();
}

} // namespace rb
