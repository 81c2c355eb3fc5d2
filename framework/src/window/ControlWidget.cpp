/*
 * Links a control to its Qt widget. An event filter on the widget, and also on a scroll area's
 * viewport, turns mouse presses, releases, moves and entries into the control's events, with
 * positions in design units. Only a press that MouseDown accepts leads on to MouseUp and
 * MouseDrag.
 */
#include "window/ControlWidget.h"

#include "core/ScreenScale.h"
#include "rb/Window.h"
#include "window/ControlEvents.h"
#include "window/WindowContent.h"
#include "window/WindowWidgets.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

namespace rb {

ControlWidget::ControlWidget(RectControl& control, QWidget* widget) : control_(control), widget_(widget)
{
    // Tracking delivers moves with no button held, so MouseMove fires on hover too.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // A scrolling control (a text area) gets its mouse through its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        viewport_ = area->viewport();
        viewport_->setMouseTracking(true);
        viewport_->installEventFilter(this);
    }
}

ControlWidget::~ControlWidget()
{
    // The window may be in the middle of delivering an event to it.
    if (widget_) {
        widget_->hide();
        widget_->deleteLater();
    }
}

void ControlWidget::Attach(RectControl& control, QWidget* widget)
{
    // Replacing native_ destroys any earlier ControlWidget, which hides its widget and schedules
    // it for deletion.
    control.native_ = std::make_unique<ControlWidget>(control, widget);
}

QWidget* ControlWidget::ParentFor(const RectControl& control)
{
    return WindowWidgets::Of(*control.Window()).content;
}

bool ControlWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_ && (watched != viewport_ || viewport_.isNull()))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return MouseEvent(static_cast<QWidget*>(watched), event);
    case QEvent::Enter:
        // Enter counts only from the widget itself, so moving into its viewport does not raise
        // MouseEnter a second time.
        if (watched == widget_)
            ControlEvents::MouseEnter(control_);
        return false;
    default:
        return false;
    }
}

bool ControlWidget::MouseEvent(QWidget* receiver, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A position from the viewport is first mapped into the widget's own coordinates and then
    // scaled to design units.
    const QPointF local = receiver->mapTo(widget_, mouse->position());
    const ScreenScale scale = ScreenScale::Of(control_);
    const QPoint at = scale.Design(local);
    if (auto window = control_.Window()) {
        WindowWidgets& native = WindowWidgets::Of(*window);
        if (native.content)
            native.mouse = scale.Design(widget_->mapTo(native.content, local));
    }
    // Holds a Ref to the control while its handlers run.
    Ref<RectControl> keepAlive(&control_);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        claimed_ = ControlEvents::MouseDown(control_, at.x(), at.y());
        return claimed_;
    case QEvent::MouseButtonRelease:
        // A release raises MouseUp only after a claimed press, and clears the claim either way.
        if (!std::exchange(claimed_, false))
            return false;
        ControlEvents::MouseUp(control_, at.x(), at.y());
        return true;
    default:
        // Every move raises MouseMove. MouseDrag follows only during a claimed press with a button
        // still held, and Qt sees the move only when nothing is claimed.
        ControlEvents::MouseMove(control_, at.x(), at.y());
        if (claimed_ && mouse->buttons() != Qt::NoButton)
            ControlEvents::MouseDrag(control_, at.x(), at.y());
        return claimed_;
    }
}

} // namespace rb
