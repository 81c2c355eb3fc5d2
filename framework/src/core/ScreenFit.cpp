/*
 * Works out how far windows shrink to fit the primary screen's available area. A window's design
 * size, plus a measured menu bar, is set against the area minus kFrameAllowance. The scale is
 * rounded down to fortieths, never below a quarter and never above 1. FitToScreen sets the program
 * scale once from the largest window, and OwnWindowScale gives that scale only to windows that
 * would not fit unshrunk.
 */
#include "core/ScreenFit.h"

#include "core/ScreenScale.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(rbScreen, "rb.screen", QtInfoMsg)

namespace rb {
namespace {

constexpr double kScaleSteps = 40.0;
constexpr double kSmallestScale = 0.25;

// Measures a real menu bar holding one menu, so a QApplication must already exist.
double MenuBarHeight()
{
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    return bar.sizeHint().height();
}

QSizeF& AreaSetForTests()
{
    static QSizeF area;
    return area;
}

// The room for a window of that design size, menu bar included or not.
ScreenRoom RoomFor(QSize design, bool menuBar)
{
    return {ScreenArea(), QSizeF(design.width(), design.height() + (menuBar ? MenuBarHeight() : 0.0)),
            QSizeF(kFrameAllowance.left() + kFrameAllowance.right(), kFrameAllowance.top() + kFrameAllowance.bottom())};
}

} // namespace

double ScreenFitScale(const ScreenRoom& room)
{
    if (room.available.isEmpty() || room.window.isEmpty())
        return 1.0;
    // The tighter axis decides. 1000 units of room for a 1200-wide window gives 0.833, and 0.833
    // times 40 floors to 33, so the scale is 0.825.
    const double fit = std::min((room.available.width() - room.frame.width()) / room.window.width(),
                                (room.available.height() - room.frame.height()) / room.window.height());
    if (fit >= 1.0)
        return 1.0;
    // The small term keeps a product that should be whole from falling below it.
    return std::max(std::floor(fit * kScaleSteps + 1e-9) / kScaleSteps, kSmallestScale);
}

QSizeF ScreenArea()
{
    // A non-empty test area replaces the screen's. With no primary screen the area is empty, and
    // ScreenFitScale then gives 1.
    if (!AreaSetForTests().isEmpty())
        return AreaSetForTests();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size().toSizeF() : QSizeF();
}

void SetScreenArea(QSizeF area)
{
    AreaSetForTests() = area;
}

void FitToScreen(LargestWindow largest)
{
    // A non-positive size leaves the program scale as it was.
    if (largest.width <= 0 || largest.height <= 0)
        return;
    const ScreenRoom room = RoomFor(QSize(largest.width, largest.height), true);
    const double scale = ScreenFitScale(room);
    qCDebug(rbScreen, "screen area %g x %g at %g device pixels a unit, window %g x %g: scale %g",
            room.available.width(), room.available.height(), qGuiApp->devicePixelRatio(), room.window.width(),
            room.window.height(), scale);
    ScreenScale::SetProgram(scale);
}

double OwnWindowScale(QSize design, bool menuBar)
{
    // A window that fits at full size keeps scale 1 even when the program's largest window was
    // shrunk.
    if (ScreenScale::Program() == 1.0)
        return 1.0;
    return ScreenFitScale(RoomFor(design, menuBar)) < 1.0 ? ScreenScale::Program() : 1.0;
}

} // namespace rb
