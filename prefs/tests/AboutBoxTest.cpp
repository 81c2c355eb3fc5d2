/*
 * Tests of the about box, driven as a player would drive it: opening it from the main window's
 * menu, reading its labels, checking that they fit their designed places, and sending presses,
 * releases and pointer entries to its widgets. The fixture starts a game over saved preferences
 * and swaps URL opening for an observer that records each URL, so the tests can compare exactly
 * what was handed to the system.
 */
#include "GameFixture.h"
#include "PlayerInput.h"

#include "Window1.h"

#include "rb/ShowURL.h"
#include "rb/StaticText.h"
#include "rb/System.h"
#include "rb/testing/QtAccess.h"

#include <QLabel>
#include <QWidget>

#include <vector>

namespace {

using namespace PlayerInput;

// The about box over a started game whose preferences were saved; the mail
// links it hands to the system are kept instead of opened.
class AboutBox : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Installed before the game starts, so any URL opened during start-up is recorded too.
        rb::SetShowURLObserver([this](const std::string& url) { urls_.push_back(url); });
        // A threshold of 0, the saved mark set and the music on, as a first save would leave them.
        WritePreferences(0.0, true, false);
        StartGame();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        // Cleared after the fixture's own teardown; an empty function removes the observer.
        rb::SetShowURLObserver({});
    }

    // Nil when no about box is live.
    static rb::Ref<rb::Window> Box() { return rb::GetImplicitWindow("aboutbox.aboutbox"); }

    static rb::Ref<rb::Window> ShowBox()
    {
        ChooseMenuItem(Window1::Instance(), "EditAboutNubrello");
        // Events are processed so that the window the menu action opens exists before it is looked
        // up.
        ProcessEvents();
        return Box();
    }

    static std::string TextOf(const char* label)
    {
        return rb::RuntimeWindowControlByName(Box(), label).Cast<rb::StaticText>()->Text();
    }

    std::vector<std::string> urls_;
};

TEST_F(AboutBox, ShowsTheVersionOnTwoLinesAndTheContactAddress)
{
    ASSERT_FALSE(ShowBox().IsNil());
    EXPECT_EQ(TextOf("StaticText1"), "Nubrello v.1.0.1\r\u00A9 2026 Nubrello");
    EXPECT_EQ(TextOf("StaticText2"), "nubrello@example.org");
}

// The player sees every line whole: none is wrapped past the label's height
// or clipped at its side.
bool ShowsWholly(QWidget* widget)
{
    // Anything that is not a QLabel counts as not shown whole.
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr)
        return false;
    // A wrapping label is judged by the height it needs at its own width, a one-line label by the
    // width its text needs.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width();
}

// In their designed places: the version at 103, 29, 129 x 34, the address at
// 100, 63, 148 x 20.
TEST_F(AboutBox, ShowsItsTextsWhole)
{
    struct Label {
        const char* name;
        std::int32_t left, top, width, height;
    };
    // The same places and sizes that the about box gives these labels when it creates them.
    const Label labels[] = {{"StaticText1", 103, 29, 129, 34}, {"StaticText2", 100, 63, 148, 20}};
    const auto box = ShowBox();
    ASSERT_FALSE(box.IsNil());
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        const auto control = rb::RuntimeWindowControlByName(box, label.name).Cast<rb::StaticText>();
        // Compared as vectors so that a mismatch prints all four numbers at once.
        EXPECT_EQ(std::vector<std::int32_t>({control->Left(), control->Top(), control->Width(), control->Height()}),
                  std::vector<std::int32_t>({label.left, label.top, label.width, label.height}));
        EXPECT_TRUE(ShowsWholly(ControlWidget(box, label.name)));
    }
}

TEST_F(AboutBox, APressOnTheAddressOpensTheMailLinkOnceAtItsReleaseWhereverItIs)
{
    const auto box = ShowBox();
    ASSERT_FALSE(box.IsNil());
    QWidget* address = ControlWidget(box, "StaticText2");
    // A press inside the address opens nothing yet.
    Press(address, QPoint(5, 5));
    EXPECT_TRUE(urls_.empty());
    // Released far outside the label and the window, yet the link still opens once and the box
    // stays up.
    Release(address, QPoint(-80, 300));
    ProcessEvents();
    EXPECT_EQ(urls_, std::vector<std::string>{"mailto:nubrello@example.org"});
    EXPECT_EQ(Box(), box);
    EXPECT_TRUE(box->Visible());
}

TEST_F(AboutBox, AClickAwayFromTheControlsClosesTheBoxAndTheMenuOpensANewOne)
{
    const auto first = ShowBox();
    ASSERT_FALSE(first.IsNil());
    // A second menu choice gives back the same live box instead of a new one.
    EXPECT_EQ(ShowBox(), first);
    // Point 5, 5 lies left of the canvas at 20 and above every label, so the press lands on the
    // window itself.
    Click(rb::testing::WidgetOf(*first), QPoint(5, 5));
    ProcessEvents();
    EXPECT_TRUE(Box().IsNil());
    EXPECT_FALSE(first->Visible());
    EXPECT_TRUE(urls_.empty());

    const auto second = ShowBox();
    ASSERT_FALSE(second.IsNil());
    // Closing ended the first instance, so the menu makes a fresh box.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->Visible());
}

TEST_F(AboutBox, ThePointerOverTheAddressIsTheFingerPointer)
{
    const auto box = ShowBox();
    ASSERT_FALSE(box.IsNil());
    // The enter event arrives at the label's centre.
    Enter(ControlWidget(box, "StaticText2"));
    const auto address = rb::RuntimeWindowControlByName(box, "StaticText2").Cast<rb::StaticText>();
    EXPECT_EQ(address->MouseCursor(), rb::System::Cursors().FingerPointer);
}

} // namespace
