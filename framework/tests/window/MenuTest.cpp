/*
 * Checks the menu model and how it reaches Qt. This covers lookup in the item tree, turning
 * shortcut text into a QKeySequence under any locale, and showing a window's bar with its content
 * below it. Choosing an item must call window handlers front first and then the item's Unhandled.
 * Quit must ask each window to close and give up if one refuses. The standard Edit items must
 * enable and act on a focused field through its KeyDown, and the tests settle which windows show
 * the application's bar. Item, MakeBar, MakeEditBar and MenuHandler build the menus and handlers,
 * while the QuitTest and EditMenuTest fixtures build their windows in SetUp.
 */
#include "WindowFixture.h"

#include "rb/Application.h"
#include "rb/CheckBox.h"
#include "rb/MenuBar.h"
#include "rb/QuitMenuItem.h"
#include "rb/Runtime.h"
#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"
#include "testsupport/ScopedLocale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// An item that tells when no window handled it.
class LoggingItem : public rb::MenuItem {
public:
    // Raised by Unhandled, so a test can count the choices no handler claimed.
    int unhandled = 0;
    void Unhandled() override { ++unhandled; }
};

// Runs Constructor before setting any property. Every item built here has AutoEnable on unless the
// caller turns it off, and an empty shortcut text means no shortcut.
template <class T = rb::MenuItem>
rb::Ref<T> Item(const std::string& name, const std::string& text, const std::string& shortcut = {})
{
    auto item = rb::New<T>();
    item->Constructor();
    item->Name(name);
    item->AutoEnable(true);
    item->Text(text);
    item->KeyboardShortcut(shortcut);
    return item;
}

