#include "rb/testing/ScreenScale.h"

#include "core/ScreenFit.h"
#include "core/ScreenScale.h"

namespace rb::testing {

void SetScreenScale(double factor)
{
    rb::ScreenScale::Set(factor);
}

double ScreenScaleFactor()
{
    return rb::ScreenScale::Factor();
}

int ScaledLength(int design)
{
    return rb::ScreenScale::Length(design);
}

double ScreenFitScale(const ScreenRoom& room)
{
    return rb::ScreenFitScale({room.available, room.window, room.frame, room.pixelRatio});
}

void FitToScreen(LargestWindow largest)
{
    rb::FitToScreen(largest);
}

} // namespace rb::testing
