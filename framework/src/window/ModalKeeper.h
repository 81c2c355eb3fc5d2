#pragma once

#include "FrameworkInternal.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

namespace rb {

// Keeps the modal window in front of the windows that it blocks. Where the
// window manager or compositor leaves stacking to the program (sway, labwc,
// a bare X server), a click on a blocked window brings that one to the front
// and gives it the keyboard: the modal window is hidden behind it, and the
// program waits on a window that cannot be seen. When a blocked window takes
// the focus, the modal window comes back in front: on X it is raised, and Qt
// asks the window manager to activate it. On Wayland and under XWayland it is
// shown anew, which every compositor puts in front with the keyboard: Wayland
// lets no client raise a window, its activation is only a request (sway by
// default marks the window urgent; set to grant it, it gives the keyboard and
// leaves the window behind), and under XWayland the X server's stacking is
// not what is seen.
class RB_FRAMEWORK_INTERNAL ModalKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    // Starts watching, once for the application's life.
    static void Start();
    // True while a modal window other than the frame, and not shown over it,
    // is up: the frame then takes no input, and its activation is not its own.
    static bool Blocked(const QWidget& frame);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit ModalKeeper(QObject* application);
    // The window system gave the keyboard to that window of the program's
    // (nullptr: to none of them). True when its event is to be kept from Qt.
    bool FocusTaken(const QWidget* frame);
    void ShowAnew();

    QPointer<QWidget> modal_;
    bool pending_ = false; // shown anew once Qt lets it go
};

} // namespace rb
