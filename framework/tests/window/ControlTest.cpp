/*
 * Checks that a control accepts an event handler only when the delegate's signature text matches
 * that event. It also checks that bound handlers replace the class's own events and decide whether
 * a mouse press is claimed, and covers keys, default and cancel buttons, text limits, tab order,
 * designed properties, drawing and message boxes. Each test builds a TestWindow through a layout
 * callback that adds controls, shows it, drives the Qt widget reached through
 * rb::testing::WidgetOf with Player clicks and keys, then reads back both the rb object and the
 * widget. KeyTest shares one window whose two buttons log their Action into pushed_.
 */
#include "WindowFixture.h"

#include "rb/Canvas.h"
#include "rb/CheckBox.h"
#include "rb/Graphics.h"
#include "rb/GroupBox.h"
#include "rb/MsgBox.h"
#include "rb/Picture.h"
#include "rb/PushButton.h"
#include "rb/Rectangle.h"
#include "rb/StaticText.h"
#include "rb/TextArea.h"
#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <string>
#include <vector>

namespace {

// Serializes the four geometry properties into a property list, with 80 x 22 as the default size.
// Tests append further lists to the result with +, so extra properties follow the geometry in one
// byte string.
std::string Placed(std::int32_t left, std::int32_t top, std::int32_t width = 80, std::int32_t height = 22)
{
    return rb::PropertyList()
        .Integer("Left", left)
        .Integer("Top", top)
        .Integer("Width", width)
        .Integer("Height", height)
        .Bytes();
}

// The signature text is what InstallInstanceEventHandler checks against the event, so its exact
// spelling matters: the first test expects "(  )" to bind to a PushButton's Action and "()" to be
// refused.
template <class R, class... Args>
rb::Ref<rb::Delegate> Handler(std::function<R(Args...)> function, const char* signature)
{
    return rb::RuntimeCreateDelegate(std::move(function), signature);
}

// Adds nothing to WindowFixture; it only gives these tests their own suite name.
class ControlTest : public WindowFixture {};

TEST_F(ControlTest, HandlerIsBoundOnlyWithTheEventsOwnSignature)
{
    rb::Ref<TestWindow> window = TestWindow::Build([](TestWindow& w) {
        w.Add<rb::Canvas>("Canvas1");
        w.Add<rb::PushButton>("PushButton1");
        w.Add<rb::TextField>("TextField1");
        w.Add<rb::StaticText>("StaticText1");
    });
    // One no-argument delegate reused for every event that takes no arguments. A single delegate
    // object is bound to several controls in turn.
    const auto none = Handler(std::function<void()>([] {}), "(  )");
    struct Case {
        const char* control;
        const char* event;
        rb::Ref<rb::Delegate> handler;
        bool accepted;
    };
    // Each row names a control, an event, a delegate and whether binding must succeed. A MouseDown
    // handler must return Boolean, while MouseUp and MouseMove must not. A Canvas has no Action
    // and a StaticText has no KeyDown. A KeyDown handler without "as Boolean" is refused, and so
    // is a nil delegate even for an existing event.
    const std::vector<Case> cases = {
        {"Canvas1", "Paint", Handler(std::function<void(rb::Ref<rb::Graphics>)>([](auto) {}), "( Graphics )"), true},
        {"Canvas1", "Paint", none, false},
        {"Canvas1", "MouseDown",
         Handler(std::function<bool(int, int)>([](int, int) { return true; }), "( Int32, Int32 ) as Boolean"), true},
        {"Canvas1", "MouseDown", Handler(std::function<void(int, int)>([](int, int) {}), "( Int32, Int32 )"), false},
        {"Canvas1", "MouseUp", Handler(std::function<void(int, int)>([](int, int) {}), "( Int32, Int32 )"), true},
        {"Canvas1", "MouseMove", Handler(std::function<void(int, int)>([](int, int) {}), "( Int32, Int32 )"), true},
        {"Canvas1", "Open", none, true},
        {"Canvas1", "Action", none, false},
        {"PushButton1", "Action", none, true},
        {"PushButton1", "Action", Handler(std::function<void()>([] {}), "()"), false},
        {"TextField1", "KeyDown",
         Handler(std::function<bool(const std::string&)>([](auto&) { return false; }), "( String ) as Boolean"), true},
        {"TextField1", "KeyDown",
         Handler(std::function<bool(const std::string&)>([](auto&) { return false; }), "( String )"), false},
        {"StaticText1", "KeyDown",
         Handler(std::function<bool(const std::string&)>([](auto&) { return false; }), "( String ) as Boolean"), false},
        {"StaticText1", "MouseEnter", none, true},
        {"StaticText1", "Open", nullptr, false},
    };
    for (const auto& c : cases) {
        // Labels any failure with control.event and the delegate's signature, or "nil" when the
        // row has no delegate.
        SCOPED_TRACE(std::string(c.control) + "." + c.event + " " + (c.handler ? c.handler->Signature() : "nil"));
        auto control = rb::RuntimeWindowControlByName(window, c.control).Cast<rb::RectControl>();
        if (c.accepted) {
            EXPECT_NO_THROW(rb::InstallInstanceEventHandler(control, c.event, c.handler));
            continue;
        }
        // A refused binding must throw rb::UsageException. Any other exception type escapes the
        // test, and a binding that returns normally is reported as "bound".
        try {
            rb::InstallInstanceEventHandler(control, c.event, c.handler);
            ADD_FAILURE() << "bound";
        } catch (const rb::UsageException& error) {
            const std::string message = error.what();
            // The message must name the control as window class plus control name and must also
            // name the event, so the error points at the design element.
            EXPECT_NE(message.find(std::string("TestWindow.") + c.control), std::string::npos) << message;
            EXPECT_NE(message.find(c.event), std::string::npos) << message;
        }
    }
}

TEST_F(ControlTest, BoundHandlerRunsInsteadOfTheClassesOwnEvent)
{
    std::vector<std::string> log;
    auto window = TestWindow::Build([&](TestWindow& w) {
        // The canvas covers the whole 100 x 100 window, so window coordinates and canvas
        // coordinates coincide for the clicks below.
        auto canvas = w.Add<rb::Canvas>("Canvas1", Placed(0, 0, 100, 100));
        rb::InstallInstanceEventHandler(canvas, "Open",
                                        Handler(std::function<void()>([&] { log.push_back("Open"); }), "(  )"));
        rb::InstallInstanceEventHandler(canvas, "MouseDown",
                                        Handler(std::function<bool(int, int)>([&](int x, int y) {
                                                    log.push_back("MouseDown " + std::to_string(x) + "," +
                                                                  std::to_string(y));
                                                    // Claims the press only right of x = 50. An
                                                    // unclaimed press gets no MouseUp and is passed on
                                                    // to the window.
                                                    return x > 50;
                                                }),
                                                "( Int32, Int32 ) as Boolean"));
        rb::InstallInstanceEventHandler(canvas, "MouseUp",
                                        Handler(std::function<void(int, int)>([&](int x, int y) {
                                                    log.push_back("MouseUp " + std::to_string(x) + "," +
                                                                  std::to_string(y));
                                                }),
                                                "( Int32, Int32 )"));
    });
    // Sizes the window after Build and before Show, so the canvas fills it when the clicks arrive.
    rb::SetProperties(window, rb::PropertyList().Integer("Width", 100).Integer("Height", 100).Bytes());
    window->Show();
    QWidget* content = rb::testing::WidgetOf(*window);
    // At 10,10 the handler returns false (10 is not above 50), so no MouseUp follows. At 60,70 it
    // returns true, so the release is reported too.
    Player::Click(content, QPoint(10, 10));
    Player::Click(content, QPoint(60, 70));
    // Open comes first because it fires while the window is built, before any click.
    EXPECT_EQ(log, (std::vector<std::string>{"Open", "MouseDown 10,10", "MouseDown 60,70", "MouseUp 60,70"}))
        << "only a claimed press has its release";
    // TestWindow keeps its own log of the events it receives; its last entry is the press the
    // canvas left unclaimed.
    EXPECT_EQ(window->log.back(), "MouseDown 10,10") << "a press the control does not claim goes on to the window";
}

TEST_F(ControlTest, EveryKindOfControlHasItsMouseEvents)
{
    std::vector<std::string> log;
    // The name is copied into each handler because the delegates outlive this lambda's locals.
    // Both handlers claim every press.
    const auto bind = [&log](rb::Ref<rb::RectControl> control) {
        const std::string name = control->Name();
        rb::InstallInstanceEventHandler(control, "MouseDown",
                                        Handler(std::function<bool(int, int)>([&log, name](int x, int y) {
                                                    log.push_back(name + " down " + std::to_string(x) + "," +
                                                                  std::to_string(y));
                                                    return true;
                                                }),
                                                "( Int32, Int32 ) as Boolean"));
        rb::InstallInstanceEventHandler(control, "MouseUp",
                                        Handler(std::function<void(int, int)>([&log, name](int x, int y) {
                                                    log.push_back(name + " up " + std::to_string(x) + "," +
                                                                  std::to_string(y));
                                                }),
                                                "( Int32, Int32 )"));
    };
    // Each control is 80 x 22 and placed 30 pixels below the previous one, so a click six pixels
    // below a control's Top lands only on that control.
    auto window = TestWindow::Build([&](TestWindow& w) {
        bind(w.Add<rb::Canvas>("Canvas", Placed(0, 0)));
        bind(w.Add<rb::StaticText>("StaticText", Placed(0, 30)));
        bind(w.Add<rb::TextArea>("TextArea", Placed(0, 60)));
        bind(w.Add<rb::TextField>("TextField", Placed(0, 90)));
        bind(w.Add<rb::CheckBox>("CheckBox", Placed(0, 120)));
        bind(w.Add<rb::PushButton>("PushButton", Placed(0, 150)));
        bind(w.Add<rb::GroupBox>("GroupBox", Placed(0, 180)));
        bind(w.Add<rb::Rectangle>("Rectangle", Placed(0, 210)));
    });
    // 240 pixels high is enough for the lowest control (Top 210 plus 22).
    rb::SetProperties(window, rb::PropertyList().Integer("Width", 100).Integer("Height", 240).Bytes());
    window->Show();
    for (const char* name :
         {"Canvas", "StaticText", "TextArea", "TextField", "CheckBox", "PushButton", "GroupBox", "Rectangle"}) {
        SCOPED_TRACE(name);
        log.clear();
        const auto control = rb::RuntimeWindowControlByName(window, name).Cast<rb::RectControl>();
        // The click is sent in window coordinates, but the logged point is control-relative. For
        // example, the Rectangle at Top 210 is clicked at 5,216 and must log "Rectangle down 5,6".
        Player::Click(rb::testing::WidgetOf(*window), QPoint(5, control->Top() + 6));
        EXPECT_EQ(log, (std::vector<std::string>{std::string(name) + " down 5,6", std::string(name) + " up 5,6"}));
    }
    // Because the bound MouseDown returned true, the check box's own toggle never ran.
    EXPECT_FALSE(rb::RuntimeWindowControlByName(window, "CheckBox").Cast<rb::CheckBox>()->Value())
        << "a claimed press does not tick";
}

// Shares one shown window between key tests: two edits, a check box, a Default button OK and a
// Cancel button Cancel.
class KeyTest : public ControlTest {
protected:
    void SetUp() override
    {
        window_ = TestWindow::Build([&](TestWindow& w) {
            field_ = w.Add<rb::TextField>("TextField1", Placed(10, 10));
            area_ = w.Add<rb::TextArea>("TextArea1", Placed(10, 40, 80, 40));
            check_ = w.Add<rb::CheckBox>("CheckBox1", Placed(10, 90));
            // Default makes OK the button that Return presses. It sits at x = 100, right of the
            // edits.
            ok_ = w.Add<rb::PushButton>("OK", Placed(100, 10) + rb::PropertyList().Boolean("Default", true).Bytes());
            cancel_ =
                w.Add<rb::PushButton>("Cancel", Placed(100, 40) + rb::PropertyList().Boolean("Cancel", true).Bytes());
        });
        // Each Action handler records the button's name. The name is copied into a std::string
        // because the literal pair is gone once the loop ends.
        for (const auto& [button, name] : {std::pair{ok_, "OK"}, std::pair{cancel_, "Cancel"}})
            rb::InstallInstanceEventHandler(
                button, "Action",
                Handler(std::function<void()>([this, name = std::string(name)] { pushed_.push_back(name); }), "(  )"));
        window_->Show();
    }

