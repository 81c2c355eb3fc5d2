/*
 * Builds the game's menu bar from two constant tables of rows, File then Edit, and keeps one
 * shared instance of it. Instance creates and constructs the bar on its first call and returns the
 * same one afterwards; Exit drops it, so a later Instance call would build a fresh bar. Each row
 * becomes a menu item whose class is chosen by its kind, and rows are appended in table order.
 */
#include "MenuBar1.h"

#include "rb/AppleMenuItem.h"
#include "rb/PrefsMenuItem.h"
#include "rb/QuitMenuItem.h"

#include <span>

namespace {

enum class Kind { Item, Quit, Prefs, About };

struct Row {
    // The parent is found by the name given in its title row, so that row must come earlier in the
    // same table.
    const char* menu; // the menu the entry goes into; nullptr for a menu title
    const char* name;
    Kind kind;
    const char* text;
    const char* shortcut; // nullptr: not set at all (the separators)
};

constexpr Row kFileMenu[] = {
    {nullptr, "FileMenu", Kind::Item, "&File", ""},
    {"FileMenu", "FileNew", Kind::Item, "New Game", ""},
    {"FileMenu", "FileShowPrefs", Kind::Item, "ShowPrefs...", ""},
    {"FileMenu", "FileQuit", Kind::Quit, "&Quit", "Cmd+Q"},
};

constexpr Row kEditMenu[] = {
    {nullptr, "EditMenu", Kind::Item, "&Edit", ""},
    {"EditMenu", "EditUndo", Kind::Item, "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", Kind::Item, "-", nullptr},
    {"EditMenu", "EditCut", Kind::Item, "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", Kind::Item, "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", Kind::Item, "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", Kind::Item, "&Delete", ""},
    {"EditMenu", "UntitledMenu0", Kind::Item, "-", nullptr},
    {"EditMenu", "EditSelectAll", Kind::Item, "Select &All", "Cmd+A"},
    {"EditMenu", "EditPreferences", Kind::Prefs, "Preferences...", ""},
    {"EditMenu", "EditAboutNubrello", Kind::About, "About Nubrello...", ""},
};

rb::Ref<MenuBar1>& ImplicitInstance()
{
    static rb::Ref<MenuBar1> instance;
    return instance;
}

// Quit, Prefs and About rows get their special item classes; Item rows fall through to a plain
// menu item.
rb::Ref<rb::MenuItem> NewItem(Kind kind)
{
    switch (kind) {
    case Kind::Quit:
        return rb::New<rb::QuitMenuItem>();
    case Kind::Prefs:
        return rb::New<rb::PrefsMenuItem>();
    case Kind::About:
        return rb::New<rb::AppleMenuItem>();
    case Kind::Item:
        break;
    }
    return rb::New<rb::MenuItem>();
}

void AppendRows(rb::MenuItem& bar, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        rb::Ref<rb::MenuItem> item = NewItem(row.kind);
        item->Constructor();
        item->Name(row.name);
        item->AutoEnable(true);
        item->Text(row.text);
        // An empty shortcut is still set; only a null one, as on the separator rows, skips the
        // call.
        if (row.shortcut != nullptr)
            item->KeyboardShortcut(row.shortcut);
        // Children are looked up by name under the bar, so a title appended later in the loop
        // cannot take rows that come before it.
        if (row.menu == nullptr)
            bar.Append(item);
        else
            bar.Child(row.menu)->Append(item);
    }
}

} // namespace

rb::Ref<MenuBar1> MenuBar1::Instance()
{
    // The bar is built once and reused by every caller, the application and Window1 alike.
    if (ImplicitInstance().IsNil()) {
        ImplicitInstance() = rb::New<MenuBar1>();
        ImplicitInstance()->Constructor();
    }
    return ImplicitInstance();
}

void MenuBar1::Exit()
{
    ImplicitInstance() = nullptr;
}

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0()
{
    AppendRows(*this, kFileMenu);
}

void MenuBar1::Untitled1()
{
    AppendRows(*this, kEditMenu);
}
