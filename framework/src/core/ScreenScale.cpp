#include "core/ScreenScale.h"

#include "rb/RectControl.h"
#include "window/WindowWidgets.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

double& ProgramFactor()
{
    static double factor = 1.0;
    return factor;
}

} // namespace

ScreenScale ScreenScale::Of(const Window& window)
{
    return WindowWidgets::Of(window).scale;
}

ScreenScale ScreenScale::Of(const RectControl& control)
{
    const Ref<rb::Window> window = control.Window();
    return window ? Of(*window) : ScreenScale();
}

double ScreenScale::Program()
{
    return ProgramFactor();
}

void ScreenScale::SetProgram(double factor)
{
    ProgramFactor() = factor > 0.0 && factor < 1.0 ? factor : 1.0;
}

double ScreenScale::DevicePixelsPerUnit()
{
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

int ScreenScale::Edge(double design) const
{
    return static_cast<int>(std::lround(design * factor_));
}

int ScreenScale::DesignEdge(double screen, bool up) const
{
    const double design = screen / factor_;
    return static_cast<int>(up ? std::ceil(design - 1e-9) : std::floor(design + 1e-9));
}

int ScreenScale::Length(int design) const
{
    return Edge(design);
}

QSize ScreenScale::Size(QSize design) const
{
    return {Edge(design.width()), Edge(design.height())};
}

QRect ScreenScale::Rect(const QRect& design) const
{
    const int left = Edge(design.x());
    const int top = Edge(design.y());
    return {left, top, Edge(double(design.x()) + design.width()) - left,
            Edge(double(design.y()) + design.height()) - top};
}

QRect ScreenScale::Covering(const QRect& design) const
{
    const QPoint topLeft(static_cast<int>(std::floor(design.x() * factor_ + 1e-9)),
                         static_cast<int>(std::floor(design.y() * factor_ + 1e-9)));
    const QPoint beyond(static_cast<int>(std::ceil((double(design.x()) + design.width()) * factor_ - 1e-9)),
                        static_cast<int>(std::ceil((double(design.y()) + design.height()) * factor_ - 1e-9)));
    return {topLeft, beyond - QPoint(1, 1)};
}

QFont ScreenScale::Font(QFont design) const
{
    if (design.pointSizeF() > 0)
        design.setPointSizeF(design.pointSizeF() * factor_);
    else if (design.pixelSize() > 0)
        design.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * factor_))));
    return design;
}

QPoint ScreenScale::Design(QPointF screen) const
{
    return {DesignEdge(screen.x() + 0.5, false), DesignEdge(screen.y() + 0.5, false)};
}

int ScreenScale::DesignLength(int screen) const
{
    return static_cast<int>(std::lround(screen / factor_));
}

QRegion ScreenScale::DesignRegion(const QRegion& screen) const
{
    if (factor_ == 1.0)
        return screen;
    QRegion design;
    for (const QRect& rect : screen) {
        const QPoint topLeft(DesignEdge(rect.x(), false), DesignEdge(rect.y(), false));
        const QPoint bottomRight(DesignEdge(double(rect.x()) + rect.width(), true),
                                 DesignEdge(double(rect.y()) + rect.height(), true));
        design += QRect(topLeft, bottomRight - QPoint(1, 1));
    }
    return design;
}

} // namespace rb
