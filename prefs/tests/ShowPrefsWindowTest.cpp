/*
 * Tests the display that the main window's "FileShowPrefs" menu item brings up over a started
 * game. The fixture writes preferences and starts the game first, so no editor opens. Each test
 * then sets Module1::ratio directly or through the preferences editor. ShowDisplay chooses the
 * menu item and processes events before it looks up the implicit window, and Shown reads that
 * window's StaticText1.
 */
#include "GameFixture.h"
#include "PlayerInput.h"

#include "Module1.h"
#include "Window1.h"

#include "rb/StaticText.h"
#include "rb/System.h"
#include "rb/testing/QtAccess.h"

#include <QWidget>

namespace {

using namespace PlayerInput;

// The display over a started game whose preferences were saved, so that no
// editor stands in the way.
class ShowPrefsWindow : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        WritePreferences(0.0, true, false);
        StartGame();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        // Resets after the base teardown, so a ratio left by one test cannot reach the next.
        Module1::ratio = 0.0;
    }

    static rb::Ref<rb::Window> Display() { return rb::GetImplicitWindow("showprefswindow.showprefswindow"); }

    static rb::Ref<rb::Window> ShowDisplay()
    {
        ChooseMenuItem(Window1::Instance(), "FileShowPrefs");
        ProcessEvents();
        return Display();
    }

    static std::string Shown()
    {
        return rb::RuntimeWindowControlByName(Display(), "StaticText1").Cast<rb::StaticText>()->Text();
    }
};

struct TextCase {
    double ratio;
    const char* shown;
};

TEST_F(ShowPrefsWindow, ShowsTheLastTwoCharactersOfTheThresholdAsAPercentage)
{
    // clang-format off
    const TextCase cases[] = {
        {1.0, "100%"},  {0.75, "75%"}, {0.5, "50%"},  {0.05, "05%"},  {0.0, "0%"},
        {0.333, "33%"}, {1.5, "50%"},  {-0.05, "05%"}, {0.7000000000000001, "70%"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        Module1::ratio = c.ratio;
        ASSERT_FALSE(ShowDisplay().IsNil());
        EXPECT_EQ(Shown(), c.shown);
        // Hides the display so that the next case's menu choice shows it again and reads the new
        // ratio.
        Click(rb::testing::WidgetOf(*Display()));
    }
}

TEST_F(ShowPrefsWindow, AClickHidesTheDisplayAndTheMenuShowsItAgainWithTheNewThreshold)
{
    Module1::ratio = 0.5;
    const auto display = ShowDisplay();
    ASSERT_FALSE(display.IsNil());
    EXPECT_TRUE(display->Visible());
    // The display's frame is a child of the main window's widget.
    EXPECT_EQ(rb::testing::FrameWidgetOf(*display)->parentWidget(), rb::testing::WidgetOf(*Window1::Instance()));

    Click(rb::testing::WidgetOf(*display), QPoint(10, 10));
    EXPECT_FALSE(display->Visible());
    // Hiding keeps the same window, and the next ShowDisplay reuses it.
    EXPECT_EQ(Display(), display);

    Module1::ratio = 0.75;
    EXPECT_EQ(ShowDisplay(), display);
    EXPECT_TRUE(display->Visible());
    EXPECT_EQ(Shown(), "75%");
}

TEST_F(ShowPrefsWindow, ShowsTheThresholdJustSavedInTheEditor)
{
    ChooseMenuItem(Window1::Instance(), "EditPreferences");
    const auto editor = rb::GetImplicitWindow("preferencewindow.preferencewindow");
    ASSERT_FALSE(editor.IsNil());
    Tick(ControlWidget(editor, "checkapplause"));
    Type(ControlWidget(editor, "TextField1"), "35");
    // Pressing PushButton1 saves the typed 35, and the display then reads it back as "35%".
    Click(ControlWidget(editor, "PushButton1"));
    ProcessEvents();
    ASSERT_FALSE(ShowDisplay().IsNil());
    EXPECT_EQ(Shown(), "35%");
}

TEST_F(ShowPrefsWindow, ThePointerOverTheDisplayIsTheFingerPointer)
{
    const auto display = ShowDisplay();
    ASSERT_FALSE(display.IsNil());
    Enter(rb::testing::WidgetOf(*display));
    EXPECT_EQ(display->MouseCursor(), rb::System::Cursors().FingerPointer);
}

} // namespace