// File: New, -, Quit (Cmd+Q); Edit: Preferences.
rb::Ref<rb::MenuBar> MakeBar()
{
    auto bar = rb::New<rb::MenuBar>();
    bar->Append(Item("FileMenu", "&File"));
    bar->Append(Item("EditMenu", "&Edit"));
    bar->Child("FileMenu")->Append(Item<LoggingItem>("FileNew", "New Game", "Cmd+N"));
    // An item whose text is "-" is shown as a separator.
    bar->Child("FileMenu")->Append(Item("UntitledMenu1", "-"));
    bar->Child("FileMenu")->Append(Item<rb::QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
    bar->Child("EditMenu")->Append(Item<LoggingItem>("EditPreferences", "Preferences..."));
    return bar;
}

// log is held by reference and must outlive the delegate; who and handled are captured by value.
// The delegate returns handled, which tells the caller whether the item was handled.
rb::Ref<rb::Delegate> MenuHandler(std::vector<std::string>& log, std::string who, bool handled)
{
    return rb::RuntimeCreateDelegate(std::function<bool()>([&log, who, handled] {
                                         log.push_back(who);
                                         return handled;
                                     }),
                                     "(  ) as Boolean");
}

class MenuTest : public WindowFixture {};

// Child searches direct children only and matches names case-sensitively. Item indexes from 0, so
// with a count of 3, index 3 throws. Appending nil throws, and so does appending to the nil that
// Child returns for a missing name.
TEST(MenuItem, ChildFindsADirectChildByName)
{
    auto bar = MakeBar();
    EXPECT_EQ(bar->Child("FileMenu")->Text(), "&File");
    EXPECT_EQ(bar->Child("FileMenu")->Child("FileQuit")->KeyboardShortcut(), "Cmd+Q");
    EXPECT_TRUE(bar->Child("FileQuit").IsNil()) << "not a grandchild";
    EXPECT_TRUE(bar->Child("filemenu").IsNil());
    EXPECT_EQ(bar->Child("FileMenu")->Count(), 3);
    EXPECT_EQ(bar->Child("FileMenu")->Item(2)->Name(), "FileQuit");
    EXPECT_THROW(bar->Child("FileMenu")->Item(3), rb::OutOfBoundsException);
    EXPECT_THROW(bar->Append(nullptr), rb::NilObjectException);
    EXPECT_THROW(bar->Child("HelpMenu")->Append(Item("HelpAbout", "About")), rb::NilObjectException);
}

TEST(MenuShortcut, TextGivesTheKeySequence)
{
    struct Case {
        const char* text;
        QKeySequence sequence;
    };
    // Cmd becomes Qt::CTRL, Ctrl becomes Qt::META, and Option or Alt becomes Qt::ALT. Names ignore
    // case and may have spaces around "+". Empty text, a trailing "+", an unknown key or modifier,
    // and more than one chord all give an empty sequence.
    const Case cases[] = {
        {"Cmd+Q", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"cmd+q", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Cmd+Shift+N", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {"Option+X", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"Alt+X", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"Ctrl+A", QKeySequence(Qt::META | Qt::Key_A)},
        {"Cmd+,", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"Cmd + Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"F5", QKeySequence(Qt::Key_F5)},
        {"", QKeySequence()},
        {"Cmd+", QKeySequence()},
        {"Cmd+Nothing", QKeySequence()},
        {"Hyper+Q", QKeySequence()},
        {"Cmd+Q,Cmd+W", QKeySequence()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rb::testing::ShortcutFromText(c.text), c.sequence);
    }
}

// Modifier names match without regard to the case of their ASCII letters
// alone, in every locale: "SHIFT" is Shift under a Turkish one too, and a
// long s is no s.
class MenuShortcutLocale : public testing::TestWithParam<const char*> {};

TEST_P(MenuShortcutLocale, ModifierNamesFoldTheAsciiLettersAlone)
{
    // Sets the locale only for the scope of this test.
    const rbtest::ScopedLocale locale(GetParam());
    if (!locale.Active())
        GTEST_SKIP() << "no locale " << GetParam() << " here, and localedef could not build it";
    struct Case {
        const char* text;
        QKeySequence sequence;
    };
    const Case cases[] = {
        {"SHIFT+CMD+I", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_I)},
        {"shift+option+i", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_I)},
        {"ShIfT+CONTROL+X", QKeySequence(Qt::SHIFT | Qt::META | Qt::Key_X)},
        {"\u017Fhift+Cmd+N", QKeySequence()},
        {"SH\u0130FT+Cmd+N", QKeySequence()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rb::testing::ShortcutFromText(c.text), c.sequence);
    }
}

// Runs under the C locale and under a Turkish one.
INSTANTIATE_TEST_SUITE_P(Locales, MenuShortcutLocale, testing::Values("C", "tr_TR.UTF-8"));

TEST_F(MenuTest, WindowShowsItsMenuBarWithTextsShortcutsAndSeparators)
{
    auto window = TestWindow::Build();
    window->MenuBar(MakeBar());
    window->Show();
    QMenuBar* bar = rb::testing::MenuBarWidgetOf(*window);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    const QList<QAction*> file = bar->actions()[0]->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0]->text(), "New Game");
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_EQ(file[2]->text(), "&Quit");
    EXPECT_EQ(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // MenuActionOf finds by item name the same QAction that the bar shows.
    EXPECT_EQ(rb::testing::MenuActionOf(*window, "FileQuit"), file[2]);
    // A QRect's bottom is its top plus height minus 1, so the content starts on the first row
    // below the bar.
    EXPECT_EQ(rb::testing::WidgetOf(*window)->geometry().top(), bar->geometry().bottom() + 1)
        << "the content stands below the bar";
}

