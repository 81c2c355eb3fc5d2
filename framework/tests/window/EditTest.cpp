/*
 * Checks that a text field and a text area pass every key except a lone modifier to their KeyDown
 * handler as a one-character code. A swallowed key must leave the text, caret and focus unchanged
 * and never reach the window, while a passed key acts as usual. The menu bar's shortcut must still
 * win over an edit. Text that arrives without key presses must be offered to KeyDown one character
 * at a time, within LimitText, Multiline and ReadOnly. SetUp hooks KeyDown to log into keys_ and
 * ask swallow_, and each check first calls Fill to reset the text, caret, focus, log and spy
 * count.
 */
#include "WindowFixture.h"

#include "rb/MenuBar.h"
#include "rb/TextArea.h"
#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTextEdit>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the property bytes for a control 120 by 24 at left 10. SetUp passes tops 10, 40 and 70,
// so the three controls stack without overlapping: 10 + 24 = 34, which is above 40.
std::string Placed(std::int32_t top)
{
    return rb::PropertyList()
        .Integer("Left", 10)
        .Integer("Top", top)
        .Integer("Width", 120)
        .Integer("Height", 24)
        .Bytes();
}

// Counts the key presses that reach it (modifier keys pressed alone aside).
class KeySpy : public QObject {
public:
    // Raised by eventFilter and set back to 0 by Fill, so each check counts only its own key.
    int presses = 0;

protected:
    // Always returns false, so the spy only watches and never consumes an event. Lone Control,
    // Shift or Alt presses are not counted, so a combination such as Ctrl+A counts only its
    // letter.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // The KeyPress check above makes this cast to QKeyEvent valid.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt)
                ++presses;
        }
        return false;
    }
};

// A field and an area in an active window, each with a KeyDown handler that
// logs the key and swallows those the test names.
class EditTest : public WindowFixture {
protected:
    // Builds the window, hooks KeyDown on field_ and area_, then makes the frame the active window
    // with the spy on it, so focus and shortcuts behave as they would for a user.
    void SetUp() override
    {
        // The builder lambda captures by reference and stores each new control into its member as
        // the window is built.
        window_ = TestWindow::Build([&](TestWindow& w) {
            field_ = w.Add<rb::TextField>("TextField1", Placed(10));
            area_ = w.Add<rb::TextArea>("TextArea1", Placed(40));
            other_ = w.Add<rb::TextField>("TextField2", Placed(70));
        });
        // Only field_ and area_ get a handler; other_ has none.
        for (const rb::Ref<rb::TextEdit>& edit : Edits())
            rb::InstallInstanceEventHandler(
                edit, "KeyDown",
                rb::RuntimeCreateDelegate(std::function<bool(const std::string&)>([this](const std::string& key) {
                                              keys_.push_back(key);
                                              // swallow_ is read on every key, so a test can
                                              // replace it after SetUp. The default swallows every
                                              // key.
                                              return swallow_(key);
                                          }),
                                          "( String ) as Boolean"));
        window_->Show();
        QWidget* frame = rb::testing::FrameWidgetOf(*window_);
        frame->activateWindow();
        QApplication::setActiveWindow(frame);
        // Key events that the edit leaves unaccepted travel up to the frame, so any press counted
        // here got past the edit.
        frame->installEventFilter(&beyond_);
        // Lets the show and activation take effect before a test sends input.
        ProcessEvents();
    }

    std::vector<rb::Ref<rb::TextEdit>> Edits() const { return {field_, area_}; }

    static QWidget* Widget(const rb::Ref<rb::TextEdit>& edit) { return rb::testing::WidgetOf(*edit); }
    // Where the edit shows its text: a text area's viewport.
    static QWidget* TextWidget(const rb::Ref<rb::TextEdit>& edit)
    {
        // A text area's widget is a scroll area whose viewport takes mouse and drop events; a
        // field's widget takes them itself.
        auto* area = qobject_cast<QAbstractScrollArea*>(Widget(edit));
        return area ? area->viewport() : Widget(edit);
    }
    static int Caret(const rb::Ref<rb::TextEdit>& edit)
    {
        if (auto* line = qobject_cast<QLineEdit*>(Widget(edit)))
            return line->cursorPosition();
        // Any edit that is not a QLineEdit is taken to be a QTextEdit.
        return static_cast<QTextEdit*>(Widget(edit))->textCursor().position();
    }
    // Starts the edit over with the text and the caret at its end.
    void Fill(const rb::Ref<rb::TextEdit>& edit, const std::string& text)
    {
        // The text is set before the caret is moved, so the caret lands at the end of the new
        // text.
        edit->Text(text);
        if (auto* line = qobject_cast<QLineEdit*>(Widget(edit)))
            line->end(false);
        else
            static_cast<QTextEdit*>(Widget(edit))->moveCursor(QTextCursor::End);
        Widget(edit)->setFocus();
        // Clearing the log and the spy count last drops anything recorded before this point.
        keys_.clear();
        beyond_.presses = 0;
    }

