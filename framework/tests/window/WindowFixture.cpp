/*
 * Implements the window test fixture and its helpers: TestWindow adds a line to log for each event
 * it gets and runs whatever callbacks a test has set, the fixture starts Qt and the application
 * once per suite and clears every window after each test, and Player sends synthetic mouse and key
 * events straight to widgets. Build stores the control callback before the window's constructor
 * runs. TearDown ends the live windows first, then lets their events run, then deletes any
 * top-level widgets that remain.
 */
#include "WindowFixture.h"

#include "rb/testing/TestBundle.h"
#include "testsupport/QtApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

std::vector<QPointer<QWidget>> ToPointers(const QWidgetList& widgets)
{
    // A QPointer turns null when its widget is deleted, so when deleting one widget takes others
    // with it, TearDown sees nulls and not dangling pointers.
    return {widgets.begin(), widgets.end()};
}

} // namespace

rb::Ref<TestWindow> TestWindow::Build(std::function<void(TestWindow&)> createControls, std::string fullClassName)
{
    auto window = rb::New<TestWindow>(std::move(fullClassName));
    // Set before Constructor runs, so the callback is already in place for any CreateControls call
    // made during construction.
    window->createControls = std::move(createControls);
    window->Constructor();
    return window;
}

void TestWindow::Layout()
{
    log.push_back("Layout");
    if (layout)
        layout(*this);
}

void TestWindow::CreateControls()
{
    log.push_back("CreateControls");
    if (createControls)
        createControls(*this);
}

void TestWindow::Event_Open()
{
    log.push_back("Open");
    if (open)
        open(*this);
}

bool TestWindow::Event_MouseDown(std::int32_t x, std::int32_t y)
{
    log.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
    // The test decides through claimMouse whether the window claims the press.
    return claimMouse;
}

void TestWindow::Event_MouseUp(std::int32_t x, std::int32_t y)
{
    log.push_back("MouseUp " + std::to_string(x) + "," + std::to_string(y));
}

bool TestWindow::Event_CancelClose(bool appQuitting)
{
    // Records whether the application was quitting on each close request; refuseClose decides
    // whether the close is cancelled.
    closeAsked.push_back(appQuitting);
    return refuseClose;
}

void WindowFixture::SetUpTestSuite()
{
    rbtest::StartQtApplication();
    rb::testing::OpenApplication();
}

void WindowFixture::TearDown()
{
    for (const auto& window : rb::testing::LiveWindows())
        rb::testing::EndWindow(*window);
    // Lets the events posted by ending the windows run before the remaining widgets are collected.
    ProcessEvents();
    // What is left is the test's own: message boxes and the like.
    for (const QPointer<QWidget>& widget : ToPointers(QApplication::topLevelWidgets()))
        if (widget && widget->parentWidget() == nullptr)
            delete widget.data();
}

void WindowFixture::ProcessEvents()
{
    // Events posted while one round is handled are run in a later round, up to three rounds deep.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

namespace Player {
namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // The event goes to the deepest child at the point, with the position mapped into that child's
    // coordinates.
    QWidget* target = WidgetAt(widget, at);
    const QPoint local = target->mapFrom(widget, at);
    // The button is always the left one; only the held-buttons state differs, with left held on
    // press and none on release.
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

QWidget* WidgetAt(QWidget* widget, QPoint at)
{
    QWidget* child = widget->childAt(at);
    return child ? child : widget;
}

void Press(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void Release(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void Click(QWidget* widget, QPoint at)
{
    Press(widget, at);
    Release(widget, at);
}

void Key(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void Type(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        Key(widget, character.toUpper().unicode(), character);
}

} // namespace Player
