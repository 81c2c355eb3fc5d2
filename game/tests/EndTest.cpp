/*
 * Checks the end of a game: the end window, built from the main window's score text and its
 * howmany and c counters, and the quit confirmation that closing the main window or a quit button
 * brings up. EndAt sets those three values before endwindow::Instance, because the window reads
 * them when it is first built. Confirmation and Live only look for a live window and never build
 * one. Each test starts a game and plays through PlayFixture's helpers. It then checks texts, the
 * sounds heard through play::SoundLog, sizes, and the main window's shutdown flag, which decides
 * whether a close goes through.
 */
#include "BoardPaint.h"
#include "PlayDriver.h"
#include "PlayFixture.h"

#include "Module1.h"
#include "PictureItems.h"
#include "endwindow.h"
#include "quitwindow.h"

#include "rb/PushButton.h"
#include "rb/StaticText.h"
#include "rb/testing/QtAccess.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using Sounds = std::vector<std::string>;

class End : public PlayFixture {
protected:
    // The end of a game with that score of that many items.
    static rb::Ref<endwindow> EndAt(const std::string& score, std::int32_t howmany)
    {
        Main()->StaticText1()->Text(score);
        Main()->howmany = howmany;
        // Setting c equal to howmany leaves no item to sort, so a confirmation raised from this
        // state shows no count line.
        Main()->c = howmany;
        return endwindow::Instance();
    }

    static rb::Ref<quitwindow> Confirmation() { return Live("quitwindow").Cast<quitwindow>(); }

    // The main window's close box.
    static void CloseMainWindow()
    {
        // Closing the frame widget takes the same path as the close box. The events are then
        // processed, so the confirmation is up before the test looks for it.
        rb::testing::FrameWidgetOf(*Main())->close();
        ProcessEvents();
    }
};

TEST_F(End, TheScoreTextTellsTheScoreOutOfTheItemsOnItsSecondLine)
{
    StartGame();
    const auto window = EndAt("7", 10);
    // The \r breaks the text before the score, so "7 out of 10!" stands on the second line.
    EXPECT_EQ(ControlOf<rb::StaticText>(window, "StaticText1")->Text(), "You got a score of \r7 out of 10!");
}

TEST_F(End, ApplausePlaysUnlessTheThresholdIsAboveTheShareOfRightAnswers)
{
    struct Ending {
        double ratio;
        const char* score;
        std::int32_t howmany;
        bool applause;
    };
    const double seventy = 70 * 0.01; // as the preferences store 70 %: 0.7000000000000001
    // clang-format off
    const Ending endings[] = {
        {seventy, "7", 10, false}, {seventy, "8", 10, true}, {seventy, "14", 20, false},
        {seventy, "21", 30, false}, {0.0, "0", 10, true},    {0.0, "4", 10, true},
        {0.0, "10", 10, true},      {0.0, "0", 0, true},     {seventy, "0", 0, true},
    };
    // clang-format on
    StartGame();
    play::SoundLog sounds;
    // 7 of 10 is 0.7, just below the stored 0.7000000000000001, so there is no applause; 14 of 20
    // and 21 of 30 also give 0.7. 8 of 10 is above the threshold and applauds. At threshold 0
    // every score applauds, and 0 of 0 applauds at either threshold.
    for (const auto& ending : endings) {
        SCOPED_TRACE(std::to_string(ending.ratio) + ": " + ending.score + " of " + std::to_string(ending.howmany));
        Module1::ratio = ending.ratio;
        // Close takes the window down, so the next EndAt finds no live one and the next case
        // computes and plays again.
        EndAt(ending.score, ending.howmany)->Close();
        EXPECT_EQ(sounds.Take(), ending.applause ? Sounds{"children.wav@100"} : Sounds{});
    }
    // Puts back the threshold 0 that PlayFixture's preferences give.
    Module1::ratio = 0.0;
}

TEST_F(End, ShowingTheLiveEndWindowAgainComputesNothingAgain)
{
    StartGame();
    play::SoundLog sounds;
    const auto window = EndAt("3", 5);
    EXPECT_EQ(sounds.Take(), Sounds{"children.wav@100"});
    // The score changes only after the window is built, so a second Show that recomputed would
    // show 4 or play again.
    Main()->StaticText1()->Text("4");
    endwindow::Instance()->Show();
    EXPECT_EQ(endwindow::Instance(), window);
    EXPECT_EQ(ControlOf<rb::StaticText>(window, "StaticText1")->Text(), "You got a score of \r3 out of 5!");
    EXPECT_TRUE(sounds.Take().empty());
}

