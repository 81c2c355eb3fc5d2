/*
 * Forwards to the framework's ScreenScale and screen-fit code.
 */
#include "rb/testing/ScreenScale.h"

#include "core/ScreenFit.h"
#include "core/ScreenScale.h"

namespace rb::testing {

void SetScreenScale(double factor)
{
    rb::ScreenScale::SetProgram(factor);
}

double ScreenScaleFactor()
{
    return rb::ScreenScale::Program();
}

int ScaledLength(int design)
{
    // Built from the program's factor on each call, so it follows the latest SetScreenScale.
    return rb::ScreenScale(rb::ScreenScale::Program()).Length(design);
}

void SetScreenArea(QSizeF area)
{
    rb::SetScreenArea(area);
}

double ScreenFitScale(const ScreenRoom& room)
{
    // Copied field by field, in the framework's order: available, window, frame.
    return rb::ScreenFitScale({room.available, room.window, room.frame});
}

void FitToScreen(LargestWindow largest)
{
    rb::FitToScreen(largest);
}

} // namespace rb::testing
