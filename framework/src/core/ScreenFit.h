#pragma once

#include "FrameworkInternal.h"
#include "rb/Runtime.h"

#include <QMargins>
#include <QSize>
#include <QSizeF>

namespace rb {

// Room for a title bar and borders as the common window managers draw them:
// the real frame is known only once a window shows, and the scale and the
// first window's place are chosen before that.
inline constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// What scaling the program down needs to know of a screen, all in Qt's
// device-independent pixels whatever the device pixel ratio (Wayland's output
// scale, QT_SCALE_FACTOR or the desktop's own on X): at 200 % the program is
// scaled as at 100 %, and only drawn sharper.
struct ScreenRoom {
    QSizeF available; // the screen's area for windows, panels left out
    QSizeF window;    // the largest window, menu bar included
    QSizeF frame;     // room for the window manager's title bar and borders
};

// The program's scale, at most 1, that lets the window with its frame fit the
// available area: a whole number of fortieths, so that a window of whole tens
// of units lands on whole pixels; never below a quarter. 1 where the window
// fits, or the screen tells no size.
RB_FRAMEWORK_INTERNAL double ScreenFitScale(const ScreenRoom& room);

// The screen's area for windows: the primary screen's, panels left out, or
// the one set for tests; empty where there is no screen.
QSizeF ScreenArea();
// For tests: the area taken as the screen's (empty: the primary screen's).
RB_FRAMEWORK_INTERNAL void SetScreenArea(QSizeF area);

// Sets the program's scale (ScreenScale) to fit the largest window on the
// screen, once the application object is made and before any window is.
RB_FRAMEWORK_INTERNAL void FitToScreen(LargestWindow largest);

// The scale of a window of its own of that design size (below a menu bar or
// not): full size where it fits the screen with its frame, and the program's
// scale where it does not.
double OwnWindowScale(QSize design, bool menuBar);

} // namespace rb