    rb::Ref<TestWindow> window_;
    rb::Ref<rb::TextField> field_;
    rb::Ref<rb::TextArea> area_;
    rb::Ref<rb::TextField> other_;
    // Swallows every key unless a test assigns another rule.
    std::function<bool(const std::string&)> swallow_ = [](const std::string&) { return true; };
    std::vector<std::string> keys_;
    KeySpy beyond_;
};

// For each edit, each row's key is clicked once into "12\r34" with the default swallow-all
// handler. KeyDown must get exactly the row's code, once, with no code for the release. Text,
// caret and focus must not change, and the window must see nothing.
TEST_F(EditTest, EveryKeyReachesKeyDownWithItsCodeAndASwallowedOneGoesNoFurther)
{
    struct Pressed {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string code;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    // Each row gives a label, the Qt key, its modifiers and the code KeyDown must receive. Several
    // keys share a code: Tab and Shift+Tab, Insert with or without Shift, and the function and
    // menu keys. Ctrl+5 gives plain "5".
    const Pressed keys[] = {
        {"a", Qt::Key_A, none, "a"},
        {"7", Qt::Key_7, none, "7"},
        {"space", Qt::Key_Space, none, " "},
        {"backspace", Qt::Key_Backspace, none, "\b"},
        {"Tab", Qt::Key_Tab, none, "\t"},
        {"Shift+Tab", Qt::Key_Backtab, shift, "\t"},
        {"Return", Qt::Key_Return, none, "\r"},
        {"Enter", Qt::Key_Enter, none, "\x03"},
        {"Escape", Qt::Key_Escape, none, "\x1b"},
        {"forward delete", Qt::Key_Delete, none, "\x7f"},
        {"left", Qt::Key_Left, none, "\x1c"},
        {"right", Qt::Key_Right, none, "\x1d"},
        {"up", Qt::Key_Up, none, "\x1e"},
        {"down", Qt::Key_Down, none, "\x1f"},
        {"Home", Qt::Key_Home, none, "\x01"},
        {"End", Qt::Key_End, none, "\x04"},
        {"Page Up", Qt::Key_PageUp, none, "\x0b"},
        {"Page Down", Qt::Key_PageDown, none, "\x0c"},
        {"Insert", Qt::Key_Insert, none, "\x05"},
        {"Shift+Insert", Qt::Key_Insert, shift, "\x05"},
        {"F1", Qt::Key_F1, none, "\x10"},
        {"F12", Qt::Key_F12, none, "\x10"},
        {"menu key", Qt::Key_Menu, none, "\x10"},
        {"Ctrl+A", Qt::Key_A, ctrl, "\x01"},
        {"Ctrl+C", Qt::Key_C, ctrl, "\x03"},
        {"Ctrl+V", Qt::Key_V, ctrl, "\x16"},
        {"Ctrl+Z", Qt::Key_Z, ctrl, "\x1a"},
        {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | shift, "\x1a"},
        {"Ctrl+Space", Qt::Key_Space, ctrl, std::string(1, '\0')},
        {"Ctrl+[", Qt::Key_BracketLeft, ctrl, "\x1b"},
        {"Ctrl+_", Qt::Key_Underscore, ctrl | shift, "\x1f"},
        {"Ctrl+5", Qt::Key_5, ctrl, "5"},
        {"Ctrl+Left", Qt::Key_Left, ctrl, "\x1c"},
        {"Ctrl+Backspace", Qt::Key_Backspace, ctrl, "\b"},
        {"Ctrl+F5", Qt::Key_F5, ctrl, "\x10"},
    };
    for (const rb::Ref<rb::TextEdit>& edit : Edits())
        for (const auto& pressed : keys) {
            SCOPED_TRACE(edit->Name() + " " + pressed.what);
            // The text holds a line break and the caret sits at its end, so a key that moved the
            // caret or edited the text would change what the checks compare.
            Fill(edit, "12\r34");
            const std::string text = edit->Text();
            const int caret = Caret(edit);
            QTest::keyClick(Widget(edit), pressed.key, pressed.modifiers);
            EXPECT_EQ(keys_, std::vector<std::string>{pressed.code});
            EXPECT_EQ(edit->Text(), text);
            EXPECT_EQ(Caret(edit), caret);
            // Tab and Shift+Tab are swallowed too, so focus must stay on this edit.
            EXPECT_EQ(QApplication::focusWidget(), Widget(edit));
            EXPECT_EQ(beyond_.presses, 0) << "the window saw the key";
        }
}

// Sends each modifier press directly, with no release, and expects KeyDown never to be raised,
// Meta and Caps Lock included.
TEST_F(EditTest, AModifierKeyAloneRaisesNoKeyDown)
{
    Fill(field_, "");
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Widget(field_), &press);
    }
    EXPECT_EQ(keys_, std::vector<std::string>{});
}