// The sheet shown within main is the front window. FileNew is handled by main alone, which says it
// handled it, so Unhandled is never called. EditPreferences goes to the sheet and then to main;
// both return false, so Unhandled runs once.
TEST_F(MenuTest, ChoosingAnItemCallsTheActiveWindowsHandlerThenTheBarsWindow)
{
    std::vector<std::string> log;
    auto bar = MakeBar();
    auto main = TestWindow::Build({}, "Window1.Window1");
    main->MenuBar(bar);
    main->AddMenuHandler("FileNew", MenuHandler(log, "main", true));
    main->AddMenuHandler("EditPreferences", MenuHandler(log, "main", false));
    main->Show();
    auto sheet = TestWindow::Build({}, "Sheet.Sheet");
    sheet->ShowWithin(main);
    sheet->AddMenuHandler("EditPreferences", MenuHandler(log, "sheet", false));

    auto newGame = bar->Child("FileMenu")->Child("FileNew").Cast<LoggingItem>();
    auto preferences = bar->Child("EditMenu")->Child("EditPreferences").Cast<LoggingItem>();
    rb::testing::MenuActionOf(*main, "FileNew")->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"main"});
    EXPECT_EQ(newGame->unhandled, 0);

    log.clear();
    rb::testing::MenuActionOf(*main, "EditPreferences")->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"sheet", "main"})) << "the front window first";
    EXPECT_EQ(preferences->unhandled, 1) << "neither said it handled the item";
}

// A handler that returns no Boolean is rejected, so no handler is registered and HandleMenuItem
// reports false.
TEST_F(MenuTest, MenuHandlerMustReturnABoolean)
{
    auto window = TestWindow::Build();
    EXPECT_THROW(window->AddMenuHandler("FileNew", rb::RuntimeCreateDelegate(std::function<void()>([] {}), "(  )")),
                 rb::UsageException);
    EXPECT_FALSE(window->HandleMenuItem("FileNew"));
}

// back_ holds the bar with the Quit item; front_ is shown after it.
class QuitTest : public MenuTest {
protected:
    void SetUp() override
    {
        back_ = TestWindow::Build({}, "Window1.Window1");
        back_->MenuBar(MakeBar());
        back_->Show();
        front_ = TestWindow::Build({}, "endwindow.endwindow");
        front_->Show();
    }

    // A window is live while it is still the implicit instance for its class name.
    bool Live(const rb::Ref<TestWindow>& window) const
    {
        return rb::GetImplicitWindow(window->FullClassName()) == window;
    }

    rb::Ref<TestWindow> back_;
    rb::Ref<TestWindow> front_;
};

// back_ refuses after front_ has agreed. Each is asked once, and both stay open and visible.
TEST_F(QuitTest, QuitGivesUpWhenACancelCloseRefusesAndLeavesEveryWindowOpen)
{
    back_->refuseClose = true;
    rb::Quit(0);
    EXPECT_EQ(front_->closeAsked, std::vector<bool>{true});
    EXPECT_EQ(back_->closeAsked, std::vector<bool>{true});
    EXPECT_TRUE(Live(front_)) << "a window that agreed stays open when the quit is given up";
    EXPECT_TRUE(Live(back_));
    EXPECT_TRUE(front_->Visible());
}

TEST_F(QuitTest, QuitGoesAheadWhenNoWindowRefuses)
{
    rb::testing::MenuActionOf(*back_, "FileQuit")->trigger();
    EXPECT_EQ(front_->closeAsked, std::vector<bool>{true});
    EXPECT_EQ(back_->closeAsked, std::vector<bool>{true});
    EXPECT_FALSE(Live(front_));
    EXPECT_FALSE(Live(back_));
}

// Quit runs from the event loop, with a timer 50 ms later that ends the loop with 7 as a fallback.
// A refused quit leaves the loop running until the fallback ends it with 7; otherwise Quit ends it
// with 0.
TEST_F(QuitTest, QuitEndsTheEventLoopOnlyWhenNoWindowRefuses)
{
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse);
        back_->refuseClose = refuse;
        QTimer::singleShot(0, [] { rb::Quit(0); });
        QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
        EXPECT_EQ(QApplication::exec(), refuse ? 7 : 0);
        ProcessEvents();
    }
}

