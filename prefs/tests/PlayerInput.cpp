/*
 * Simulated player input for widget tests: presses, releases, clicks, check box ticks, pointer
 * entry, typing and menu choices. Each event goes straight to the given widget through
 * QApplication::sendEvent. Controls are found by name in a framework window and mapped to their Qt
 * widgets.
 */
#include "PlayerInput.h"

#include "rb/RectControl.h"
#include "rb/testing/QtAccess.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace PlayerInput {
namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // Positions are local to the widget and the global one is derived from them; the left button
    // always causes the event, and buttons tells what is held afterwards: left for a press, none
    // for a release.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

QWidget* ControlWidget(const rb::Ref<rb::Window>& window, const std::string& name)
{
    const auto control = rb::RuntimeWindowControlByName(window, name).As<rb::RectControl>();
    // A missing control fails the test but does not stop it, and null is returned.
    EXPECT_FALSE(control.IsNil()) << "no control " << name;
    return control.IsNil() ? nullptr : rb::testing::WidgetOf(*control);
}

void Press(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void Release(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void Click(QWidget* widget)
{
    // Clicks at the widget's centre.
    Click(widget, widget->rect().center());
}

void Click(QWidget* widget, QPoint at)
{
    Press(widget, at);
    Release(widget, at);
}

void Tick(QWidget* box)
{
    // Eight pixels from the left edge and halfway down: a box 20 pixels high is clicked at 8, 10.
    Click(box, QPoint(8, box->height() / 2));
}

void Enter(QWidget* widget)
{
    const QPointF at = widget->rect().center();
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

void Type(QWidget* widget, const std::string& text)
{
    for (const char c : text) {
        // Each byte becomes one character as Latin-1, one key press and release per byte.
        const QChar character = QChar::fromLatin1(c);
        // A printable key's code is its upper-case character.
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

void ChooseMenuItem(const rb::Ref<rb::Window>& window, const char* itemName)
{
    QAction* action = rb::testing::MenuActionOf(*window, itemName);
    // A missing item fails the test and returns before the trigger.
    ASSERT_NE(action, nullptr) << "no menu item " << itemName;
    action->trigger();
}

} // namespace PlayerInput
