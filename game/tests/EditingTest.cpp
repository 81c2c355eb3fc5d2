/*
 * Tests that edit the welcome sheet's number box and the preferences editor's percent field as a
 * player does, through Qt: typed keys, Ctrl shortcuts, dropped text, middle-button pastes and the
 * Edit menu. Setup runs the fixture's own setup, empties the clipboard and starts a game, so every
 * test begins with the sheet open and nothing to paste. The number box tests check that every way
 * text arrives passes its digit filter and two-character limit; the menu tests check which Edit
 * and File entries are enabled for each focused control and what each Edit entry does to the
 * percent field.
 */
#include "PlayDriver.h"
#include "PlayFixture.h"

#include "preferencewindow.h"

#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The number box of the welcome sheet and the percent field of the
// preferences editor, edited as a player does: keys, the Edit menu, drops
// and the middle button.
class Editing : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        // Cleared before the game starts, so no earlier text enables Paste.
        QApplication::clipboard()->clear();
        StartGame();
    }

    static rb::Ref<rb::TextArea> NumberBox() { return Sheet()->TextArea1(); }
    static rb::Ref<rb::Window> Editor() { return preferencewindow::Instance(); }
    static rb::Ref<rb::TextField> PercentField() { return ControlOf<rb::TextField>(Editor(), "TextField1"); }

    // The Edit menu's enabled entries on the window's bar, in order.
    static Names EnabledEditEntries(const rb::Ref<rb::Window>& window)
    {
        return play::EnabledEntries(*window, "EditMenu");
    }

    static void SelectAll(const rb::RectControl& edit) { play::Stroke(edit, Qt::Key_A, Qt::ControlModifier); }
};

TEST_F(Editing, MenuShortcutsInTheNumberBoxGoToTheirMenuItemsAndPastesThroughItsFilter)
{
    // One row per shortcut: the text typed first, the clipboard before, an optional step before
    // the key, then the box and clipboard expected after.
    struct Shortcut {
        const char* what;
        std::string typed;
        QString clipboard;
        std::function<void(const rb::TextArea&)> before;
        Qt::Key key;
        std::string boxAfter;
        QString clipboardAfter;
    };
    const auto none = [](const rb::TextArea&) {};
    // Pasting "a7" after "4" gives "47", as "a" is dropped; pasting "1-23" into an empty box gives
    // "12", as "-" is dropped and the limit stops "3".
    const Shortcut shortcuts[] = {
        {"paste", "4", "a7", none, Qt::Key_V, "47", "a7"},
        {"paste past the limit", "", "1-23", none, Qt::Key_V, "12", "1-23"},
        {"copy without a selection (Chr(3) would be Enter)", "4", "", none, Qt::Key_C, "4", ""},
        {"select all, then copy", "42", "", SelectAll, Qt::Key_C, "42", "42"},
        {"select all, then cut", "42", "", SelectAll, Qt::Key_X, "", "42"},
        {"undo", "4", "", none, Qt::Key_Z, "", ""},
    };
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.what);
        const auto box = NumberBox();
        // Every row starts from an empty box.
        box->Text("");
        play::Type(*box, shortcut.typed);
        QApplication::clipboard()->setText(shortcut.clipboard);
        shortcut.before(*box);
        play::Stroke(*box, shortcut.key, Qt::ControlModifier);
        ProcessEvents();
        // The sheet must still be open: no shortcut may count as pressing OK.
        ASSERT_FALSE(Sheet().IsNil()) << "the key pressed OK";
        EXPECT_EQ(box->Text(), shortcut.boxAfter);
        EXPECT_EQ(QApplication::clipboard()->text(), shortcut.clipboardAfter);
    }
    SelectAll(*NumberBox());
    EXPECT_EQ(play::CaretOf(*NumberBox()), (play::Caret{0, 0})) << "an empty box has nothing to select";
    play::Type(*NumberBox(), "12");
    SelectAll(*NumberBox());
    EXPECT_EQ(play::CaretOf(*NumberBox()), (play::Caret{2, 0}));

    play::Stroke(*NumberBox(), Qt::Key_Q, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_FALSE(Live("quitwindow").IsNil()) << "Ctrl+Q asks before quitting";
}

TEST_F(Editing, ADroppedTextGoesThroughTheNumberBoxsFilter)
{
    const auto box = NumberBox();
    // "a1-b" leaves only "1"; "2 3 4" gives "23", with the spaces dropped and "4" stopped by the
    // limit; "carrot" adds nothing.
    play::DropText(*box, "a1-b");
    EXPECT_EQ(box->Text(), "1");
    box->Text("");
    play::DropText(*box, "2 3 4");
    EXPECT_EQ(box->Text(), "23");
    play::DropText(*box, "carrot");
    EXPECT_EQ(box->Text(), "23");
    ProcessEvents();
    // No drop closes the sheet.
    EXPECT_FALSE(Sheet().IsNil());
}