// Ctrl+Q on the active frame fires the Quit item's "Cmd+Q" shortcut. The refusal keeps back_ open,
// and it is asked once.
TEST_F(QuitTest, QuitShortcutQuits)
{
    back_->refuseClose = true;
    QWidget* frame = rb::testing::FrameWidgetOf(*back_);
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    ProcessEvents();
    QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(back_->closeAsked, std::vector<bool>{true});
}

// Edit: the six editing items, an item that a window handles, one that none
// handles, and one without AutoEnable.
rb::Ref<rb::MenuBar> MakeEditBar()
{
    // EditClear and the last two entries have no shortcut. EditFixed has AutoEnable off, so its
    // enabled state is left as it is.
    auto bar = rb::New<rb::MenuBar>();
    bar->Append(Item("EditMenu", "&Edit"));
    for (const auto& [name, text, shortcut] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"EditUndo", "&Undo", "Cmd+Z"},
                                                                        {"EditCut", "Cu&t", "Cmd+X"},
                                                                        {"EditCopy", "&Copy", "Cmd+C"},
                                                                        {"EditPaste", "&Paste", "Cmd+V"},
                                                                        {"EditClear", "&Delete", ""},
                                                                        {"EditSelectAll", "Select &All", "Cmd+A"},
                                                                        {"EditPreferences", "Preferences...", ""},
                                                                        {"EditOther", "Other", ""}})
        bar->Child("EditMenu")->Append(Item(name, text, shortcut));
    auto fixed = Item("EditFixed", "Fixed");
    fixed->AutoEnable(false);
    bar->Child("EditMenu")->Append(fixed);
    return bar;
}

// The main window with the edit bar, a field and a check box, active.
class EditMenuTest : public MenuTest {
protected:
    // The check box sits 40 down, below the field. Only EditPreferences gets a handler, which
    // claims the item. The field's KeyDown swallows a key when swallow_ contains it. Focus goes to
    // the field, and the clipboard is cleared so Paste starts with nothing to paste.
    void SetUp() override
    {
        window_ = TestWindow::Build(
            [&](TestWindow& w) {
                field_ = w.Add<rb::TextField>("TextField1");
                check_ = w.Add<rb::CheckBox>("CheckBox1", rb::PropertyList().Integer("Top", 40).Bytes());
            },
            "Window1.Window1");
        window_->MenuBar(MakeEditBar());
        window_->AddMenuHandler("EditPreferences", MenuHandler(log_, "main", true));
        rb::InstallInstanceEventHandler(
            field_, "KeyDown",
            rb::RuntimeCreateDelegate(std::function<bool(const std::string&)>([this](const std::string& key) {
                                          keys_.push_back(key);
                                          return swallow_.find(key) != std::string::npos;
                                      }),
                                      "( String ) as Boolean"));
        window_->Show();
        QWidget* frame = rb::testing::FrameWidgetOf(*window_);
        frame->activateWindow();
        QApplication::setActiveWindow(frame);
        Line()->setFocus();
        QApplication::clipboard()->clear();
        ProcessEvents();
    }

    // The field's widget is taken to be a QLineEdit.
    QLineEdit* Line() const { return static_cast<QLineEdit*>(rb::testing::WidgetOf(*field_)); }

    // The names of the Edit menu's enabled entries, as the open menu shows them.
    std::vector<std::string> Enabled() const
    {
        // Opening the menu brings its entries' enabled states up to date before they are read.
        // Each action's object name is its item's name.
        auto* menu = rb::testing::MenuBarWidgetOf(*window_)->findChild<QMenu*>("EditMenu");
        menu->popup(QPoint(0, 0));
        std::vector<std::string> enabled;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled.push_back(action->objectName().toStdString());
        menu->close();
        return enabled;
    }

    // Triggers the item's action directly, as choosing it from the open menu would.
    void Choose(const char* itemName) const { rb::testing::MenuActionOf(*window_, itemName)->trigger(); }

