#pragma once

// For tests only: the program's scale on a small screen, which start-up
// chooses (ScreenScale in the framework), set by a test instead; 1 is none.
// Windows of their own take it where they do not fit the screen whole.

#include "rb/Runtime.h"

#include <QSizeF>

namespace rb::testing {

void SetScreenScale(double factor);
double ScreenScaleFactor();
// On the screen, from design units, at the program's scale.
int ScaledLength(int design);
// The screen's area for windows as the framework sees it, in place of the
// primary screen's; an empty size gives the primary screen's back.
void SetScreenArea(QSizeF area);

// What scaling the program down needs to know of a screen, all in Qt's
// device-independent pixels (ScreenRoom in the framework).
struct ScreenRoom {
    QSizeF available; // the screen's area for windows, panels left out
    QSizeF window;    // the largest window, menu bar included
    QSizeF frame;     // room for the window manager's title bar and borders
};

// The scale that start-up chooses for such a screen, at most 1.
double ScreenFitScale(const ScreenRoom& room);
// What start-up does: sets the scale for the primary screen.
void FitToScreen(LargestWindow largest);

} // namespace rb::testing
