/*
 * Draws a window's back colour and backdrop and turns the content widget's mouse and resize events
 * into the window's events. Each position and size is converted from screen pixels to design units
 * through the window's ScreenScale. The pointer position is stored in WindowWidgets for
 * Window::MouseX and MouseY. mouseClaimed links press to release, so MouseUp is delivered only
 * after a MouseDown handler returned true.
 */
#include "window/WindowContent.h"

#include "core/ScreenScale.h"
#include "graphics/DoubledPicture.h"
#include "rb/Window.h"
#include "window/WindowEvents.h"
#include "window/WindowWidgets.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace rb {

WindowContent::WindowContent(Window& window, QWidget* parent) : QWidget(parent), window_(window)
{
    // Tracking lets moves without a pressed button update the stored position too.
    setMouseTracking(true);
}

QSize WindowContent::sizeHint() const
{
    return ScreenScale::Of(window_).Size({window_.Width(), window_.Height()});
}

void WindowContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto& native = WindowWidgets::Of(window_);
    if (native.hasBackColor)
        painter.fillRect(rect(), QColor::fromRgb(native.backColor));
    if (native.backdrop) {
        const double factor = ScreenScale::Of(window_).Factor();
        // The backdrop is drawn in design units, scaled by the factor.
        painter.scale(factor, factor);
        DrawShown(painter, QPointF(0, 0), *native.backdrop);
    }
    // For the start-up benchmark: the run ends once the first window has painted.
    if (qEnvironmentVariableIsSet("RB_QUIT_AT_FIRST_PAINT"))
        QCoreApplication::exit(0);
}

void WindowContent::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = ScreenScale::Of(window_).Design(event->position());
    WindowWidgets::Of(window_).mouse = at;
    WindowWidgets::Of(window_).mouseClaimed = WindowEvents::MouseDown(window_, at.x(), at.y());
}

void WindowContent::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = ScreenScale::Of(window_).Design(event->position());
    WindowWidgets::Of(window_).mouse = at;
    // The claim is cleared on every release, whether or not MouseUp is delivered.
    if (std::exchange(WindowWidgets::Of(window_).mouseClaimed, false))
        WindowEvents::MouseUp(window_, at.x(), at.y());
}

void WindowContent::mouseMoveEvent(QMouseEvent* event)
{
    WindowWidgets::Of(window_).mouse = ScreenScale::Of(window_).Design(event->position());
}

void WindowContent::enterEvent(QEnterEvent*)
{
    WindowEvents::MouseEnter(window_);
}

void WindowContent::resizeEvent(QResizeEvent* event)
{
    // The size it was given is the design's: taken back, it could be a unit off.
    const ScreenScale scale = ScreenScale::Of(window_);
    if (event->size() == scale.Size({window_.Width(), window_.Height()}))
        return;
    WindowEvents::ContentResized(window_, scale.DesignLength(event->size().width()),
                                 scale.DesignLength(event->size().height()));
}

} // namespace rb