    rb::Ref<TestWindow> window_;
    rb::Ref<rb::TextField> field_;
    rb::Ref<rb::CheckBox> check_;
    std::vector<std::string> log_;
    std::vector<std::string> keys_;
    std::string swallow_;
};

TEST_F(EditMenuTest, EditingItemsAreEnabledOnlyWhileTheFocusedTextControlCanActOnThem)
{
    using Names = std::vector<std::string>;
    // EditPreferences has a handler and EditFixed does not auto-enable, so both stay enabled in
    // every state. EditOther has neither, so it stays disabled.
    const Names always{"EditPreferences", "EditFixed"};
    struct State {
        const char* what;
        std::function<void()> set;
        Names editing;
    };
    // clang-format off
    const State states[] = {
        {"a check box focused", [this] { rb::testing::WidgetOf(*check_)->setFocus(); }, {}},
        {"an empty field", [] {}, {}},
        {"a field with text", [this] { field_->Text("50"); }, {"EditSelectAll"}},
        {"all its text selected", [this] {
             field_->Text("50");
             Line()->selectAll();
         }, {"EditCut", "EditCopy", "EditClear"}},
        {"part of it selected", [this] {
             field_->Text("50");
             Line()->setSelection(0, 1);
         }, {"EditCut", "EditCopy", "EditClear", "EditSelectAll"}},
        {"text typed", [this] { QTest::keyClicks(Line(), "7"); }, {"EditUndo", "EditSelectAll"}},
        {"text on the clipboard", [] { QApplication::clipboard()->setText("7"); }, {"EditPaste"}},
        {"the clipboard's text, a check box focused", [this] {
             QApplication::clipboard()->setText("7");
             rb::testing::WidgetOf(*check_)->setFocus();
         }, {}},
        {"read-only, all selected", [this] {
             field_->Text("50");
             field_->ReadOnly(true);
             Line()->selectAll();
             QApplication::clipboard()->setText("7");
         }, {"EditCopy"}},
        {"a password, all selected", [this] {
             field_->Text("50");
             field_->Password(true);
             Line()->selectAll();
         }, {"EditClear"}},
    };
    // clang-format on
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        state.set();
        Names expected = state.editing;
        expected.insert(expected.end(), always.begin(), always.end());
        std::sort(expected.begin(), expected.end());
        Names enabled = Enabled();
        std::sort(enabled.begin(), enabled.end());
        EXPECT_EQ(enabled, expected);
        // While the menu is closed, Paste stays enabled in every state, so its shortcut still
        // reaches the item.
        EXPECT_TRUE(rb::testing::MenuActionOf(*window_, "EditPaste")->isEnabled())
            << "a closed menu's entries take their shortcuts";
        // Resets the field, clipboard and focus so that no state carries into the next one.
        field_->ReadOnly(false);
        field_->Password(false);
        field_->Text("");
        QApplication::clipboard()->clear();
        Line()->setFocus();
    }
}