// With every key passed, Home moves the caret from 4 to 0, and Tab moves focus on to area_, the
// control added after field_.
TEST_F(EditTest, AKeyThatPassesGoesOnToTheControl)
{
    swallow_ = [](const std::string&) { return false; };
    Fill(field_, "1234");
    QTest::keyClick(Widget(field_), Qt::Key_Home);
    EXPECT_EQ(Caret(field_), 0);
    QTest::keyClick(Widget(field_), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(area_));
}

// The menu's "Cmd+N" becomes Ctrl+N, so Ctrl+N in either edit goes to the menu item and never to
// KeyDown. A plain Ctrl+K QShortcut on the frame gets nothing; Ctrl+K instead reaches KeyDown as
// "\x0b" and is swallowed there.
TEST_F(EditTest, NoShortcutButTheMenuBarsTakesAKeyFromAnEdit)
{
    auto bar = rb::New<rb::MenuBar>();
    auto file = rb::New<rb::MenuItem>();
    file->Name("FileMenu");
    file->Text("&File");
    bar->Append(file);
    auto newGame = rb::New<rb::MenuItem>();
    newGame->Name("FileNew");
    newGame->Text("New");
    newGame->KeyboardShortcut("Cmd+N");
    file->Append(newGame);
    window_->MenuBar(bar);
    ProcessEvents(); // the bar shows
    int chosen = 0;
    window_->AddMenuHandler(
        "FileNew",
        rb::RuntimeCreateDelegate(std::function<bool()>([&chosen] { return ++chosen > 0; }), "(  ) as Boolean"));
    int others = 0;
    QShortcut other(QKeySequence(Qt::CTRL | Qt::Key_K), rb::testing::FrameWidgetOf(*window_));
    QObject::connect(&other, &QShortcut::activated, [&others] { ++others; });

    for (const rb::Ref<rb::TextEdit>& edit : Edits()) {
        SCOPED_TRACE(edit->Name());
        Fill(edit, "");
        QTest::keyClick(Widget(edit), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(Widget(edit), Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(keys_, std::vector<std::string>{"\x0b"}) << "the menu's shortcut went to the menu";
    }
    // Chosen once from each of the two edits.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(others, 0);
}

// Each way text reaches an edit without its keys, typing "a1 b2" there.
struct Arrival {
    const char* what;
    std::vector<std::string> keys; // the keys that brought it
    // Receives the edit's text widget (the viewport for an area) and the text to bring in.
    std::function<void(QWidget* textWidget, const QString& text)> deliver;
};

// Entry order matters: later tests use index 0 (input method) and index 1 (drop), and MiddleButton
// takes the last entry.
const Arrival kArrivals[] = {
    {"input method",
     {},
     [](QWidget*, const QString& text) {
         // An empty preedit with a commit string inserts that string. It goes to the focused
         // widget, which Fill has set.
         QInputMethodEvent event(QString(), {});
         event.setCommitString(text);
         QApplication::sendEvent(QApplication::focusWidget(), &event);
     }},
    {"drop",
     {},
     [](QWidget* widget, const QString& text) {
         QMimeData data;
         data.setText(text);
         // Near the right edge and halfway down, so the drop lands after the existing "x".
         const QPoint end(widget->width() - 2, widget->height() / 2);
         // The enter event comes first; the drop follows at the same point with the same data.
         QDragEnterEvent enter(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(widget, &enter);
         QDropEvent drop(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(widget, &drop);
     }},
    {"paste key",
     {"\x16"},
     [](QWidget*, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
     }},
    {"context menu's Paste",
     {},
     [](QWidget* widget, const QString& text) {
         QApplication::clipboard()->setText(text);
         const QPoint centre = widget->rect().center();
         QContextMenuEvent request(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
         QApplication::sendEvent(widget, &request);
         // The context menu is expected to be the active popup once the request has been sent; its
         // Paste entry is triggered, then the menu is closed.
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(menu, nullptr);
         for (QAction* action : menu->actions())
             if (action->text() == "Paste") {
                 ASSERT_TRUE(action->isEnabled());
                 action->trigger();
             }
         menu->close();
     }},
    {"middle button",
     {},
     [](QWidget* widget, const QString& text) {
         // Uses the primary selection rather than the clipboard, because a middle click pastes
         // from it.
         QApplication::clipboard()->setText(text, QClipboard::Selection);
         const QPointF end(widget->width() - 2, widget->height() / 2);
         const QPointF global = widget->mapToGlobal(end);
         // The press carries the middle button in its buttons; the release carries none.
         QMouseEvent press(QEvent::MouseButtonPress, end, global, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
         QApplication::sendEvent(widget, &press);
         QMouseEvent release(QEvent::MouseButtonRelease, end, global, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(widget, &release);
     }},
};

// The middle-button entry, always the last in kArrivals.
const Arrival& MiddleButton()
{
    return kArrivals[std::size(kArrivals) - 1];
}

TEST_F(EditTest, TextArrivingWithoutKeysIsTypedInThroughKeyDown)
{
    // Space and "b" are swallowed. So from "a1 b2" all five characters are offered, but only "a",
    // "1" and "2" are added to "x", giving "xa12".
    swallow_ = [](const std::string& key) { return key == " " || key == "b"; };
    for (const auto& arrival : kArrivals) {
        if (&arrival == &MiddleButton())
            continue; // its own test below, which needs a primary selection
        for (const rb::Ref<rb::TextEdit>& edit : Edits()) {
            SCOPED_TRACE(edit->Name() + " " + arrival.what);
            Fill(edit, "x");
            arrival.deliver(TextWidget(edit), "a1 b2");
            std::vector<std::string> offered = arrival.keys;
            offered.insert(offered.end(), {"a", "1", " ", "b", "2"});
            EXPECT_EQ(keys_, offered);
            // A swallowed character is dropped even though the text arrived without keys.
            EXPECT_EQ(edit->Text(), "xa12");
        }
    }
}

TEST_F(EditTest, ThePrimarySelectionPastedWithTheMiddleButtonIsTypedIn)
{
    // Platforms without a primary selection skip this test.
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no primary selection on the " << QApplication::platformName().toStdString() << " platform";
    // "a" and "b" are both offered; "b" is swallowed, so "x" becomes "xa".
    swallow_ = [](const std::string& key) { return key == "b"; };
    for (const rb::Ref<rb::TextEdit>& edit : Edits()) {
        SCOPED_TRACE(edit->Name());
        Fill(edit, "x");
        MiddleButton().deliver(TextWidget(edit), "ab");
        EXPECT_EQ(keys_, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(edit->Text(), "xa");
    }
}

// Every key passes. With LimitText 3, "x" takes "9" and "8" to reach three characters, yet "7" and
// "6" are still offered. A field drops line breaks without offering them. An area turns "\r\n" or
// "\n" into one "\r". Tab is kept in an area, and "\x07" is neither offered nor inserted.
TEST_F(EditTest, TypedInTextStopsAtLimitTextAndKeepsLineBreaksOnlyWhereLinesAre)
{
    swallow_ = [](const std::string&) { return false; };
    struct Case {
        rb::Ref<rb::TextEdit> edit;
        std::int32_t limit;
        QString pasted;
        std::vector<std::string> offered;
        std::string after;
    };
    const Case cases[] = {
        {field_, 3, "9876", {"9", "8", "7", "6"}, "x98"},
        {area_, 3, "9876", {"9", "8", "7", "6"}, "x98"},
        {field_, 0, "1\r\n2\n3", {"1", "2", "3"}, "x123"},
        {area_, 0, "1\r\n2\n3", {"1", "\r", "2", "\r", "3"}, "x1\r2\r3"},
        {area_, 0, "1\t2\x07", {"1", "\t", "2"}, "x1\t2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->Name() + " " + c.pasted.toStdString());
        c.edit->LimitText(c.limit);
        Fill(c.edit, "x");
        kArrivals[0].deliver(TextWidget(c.edit), c.pasted);
        EXPECT_EQ(keys_, c.offered);
        EXPECT_EQ(c.edit->Text(), c.after);
    }
    // Clears the limit left by the last case before the single-line check.
    area_->LimitText(0);
    rb::SetProperties(area_, rb::PropertyList().Boolean("Multiline", false).Bytes());
    Fill(area_, "x");
    // Through the input method again; the "\n" must vanish as it does in a field.
    kArrivals[0].deliver(TextWidget(area_), "1\n2");
    EXPECT_EQ(area_->Text(), "x12") << "an area designed with one line holds no line break";
}

// Neither the input method nor a drop adds text to a read-only edit, and neither offers KeyDown a
// single key.
TEST_F(EditTest, AReadOnlyEditTakesNoTextWithoutKeys)
{
    for (const rb::Ref<rb::TextEdit>& edit : Edits()) {
        SCOPED_TRACE(edit->Name());
        edit->ReadOnly(true);
        Fill(edit, "x");
        kArrivals[0].deliver(TextWidget(edit), "12");
        kArrivals[1].deliver(TextWidget(edit), "34");
        EXPECT_EQ(keys_, std::vector<std::string>{});
        EXPECT_EQ(edit->Text(), "x");
    }
}

} // namespace
