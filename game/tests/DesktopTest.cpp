// The game's windows on a desktop: each window shown over the board is the
// transient child of the main window, and the keyboard goes where a child
// types first: the editor's percent field, the welcome sheet's number box,
// and back to the box after the range message.
#include "PlayDriver.h"
#include "PlayFixture.h"

#include "endwindow.h"
#include "preferencewindow.h"
#include "showprefswindow.h"

#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <filesystem>

namespace {

class Desktop : public PlayFixture {
protected:
    // Qt keeps the transient parent on the QWindow of the frame widget, so windows are compared
    // there.
    static QWindow* Native(const rb::Ref<rb::Window>& window)
    {
        return rb::testing::FrameWidgetOf(*window)->windowHandle();
    }
    // The sheet's number box as a Qt widget, to compare with the focus widget.
    static QWidget* NumberBox() { return rb::testing::WidgetOf(*Sheet()->TextArea1()); }
};

TEST_F(Desktop, TheFirstStartsEditorIsAChildOfTheBoardWithTheFocusOnItsPercentField)
{
    // Without a preferences file, StartGame is a first start, which opens the editor.
    std::filesystem::remove(PreferencesFile());
    StartGame();
    auto editor = Live("preferencewindow");
    ASSERT_FALSE(editor.IsNil());
    EXPECT_TRUE(Main()->Visible());
    EXPECT_EQ(Native(editor)->transientParent(), Native(Main()));
    EXPECT_EQ(QApplication::focusWidget(), rb::testing::WidgetOf(*ControlOf<rb::TextField>(editor, "TextField1")));

    ClickButton(editor, "PushButton2"); // Cancel
    EXPECT_EQ(QApplication::focusWidget(), NumberBox()) << "the welcome sheet waits for a number";
}

TEST_F(Desktop, TheWelcomeSheetTakesTypingAtOnceAndAgainAfterTheRangeMessage)
{
    StartGame();
    ASSERT_EQ(QApplication::focusWidget(), NumberBox());
    Sheet()->TextArea1()->Text("99");
    PressOk();
    // 99 is above 42, so OK brings exactly one message and leaves the sheet open.
    ASSERT_EQ(play::OpenMessages().size(), 1u);
    play::CloseMessages();
    // Events are run so the focus can return to the sheet after the message closes.
    ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), NumberBox());
}

TEST_F(Desktop, EveryWindowShownOverTheBoardIsTheMainWindowsTransientChild)
{
    StartGame();
    // Each window is closed and events are run before the next one opens, so every check sees only
    // its own window.
    const auto expectChild = [](const char* className) {
        SCOPED_TRACE(className);
        auto window = Live(className);
        ASSERT_FALSE(window.IsNil());
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(Native(window)->transientParent(), Native(Main()));
        window->Close();
        ProcessEvents();
    };
    Main()->HandleMenuItem("EditPreferences");
    expectChild("preferencewindow");
    Main()->HandleMenuItem("EditAboutNubrello");
    expectChild("aboutbox");
    endwindow::Instance()->Show();
    expectChild("endwindow");
    // The quit question is reached through the frame's close, not through the menu.
    rb::testing::FrameWidgetOf(*Main())->close(); // the close box asks first
    ProcessEvents();
    expectChild("quitwindow");

    // An empty box brings the range message; the message box is found among the visible top-level
    // widgets, and the last visible one is kept.
    Sheet()->TextArea1()->Text("");
    PressOk();
    QWidget* message = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            message = widget;
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->windowHandle()->transientParent(), Native(Main()));

    Main()->HandleMenuItem("FileShowPrefs");
    // Checked by Qt widget parent rather than by transient parent.
    EXPECT_EQ(rb::testing::FrameWidgetOf(*showprefswindow::Instance())->parentWidget(), rb::testing::WidgetOf(*Main()))
        << "the preferences display is within the board";
}

} // namespace