TEST_F(EditMenuTest, EditingItemsActOnTheFocusedFieldThroughItsKeyDown)
{
    // With "12345" and characters 1 to 2 selected, Copy puts "23" on the clipboard, and Cut
    // removes it through one "\b" KeyDown, leaving "145".
    field_->Text("12345");
    Line()->setSelection(1, 2);
    Choose("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "23");
    EXPECT_EQ(field_->Text(), "12345");

    Choose("EditCut");
    EXPECT_EQ(field_->Text(), "145");
    EXPECT_EQ(keys_, std::vector<std::string>{"\b"}) << "Cut erases as the delete key does";

    keys_.clear();
    QApplication::clipboard()->setText("x9");
    // "x" is swallowed, so pasting "x9" at the caret adds only "9": "1945". Undo then takes back
    // the paste.
    swallow_ = "x";
    Choose("EditPaste");
    EXPECT_EQ(field_->Text(), "1945");
    EXPECT_EQ(keys_, (std::vector<std::string>{"x", "9"}));

    Choose("EditUndo");
    EXPECT_EQ(field_->Text(), "145");
    Choose("EditSelectAll");
    EXPECT_EQ(Line()->selectedText(), "145");

    // Swallowing "\b" makes Delete and Cut leave the selection in place, though Cut still copies.
    // Once swallow_ is emptied, Delete clears the field.
    swallow_ = "\b";
    Choose("EditClear");
    Choose("EditCut");
    EXPECT_EQ(field_->Text(), "145") << "a KeyDown that swallows the delete key keeps the selection";
    EXPECT_EQ(QApplication::clipboard()->text(), "145") << "Cut still copies";
    swallow_.clear();
    Choose("EditClear");
    EXPECT_EQ(field_->Text(), "");
}

// Ctrl+C copies through the menu. Ctrl+X and Ctrl+C with nothing selected change nothing and raise
// no KeyDown, so the clipboard keeps "12".
TEST_F(EditMenuTest, AnEditingShortcutIsTheMenusAndDoesNothingWhereTheItemCannotAct)
{
    field_->Text("12");
    Line()->selectAll();
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    Line()->deselect();
    QTest::keyClick(Line(), Qt::Key_X, Qt::ControlModifier); // nothing selected: Cut cannot act
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(field_->Text(), "12");
    EXPECT_EQ(keys_, std::vector<std::string>{}) << "never Chr(3), which would be taken for Enter";
}

// Registers an application object with its own bar; MakeBar's File menu marks that bar, and
// MakeEditBar has none. In the table, frames 0 and 1 show the application's bar, 2 and 4 show
// none, a window's own bar wins, and MenuBarVisible False hides any bar.
TEST_F(MenuTest, AWindowWithATitleBarAndNoBarOfItsOwnShowsTheApplications)
{
    auto application = rb::New<rb::Application>();
    application->MenuBar(MakeBar());
    rb::RuntimeRegisterAppObject(application);
    struct Case {
        std::int32_t frame;
        bool ownBar;
        bool menuBarVisible;
        const char* shows;
    };
    // clang-format off
    const Case cases[] = {
        {0, false, true, "application"}, {1, false, true, "application"}, {2, false, true, "none"},
        {4, false, true, "none"},        {1, true, true, "own"},          {1, false, false, "none"},
    };
    // clang-format on
    const auto own = MakeEditBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.ownBar ? ", its own bar" : "")
                                        << (c.menuBarVisible ? "" : ", MenuBarVisible False"));
        auto window = TestWindow::Build();
        rb::SetProperties(
            window, rb::PropertyList().Integer("Frame", c.frame).Boolean("MenuBarVisible", c.menuBarVisible).Bytes());
        if (c.ownBar)
            window->MenuBar(own);
        window->Show();
        const QMenuBar* bar = rb::testing::MenuBarWidgetOf(*window);
        // No bar gives "none"; a bar with a File menu gives "application"; any other bar gives
        // "own".
        const std::string shows = bar == nullptr ? "none" : bar->findChild<QMenu*>("FileMenu") ? "application" : "own";
        EXPECT_EQ(shows, c.shows);
        window->Close();
    }
    auto parent = TestWindow::Build({}, "Window1.Window1");
    parent->Show();
    auto sheet = TestWindow::Build({}, "Sheet.Sheet");
    rb::SetProperties(sheet, rb::PropertyList().Integer("Frame", 1).Bytes());
    // A sheet shown within another window gets no bar, even with frame 1.
    sheet->ShowWithin(parent);
    EXPECT_EQ(rb::testing::MenuBarWidgetOf(*sheet), nullptr) << "within another window";
    // Unregisters the application object so later tests run without its bar.
    rb::RuntimeRegisterAppObject(nullptr);
}

} // namespace
