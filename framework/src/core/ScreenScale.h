#pragma once

#include "FrameworkInternal.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace rb {

class RectControl;
class Window;

// How much smaller than designed a window shows on a screen too small for it:
// its widgets stand at their designed geometry times the factor, and what
// comes back from the screen (mouse positions, sizes) is taken back to design
// units. A window of its own is at full size where it fits the screen whole,
// and otherwise at the program's scale, which start-up chooses to fit the
// program's largest window; a window shown within another is at that one's.
// Never above 1. Qt's device pixel ratio (a high-DPI screen) comes on top of
// it, as with any Qt program.
class ScreenScale {
public:
    explicit ScreenScale(double factor = 1.0) : factor_(factor) {}

    // The window's; a control's is its window's (1 outside any).
    static ScreenScale Of(const Window& window);
    static ScreenScale Of(const RectControl& control);

    // 1 unless start-up chose less; never above 1.
    RB_FRAMEWORK_INTERNAL static double Program();
    RB_FRAMEWORK_INTERNAL static void SetProgram(double factor);
    // Device pixels a design unit gets on the screen with the most of them,
    // in a window at full size.
    static double DevicePixelsPerUnit();

    double Factor() const { return factor_; }

    // On the screen, from design units: each edge is rounded by itself, so
    // that controls side by side in the design stay side by side.
    RB_FRAMEWORK_INTERNAL int Length(int design) const;
    QSize Size(QSize design) const;
    QRect Rect(const QRect& design) const;
    // Every pixel that the design rectangle touches, for repainting it.
    QRect Covering(const QRect& design) const;
    // The font at this scale, in points or pixels as it is given.
    QFont Font(QFont design) const;

    // In design units, from the screen: the unit under the pixel's middle.
    QPoint Design(QPointF screen) const;
    int DesignLength(int screen) const;
    // The design units that the screen's area touches.
    QRegion DesignRegion(const QRegion& screen) const;

private:
    int Edge(double design) const;
    int DesignEdge(double screen, bool up) const;

    double factor_;
};

} // namespace rb