    // Binds a KeyDown handler to both edits that logs the key and swallows those it is given.
    void SwallowKeys(const std::string& swallowed)
    {
        for (rb::Ref<rb::TextEdit> edit : {rb::Ref<rb::TextEdit>(field_), rb::Ref<rb::TextEdit>(area_)})
            rb::InstallInstanceEventHandler(
                edit, "KeyDown",
                Handler(std::function<bool(const std::string&)>([this, swallowed](const std::string& key) {
                            keys_.push_back(key);
                            // The key is searched as a substring of swallowed, so a
                            // single-character key is swallowed when that character occurs
                            // anywhere in the list. An empty key would always match.
                            return swallowed.find(key) != std::string::npos;
                        }),
                        "( String ) as Boolean"));
    }

    rb::Ref<TestWindow> window_;
    rb::Ref<rb::TextField> field_;
    rb::Ref<rb::TextArea> area_;
    rb::Ref<rb::CheckBox> check_;
    rb::Ref<rb::PushButton> ok_;
    rb::Ref<rb::PushButton> cancel_;
    // Names of buttons whose Action ran, in order; tests clear it or expect it empty.
    std::vector<std::string> pushed_;
    // Every key handed to a KeyDown handler, swallowed or not.
    std::vector<std::string> keys_;
};

TEST_F(KeyTest, KeyDownHandlerSwallowsTheKeysItTakes)
{
    // Swallows x, Tab, Escape and Return; every other key passes through to the edit.
    SwallowKeys("x\t\x1b\r");
    for (rb::Ref<rb::TextEdit> edit : {rb::Ref<rb::TextEdit>(field_), rb::Ref<rb::TextEdit>(area_)}) {
        SCOPED_TRACE(edit->Name());
        keys_.clear();
        // Of "axb" the x is swallowed, so the edit holds "ab". The unswallowed Backspace then
        // deletes the b, Left only moves the cursor, and the swallowed Return and Escape leave
        // "a".
        Player::Type(rb::testing::WidgetOf(*edit), "axb");
        Player::Key(rb::testing::WidgetOf(*edit), Qt::Key_Backspace, "\b");
        Player::Key(rb::testing::WidgetOf(*edit), Qt::Key_Left);
        Player::Key(rb::testing::WidgetOf(*edit), Qt::Key_Return, "\r");
        Player::Key(rb::testing::WidgetOf(*edit), Qt::Key_Escape, "\x1b");
        EXPECT_EQ(edit->Text(), "a");
        // Every key reaches the handler in the order sent, including Left, which Player sends
        // without text but which still arrives with a character of its own.
        EXPECT_EQ(keys_, (std::vector<std::string>{"a", "x", "b", "\b", "\x1c", "\r", "\x1b"}));
    }
    EXPECT_EQ(pushed_, std::vector<std::string>{}) << "a swallowed Return or Escape presses no button";
}

TEST_F(KeyTest, ReturnEnterAndEscapePressTheDefaultAndCancelButtons)
{
    struct Case {
        const char* what;
        QWidget* widget;
        int key;
        const char* text;
        const char* pushed;
    };
    // Return or keypad Enter presses the default button from an edit or a check box, and Escape
    // presses the cancel button. Even with the cancel button focused, Return presses OK, not the
    // focused button.
    const Case cases[] = {
        {"Return in a field", rb::testing::WidgetOf(*field_), Qt::Key_Return, "\r", "OK"},
        {"Enter in a field", rb::testing::WidgetOf(*field_), Qt::Key_Enter, "\r", "OK"},
        {"Escape in a field", rb::testing::WidgetOf(*field_), Qt::Key_Escape, "\x1b", "Cancel"},
        {"Return in an area", rb::testing::WidgetOf(*area_), Qt::Key_Return, "\r", "OK"},
        {"Escape in an area", rb::testing::WidgetOf(*area_), Qt::Key_Escape, "\x1b", "Cancel"},
        {"Return on a check box", rb::testing::WidgetOf(*check_), Qt::Key_Return, "\r", "OK"},
        {"Escape on a check box", rb::testing::WidgetOf(*check_), Qt::Key_Escape, "\x1b", "Cancel"},
        {"Return on the cancel button", rb::testing::WidgetOf(*cancel_), Qt::Key_Return, "\r", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so that each case expects exactly one push.
        pushed_.clear();
        Player::Key(c.widget, c.key, c.text);
        EXPECT_EQ(pushed_, std::vector<std::string>{c.pushed});
    }
    // The text area is empty after all cases: a Return that pressed OK was not also inserted as a
    // line break.
    EXPECT_EQ(area_->Text(), "") << "a Return that pressed the default button is not typed";
}

TEST_F(KeyTest, DisabledOrHiddenDefaultButtonIsNotPressed)
{
    // OK is first disabled, then re-enabled but hidden; in both states Return from the field must
    // press nothing.
    ok_->Enabled(false);
    Player::Key(rb::testing::WidgetOf(*field_), Qt::Key_Return, "\r");
    ok_->Enabled(true);
    ok_->Visible(false);
    Player::Key(rb::testing::WidgetOf(*field_), Qt::Key_Return, "\r");
    EXPECT_EQ(pushed_, std::vector<std::string>{});
    // OK is still hidden here, so the area gets the Return as text. Text reads back the break as
    // "\r".
    Player::Key(rb::testing::WidgetOf(*area_), Qt::Key_Return, "\r");
    EXPECT_EQ(area_->Text(), "\r") << "with no default button Return is a line break";
}

TEST_F(KeyTest, LimitTextCapsWhatIsTypedAndPasted)
{
    // Both edits accept at most two characters.
    field_->LimitText(2);
    area_->LimitText(2);
    // Typing "123" keeps the first two characters, so each edit holds "12".
    Player::Type(rb::testing::WidgetOf(*field_), "123");
    Player::Type(rb::testing::WidgetOf(*area_), "123");
    EXPECT_EQ(field_->Text(), "12");
    EXPECT_EQ(area_->Text(), "12");

    auto* line = static_cast<QLineEdit*>(rb::testing::WidgetOf(*field_));
    // With all text selected, the insert replaces "12" and the three new characters are cut to the
    // limit, giving "78".
    line->selectAll();
    line->insert("789");
    // The area is already full, so the pasted text is dropped whole rather than pushing out old
    // text.
    static_cast<QTextEdit*>(rb::testing::WidgetOf(*area_))->textCursor().insertText("789");
    EXPECT_EQ(field_->Text(), "78");
    EXPECT_EQ(area_->Text(), "12") << "a paste into a full area is cut back";

    // At the limit, Backspace removes the final "2" and then "4" fits again, giving "14".
    Player::Key(rb::testing::WidgetOf(*area_), Qt::Key_Backspace, "\b");
    Player::Type(rb::testing::WidgetOf(*area_), "4");
    EXPECT_EQ(area_->Text(), "14") << "editing keys still work at the limit";
}

TEST_F(ControlTest, TabIndexGivesTheFocusOrder)
{
    auto window = TestWindow::Build([](TestWindow& w) {
        // Fields are added in the order A, B, C but given tab indexes 2, 0, 1. Tab must follow
        // TabIndex, B then C then A, not the order the controls were added.
        for (const auto& [name, tabIndex] : {std::pair{"A", 2}, std::pair{"B", 0}, std::pair{"C", 1}})
            w.Add<rb::TextField>(name,
                                 Placed(10, 30 * tabIndex) + rb::PropertyList().Integer("TabIndex", tabIndex).Bytes());
    });
    window->Show();
    auto widget = [&](const char* name) {
        return rb::testing::WidgetOf(*rb::RuntimeWindowControlByName(window, name).Cast<rb::RectControl>());
    };
    // Focus is read from the top-level frame widget, whose focusWidget follows the focus among its
    // children.
    QWidget* frame = rb::testing::FrameWidgetOf(*window);
    widget("B")->setFocus();
    Player::Key(frame->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(frame->focusWidget(), widget("C"));
    Player::Key(frame->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(frame->focusWidget(), widget("A"));
}

TEST_F(ControlTest, ControlsShowTheirDesignedProperties)
{
    auto window = TestWindow::Build([](TestWindow& w) {
        w.Add<rb::GroupBox>("GroupBox1",
                            Placed(100, 100, 200, 100) + rb::PropertyList().String("Caption", "Sound").Bytes());
        // The check box is designed at window position 110,130 inside the group box at 100,100.
        // Its Qt geometry is parent-relative, 10,30.
        w.Add<rb::CheckBox>("CheckBox1", Placed(110, 130) + rb::PropertyList()
                                                                .String("Caption", "Music")
                                                                .Boolean("Value", true)
                                                                .String("InitialParent", "GroupBox1")
                                                                .Bytes());
        // The test expects Alignment code 3 to align right. ReadOnly, no Border and LimitText 3
        // map to the QLineEdit's read-only, frame and maxLength settings.
        w.Add<rb::TextField>("TextField1", Placed(10, 10) + rb::PropertyList()
                                                                .String("Text", "70")
                                                                .Integer("Alignment", 3)
                                                                .Boolean("ReadOnly", true)
                                                                .Boolean("Border", false)
                                                                .Integer("LimitText", 3)
                                                                .Bytes());
        // The area stores "\r" as its line break but the widget shows "\n", as the two
        // expectations below check. Alignment code 2 is expected to centre.
        w.Add<rb::TextArea>("TextArea1",
                            Placed(10, 40) + rb::PropertyList().String("Text", "a\rb").Integer("Alignment", 2).Bytes());
        w.Add<rb::PushButton>("PushButton1",
                              Placed(10, 70) +
                                  rb::PropertyList().String("Caption", "&OK").Boolean("Default", true).Bytes());
        auto label = w.Add<rb::StaticText>("StaticText1");
        // Size and unit are set directly before the property list is applied. The test expects the
        // later list not to reset the 72-pixel size.
        label->TextSize(72);
        label->TextUnit(0);
        rb::SetProperties(label,
                          rb::PropertyList().String("TextFont", "Kidprint Regular").Boolean("Underline", true).Bytes());
    });
    auto widget = [&](const char* name) {
        return rb::testing::WidgetOf(*rb::RuntimeWindowControlByName(window, name).Cast<rb::RectControl>());
    };

    QWidget* check = widget("CheckBox1");
    EXPECT_EQ(check->parentWidget(), widget("GroupBox1"));
    EXPECT_EQ(check->geometry(), QRect(10, 30, 80, 22)) << "window coordinates, placed within the parent";
    EXPECT_TRUE(static_cast<QCheckBox*>(check)->isChecked());
    // A click through Qt unticks the box, and Value must read back the widget's new state.
    static_cast<QCheckBox*>(check)->click();
    EXPECT_FALSE(rb::RuntimeWindowControlByName(window, "CheckBox1").Cast<rb::CheckBox>()->Value())
        << "reads what the player set";

    auto* field = static_cast<QLineEdit*>(widget("TextField1"));
    EXPECT_EQ(field->text(), "70");
    EXPECT_TRUE(field->alignment() & Qt::AlignRight);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_FALSE(field->hasFrame());
    EXPECT_EQ(field->maxLength(), 3);

    auto* area = static_cast<QTextEdit*>(widget("TextArea1"));
    EXPECT_EQ(area->toPlainText(), "a\nb");
    EXPECT_EQ(rb::RuntimeWindowControlByName(window, "TextArea1").Cast<rb::TextArea>()->Text(), "a\rb");
    EXPECT_TRUE(area->document()->defaultTextOption().alignment() & Qt::AlignHCenter);

    EXPECT_EQ(static_cast<QAbstractButton*>(widget("PushButton1"))->text(), "&OK");

    const QFont font = widget("StaticText1")->font();
    EXPECT_EQ(font.family(), "Kidprint Regular");
    EXPECT_EQ(font.pixelSize(), 72) << "the size set before the list stays";
    EXPECT_TRUE(font.underline());
}

TEST_F(ControlTest, CheckBoxKeepsWhatThePlayerSetWhenItsLookChanges)
{
    rb::Ref<rb::CheckBox> box;
    auto window = TestWindow::Build([&](TestWindow& w) { box = w.Add<rb::CheckBox>("CheckBox1", Placed(0, 0)); });
    window->Show();
    auto* widget = static_cast<QCheckBox*>(rb::testing::WidgetOf(*box));
    // The player ticks the box. The following caption and bold changes must not rebuild or reset
    // the tick.
    widget->click();
    box->Caption("Music");
    box->Bold(true);
    EXPECT_TRUE(widget->isChecked());
    EXPECT_TRUE(box->Value());
    // Value(false) must reach the widget as well.
    box->Value(false);
    EXPECT_FALSE(widget->isChecked());
}

TEST_F(ControlTest, RectangleFillsAndDrawsItsBorder)
{
    auto window = TestWindow::Build([](TestWindow& w) {
        // 20 x 20 with a 2-pixel border, red on the top and left edges and blue on the bottom and
        // right edges, filled green.
        w.Add<rb::Rectangle>("Rectangle1", Placed(0, 0, 20, 20) + rb::PropertyList()
                                                                      .Color("FillColor", 0x00FF00)
                                                                      .Integer("BorderWidth", 2)
                                                                      .Color("TopLeftColor", 0xFF0000)
                                                                      .Color("BottomRightColor", 0x0000FF)
                                                                      .Bytes());
    });
    window->Show();
    const QImage shown =
        rb::testing::WidgetOf(*rb::RuntimeWindowControlByName(window, "Rectangle1").Cast<rb::RectControl>())
            ->grab()
            .toImage();
    // The centre is fill, x = 1 lies in the left border, x = 18 in the right border (columns 18
    // and 19), and y = 2 is the first row below the 2-pixel top border, so it is fill again.
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(1, 10), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(18, 10), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(10, 2), QColor(0, 255, 0));
}

TEST_F(ControlTest, ControlMadeOutsideAWindowThrows)
{
    // The button is created with rb::New and not added through a window's layout. Its Constructor
    // must refuse with UsageException.
    auto loose = rb::New<rb::PushButton>();
    EXPECT_THROW(loose->Constructor(), rb::UsageException);
}

TEST_F(ControlTest, MsgBoxShowsTheTextWithAnOkButtonAndReturnsAtOnce)
{
    // MsgBox must return without waiting for the player, so the box is looked for afterwards among
    // the visible top-level widgets.
    rb::MsgBox("Please choose a number between 1 and 42.\rThanks");
    QMessageBox* box = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMessageBox*>(widget); found && found->isVisible())
            box = found;
    ASSERT_NE(box, nullptr);
    // The "\r" line break in the message is shown as "\n".
    EXPECT_EQ(box->text(), "Please choose a number between 1 and 42.\nThanks");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    // QPointer becomes null once the box is deleted. That shows OK destroys the box after events
    // are processed, not merely hides it.
    const QPointer<QMessageBox> watched(box);
    box->button(QMessageBox::Ok)->click();
    ProcessEvents();
    EXPECT_TRUE(watched.isNull()) << "OK closes the box, which goes";
}

} // namespace
