#pragma once

// For tests only: the real widgets behind framework objects, so that tests can
// send real Qt events to them, and the key sequence of a shortcut text.

#include <QKeySequence>

#include <string_view>

class QAction;
class QMenuBar;
class QWidget;

namespace rb {
class RectControl;
class Window;
} // namespace rb

namespace rb::testing {

// The window's content area: its coordinates are the window's.
QWidget* WidgetOf(const Window& window);
// The widget that is the window: a top-level widget, or the sheet or panel
// inside its parent.
QWidget* FrameWidgetOf(const Window& window);
// nullptr before the control's Constructor.
QWidget* WidgetOf(const RectControl& control);
// nullptr when the window has no menu bar.
QMenuBar* MenuBarWidgetOf(const Window& window);
// The action of the menu item of that Name on the window's bar, or nullptr.
QAction* MenuActionOf(const Window& window, const char* itemName);

// "Cmd+Q" as a menu item's KeyboardShortcut gives it: Cmd is the platform's
// command key (Ctrl here), Option is Alt, Ctrl is the Meta key; empty for the
// empty text or one that names no key.
QKeySequence ShortcutFromText(std::string_view text);

} // namespace rb::testing