TEST_F(Editing, TheMiddleButtonPastesThePrimarySelectionThroughTheNumberBoxsFilter)
{
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no primary selection on the " << QApplication::platformName().toStdString() << " platform";
    const auto box = NumberBox();
    // "x4\n" keeps only "4"; then "-2.5" adds only "2", since "-" and "." are dropped and the
    // limit stops "5".
    play::MiddleClick(*box, "x4\n");
    EXPECT_EQ(box->Text(), "4");
    play::MiddleClick(*box, "-2.5");
    EXPECT_EQ(box->Text(), "42");
}

TEST_F(Editing, TheEditItemsAreEnabledOnlyForWhatTheFocusedControlCanDo)
{
    // These two items stay enabled on the main window in every state.
    const Names mainItems{"EditPreferences", "EditAboutNubrello"};
    struct State {
        const char* what;
        std::function<rb::Ref<rb::Window>()> set; // gives the window whose bar is looked at
        Names editing;
    };
    const State states[] = {
        {"the number box, empty",
         [] {
             play::Focus(*NumberBox());
             return Main();
         },
         {}},
        {"the number box, text on the clipboard",
         [] {
             QApplication::clipboard()->setText("7");
             play::Focus(*NumberBox());
             return Main();
         },
         {"EditPaste"}},
        {"the number box, a typed number",
         [] {
             play::Type(*NumberBox(), "4");
             play::Focus(*NumberBox());
             return Main();
         },
         {"EditUndo", "EditSelectAll"}},
        {"the number box, all selected",
         [] {
             play::Type(*NumberBox(), "42");
             SelectAll(*NumberBox());
             return Main();
         },
         {"EditUndo", "EditCut", "EditCopy", "EditClear"}},
        {"the board",
         [] {
             QApplication::clipboard()->setText("7");
             // After the sheet is answered with 5, no edit item is expected, even with "7" on the
             // clipboard.
             Answer("5");
             return Main();
         },
         {}},
        {"the percent field, empty, text on the clipboard",
         [] {
             QApplication::clipboard()->setText("7");
             Editor()->Show();
             play::Focus(*PercentField());
             return Editor();
         },
         {"EditPaste"}},
        {"the percent field, text selected",
         [] {
             Editor()->Show();
             play::Type(*PercentField(), "50");
             // Shift+Home from the end of "50" selects all of it.
             play::Stroke(*PercentField(), Qt::Key_Home, Qt::ShiftModifier);
             return Editor();
         },
         {"EditUndo", "EditCut", "EditCopy", "EditClear"}},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        const auto window = state.set();
        ProcessEvents();
        Names expected = state.editing;
        // Only the main window's bar adds its own two items to the expected list.
        if (window == Main())
            expected.insert(expected.end(), mainItems.begin(), mainItems.end());
        EXPECT_EQ(EnabledEditEntries(window), expected);
        // The editor's bar has only Quit enabled in the File menu.
        const Names file = window == Main() ? Names{"FileNew", "FileShowPrefs", "FileQuit"} : Names{"FileQuit"};
        EXPECT_EQ(play::EnabledEntries(*window, "FileMenu"), file)
            << "the editor binds none of the main window's items";
        // Each state is undone before the next: the clipboard is emptied, the editor is closed if
        // live, the sheet is shown again over Main if it was answered, and the box is emptied.
        QApplication::clipboard()->clear();
        if (!Live("preferencewindow").IsNil())
            Editor()->Close();
        if (Sheet().IsNil())
            firstwindow::Instance()->ShowWithin(Main(), -1);
        NumberBox()->Text("");
    }
}

TEST_F(Editing, EachEditItemActsOnThePercentField)
{
    Editor()->Show();
    const auto field = PercentField();
    play::Focus(*field);
    play::Type(*field, "50");
    // The field's widget is taken as a QLineEdit to read and set its selection.
    auto* line = static_cast<QLineEdit*>(rb::testing::WidgetOf(*field));
    const auto choose = [&](const char* item) { play::Choose(*Editor(), "EditMenu", item); };

    choose("EditSelectAll");
    EXPECT_EQ(line->selectedText(), "50");
    choose("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "50");
    EXPECT_EQ(field->Text(), "50");
    choose("EditCut");
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "50");
    choose("EditUndo");
    EXPECT_EQ(field->Text(), "50");
    QApplication::clipboard()->setText("7.5%");
    choose("EditSelectAll");
    choose("EditPaste");
    // Unlike the number box, the percent field has no filter, so "7.5%" pastes whole.
    EXPECT_EQ(field->Text(), "7.5%") << "the field takes any text";
    // Selecting "7" and choosing Clear leaves ".5%" and leaves the clipboard as it was.
    line->setSelection(0, 1);
    choose("EditClear");
    EXPECT_EQ(field->Text(), ".5%");
    EXPECT_EQ(QApplication::clipboard()->text(), "7.5%") << "Delete leaves the clipboard";
    // Undo brings back the text that Clear removed.
    choose("EditUndo");
    EXPECT_EQ(field->Text(), "7.5%");
}

} // namespace