TEST_F(End, TheIconIsDrawnThroughItsMask)
{
    StartGame();
    // 58 by 100 at depth 32, the same area that Differences compares below.
    auto painted = rb::New<rb::Picture>(58, 100, 32);
    EndAt("1", 1)->Canvas1_Paint(painted->Graphics());
    auto expected = rb::New<rb::Picture>(58, 100, 32);
    expected->Graphics()->DrawPicture(NubrelloIcon(), 0, 0);
    EXPECT_TRUE(Differences(painted, expected, {0, 0, 58, 100}).Empty());
    // The paint also differs from a blank picture, so the first match is not two empty canvases
    // agreeing.
    EXPECT_FALSE(Differences(painted, rb::New<rb::Picture>(58, 100, 32), {0, 0, 58, 100}).Empty());
}

TEST_F(End, NewGameResetsDealsAndAsksAgainThenCloses)
{
    // Dealt b2, v3 and f4 at the start, then f2, v4 and b14.
    play::FixedRandom random({6, 2, 3, 4, 1, 2, 4, 14});
    StartGame();
    Answer("3");
    Module1::s->Remove(0); // a served key, gone from the deck
    const auto window = EndAt("2", 3);

    // PushButton2 is the end window's new game.
    ClickButton(window, "PushButton2");

    EXPECT_EQ(Main()->StaticText1()->Text(), "0");
    EXPECT_EQ(Main()->c, 0);
    EXPECT_EQ(Main()->howmany, 3); // until the sheet's OK
    // Ubound 41 means 42 keys, the count a fresh start has, so the removed key is back in the
    // deck.
    EXPECT_EQ(Module1::s->Ubound(), 41);
    EXPECT_EQ(Module1::s->IndexOf("f1"), 0);
    EXPECT_EQ(Box(0)->tempic, apricot());
    EXPECT_EQ(Box(1)->tempic, cabbage());
    EXPECT_EQ(Box(2)->tempic, frenchroll());
    // ASSERT, because Answer below types into this sheet.
    ASSERT_FALSE(Sheet().IsNil());
    EXPECT_TRUE(Live("endwindow").IsNil());
    Answer("4");
    EXPECT_EQ(Main()->howmany, 4);
}

TEST_F(End, TheConfirmationCountsTheItemsLeftAndGrowsForTheLine)
{
    struct Left {
        std::int32_t howmany;
        std::int32_t c;
        const char* line; // nullptr: no line
        std::int32_t height;
    };
    // 8 chosen and 3 served leaves 5, plural. 7 served leaves 1, singular. With none left the line
    // is hidden and the window stays 80 high instead of 100.
    const Left cases[] = {
        {8, 3, "You have 5 food items left to sort.", 100},
        {8, 7, "You have 1 food item left to sort.", 100},
        {8, 8, nullptr, 80},
        {0, 0, nullptr, 80},
    };
    StartGame();
    for (const auto& left : cases) {
        SCOPED_TRACE(std::to_string(left.howmany) + " chosen, " + std::to_string(left.c) + " served");
        Main()->howmany = left.howmany;
        Main()->c = left.c;
        CloseMainWindow();
        const auto confirmation = Confirmation();
        ASSERT_FALSE(confirmation.IsNil());
        EXPECT_FALSE(Main()->shutdown);
        EXPECT_TRUE(confirmation->Visible());
        EXPECT_TRUE(Main()->Visible());
        EXPECT_EQ(ControlOf<rb::StaticText>(confirmation, "StaticText1")->Text(), "Are you sure you want to quit?");
        const auto line = ControlOf<rb::StaticText>(confirmation, "StaticText2");
        EXPECT_EQ(line->Visible(), left.line != nullptr);
        if (left.line != nullptr) {
            EXPECT_EQ(line->Text(), left.line);
        }
        EXPECT_EQ(confirmation->Height(), left.height);
        // Both buttons sit 40 above the bottom edge, so they move with the height: top 60 at 100,
        // top 40 at 80.
        for (const char* button : {"PushButton1", "PushButton2"})
            EXPECT_EQ(ControlOf<rb::RectControl>(confirmation, button)->Top(), left.height - 40) << button;
        const auto quit = ControlOf<rb::PushButton>(confirmation, "PushButton1");
        const auto cancel = ControlOf<rb::PushButton>(confirmation, "PushButton2");
        EXPECT_TRUE(quit->Default() && !quit->Cancel());
        EXPECT_TRUE(cancel->Cancel() && !cancel->Default());
        const QWidget* frame = rb::testing::FrameWidgetOf(*confirmation);
        EXPECT_TRUE(frame->isWindow());
        EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint)); // no close box
        EXPECT_EQ(frame->minimumSize(), frame->maximumSize());                  // nor a resizable frame
        // Cancel closes this confirmation, so the next round's close has to build another.
        ClickButton(confirmation, "PushButton2");
        EXPECT_TRUE(Confirmation().IsNil());
    }
}

