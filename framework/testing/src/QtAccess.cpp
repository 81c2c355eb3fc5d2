/*
 * Reaches the Qt widgets behind windows and controls through WindowWidgets and WidgetAs, and
 * forwards shortcut parsing to the menu code.
 */
#include "rb/testing/QtAccess.h"

#include "menu/MenuShortcut.h"
#include "rb/Window.h"
#include "window/ControlWidget.h"
#include "window/WindowContent.h"
#include "window/WindowFrame.h"
#include "window/WindowWidgets.h"

#include <QAction>
#include <QMenuBar>

namespace rb::testing {

QWidget* WidgetOf(const Window& window)
{
    // The QPointer converts to a raw pointer, which is null once its widget has been deleted.
    return WindowWidgets::Of(window).content;
}

QWidget* FrameWidgetOf(const Window& window)
{
    return WindowWidgets::Of(window).frame;
}

QWidget* WidgetOf(const RectControl& control)
{
    return WidgetAs<QWidget>(control);
}

QMenuBar* MenuBarWidgetOf(const Window& window)
{
    return WindowWidgets::Of(window).menuBarWidget;
}

QAction* MenuActionOf(const Window& window, const char* itemName)
{
    QMenuBar* bar = MenuBarWidgetOf(window);
    // findChild searches all the bar's descendants by object name.
    return bar ? bar->findChild<QAction*>(QString::fromUtf8(itemName)) : nullptr;
}

QKeySequence ShortcutFromText(std::string_view text)
{
    return rb::ShortcutFromText(text);
}

} // namespace rb::testing