TEST_F(End, CancelThenANewCloseBuildsAFreshConfirmation)
{
    StartGame();
    Main()->howmany = 6;
    Main()->c = 1;
    CloseMainWindow();
    const auto first = Confirmation();
    CloseMainWindow(); // asked again while it is up: the same one
    EXPECT_EQ(Confirmation(), first);
    ClickButton(first, "PushButton2");
    EXPECT_TRUE(Confirmation().IsNil());
    EXPECT_FALSE(Main()->shutdown);

    Main()->c = 2;
    CloseMainWindow();
    ASSERT_FALSE(Confirmation().IsNil());
    // After the cancel, a new confirmation is built that reads c afresh: 6 chosen less 2 served
    // gives 4.
    EXPECT_NE(Confirmation(), first);
    EXPECT_EQ(ControlOf<rb::StaticText>(Confirmation(), "StaticText2")->Text(), "You have 4 food items left to sort.");
}

TEST_F(End, QuitConfirmsAndTheProgramEndsWithStatus0)
{
    StartGame();
    const auto main = Main();
    CloseMainWindow();
    // A 0 delay queues the click, so it runs inside the loop that exec starts below.
    QTimer::singleShot(0, [] { ClickButton(Confirmation(), "PushButton1"); });
    QTimer guard; // the quit never came
    // If the quit never comes, the loop ends with 99 after 5 seconds, so the check fails instead
    // of hanging.
    guard.callOnTimeout([] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(main->shutdown);
    EXPECT_TRUE(Live("Window1").IsNil());
    EXPECT_TRUE(Confirmation().IsNil());
}

TEST_F(End, TheEndWindowsQuitMeetsTheConfirmationWithoutConfirming)
{
    StartGame();
    const auto window = EndAt("5", 5);
    // The window is shown and events processed, so its button widget is up to take the click.
    window->Show();
    ProcessEvents();
    ClickButton(window, "PushButton1");
    EXPECT_FALSE(Main()->shutdown);
    EXPECT_FALSE(Live("Window1").IsNil());
    ASSERT_FALSE(Confirmation().IsNil());
    // 5 of 5 served leaves nothing, so the count line stays hidden and the height stays at 80.
    EXPECT_FALSE(ControlOf<rb::StaticText>(Confirmation(), "StaticText2")->Visible());
    EXPECT_EQ(Confirmation()->Height(), 80);
}

TEST_F(End, TheCloseIsRefusedUntilQuitIsConfirmedWhateverTheFrameworkPasses)
{
    StartGame();
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "application quit" : "window close");
        // With shutdown false, the close is refused (true) and a confirmation opens, whichever
        // value the framework passes. With it true, the close passes and no confirmation opens.
        Main()->shutdown = false;
        EXPECT_TRUE(Main()->Event_CancelClose(quitting));
        EXPECT_FALSE(Confirmation().IsNil());
        Confirmation()->Close();
        Main()->shutdown = true;
        EXPECT_FALSE(Main()->Event_CancelClose(quitting));
        EXPECT_TRUE(Confirmation().IsNil());
    }
    // Leaves the flag false, as each round began.
    Main()->shutdown = false;
}

} // namespace
