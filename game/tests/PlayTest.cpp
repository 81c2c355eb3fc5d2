/*
 * Drives the sorting game through its windows with gtest. A number is answered in the welcome
 * sheet. Items are served by clicking the basket on the board and judged by dropping them onto one
 * of three group boxes. Each test calls StartGame and then reads the game's state back from the
 * main window, Module1's deck s, the keyed store d, the box pictures and a SoundLog of played
 * sounds written as name@volume. Parameterised suites repeat one scenario over scales, situations,
 * last drops and kinds of drop, and a SoundLog made after a test's setup hears only what follows
 * it.
 */
#include "BoardPaint.h"
#include "PlayDriver.h"
#include "PlayFixture.h"

#include "App.h"
#include "Module1.h"
#include "PictureItems.h"

#include "rb/Graphics.h"
#include "rb/RectControl.h"
#include "rb/StaticText.h"
#include "rb/System.h"
#include "rb/Window.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sounds = std::vector<std::string>;

// Inside the area the release test accepts, 441 to 564 across and 581 to 704 down, so a click here
// serves whenever an item may be served.
const QPoint kInBasket{500, 640};
// The exact text the refusal message must show; the OK test compares the open messages with it.
const std::string kRefused = "Please choose a number between 1 and 42.";

class Play : public PlayFixture {
protected:
    // The end window counts as up while a live window of that class exists.
    static bool EndWindowIsUp() { return !Live("endwindow").IsNil(); }

    // The box of the group, or the next one along for a wrong answer.
    static std::int32_t BoxFor(const std::string& key, bool right)
    {
        // Finds the box whose one-letter name is the key's first character; a wrong answer takes
        // the next box round, so with boxes f, v, b the key "b12" gives 2 when right and (2 + 1) %
        // 3 = 0 when wrong.
        for (std::int32_t index = 0; index < 3; ++index)
            if (Box(index)->name == key.substr(0, 1))
                return right ? index : (index + 1) % 3;
        // Reached only when no box has the key's group.
        return -1;
    }
};

TEST_F(Play, AWholeGameOfFiveItemsJudgesEveryDropAndEndsAfterTheLast)
{
    // Held for the whole test, so the game's draws read from this list in turn.
    play::FixedRandom random({1, 4, 9, 12}); // fruit, vegetables, breads; samples f4, v9, b12
    // Made before the game starts, so it hears from the first sound on.
    play::SoundLog sounds;
    StartGame();
    // These three were dealt into the boxes and must never be served.
    const std::set<std::string> samples{"f4", "v9", "b12"};
    ASSERT_EQ(Box(0)->name + Box(1)->name + Box(2)->name, "fvb");
    // Five items to serve; the sheet must close once it takes the number.
    Answer("5");
    ASSERT_EQ(Main()->howmany, 5);
    ASSERT_TRUE(Sheet().IsNil());

    // The score after each drop runs 1, 1, 2, 3, 3.
    const bool rightAnswers[] = {true, false, true, true, false};
    std::set<std::string> served;
    int score = 0;
    for (const bool right : rightAnswers) {
        ClickBoard(kInBasket);
        ASSERT_FALSE(Main()->pix.IsNil());
        const std::string key = Main()->pix->name;
        SCOPED_TRACE(key + (right ? " right" : " wrong"));
        // Each served key is new, is no sample, and has already left the deck.
        EXPECT_EQ(samples.count(key), 0u);
        EXPECT_TRUE(served.insert(key).second);
        EXPECT_EQ(Module1::s->IndexOf(key), -1);
        // After a serve the game waits for a drop and holds the item in the basket.
        EXPECT_TRUE(Main()->waiting);
        EXPECT_TRUE(Main()->inbasket);
        // Take empties the log, so each check sees only the sounds since the last one.
        EXPECT_EQ(sounds.Take(), Sounds{"pop.wav@100"});

        // The box chosen decides right or wrong: the served item's own group box, or the next one
        // round for a wrong answer.
        const auto box = Box(BoxFor(key, right));
        // A wrong drop must leave this picture showing.
        const auto shownBefore = box->tempic;
        const auto item = Main()->pix->p;
        play::DropPicture(*box); // a red picture: the served item is judged, not what was dropped
        // Lets the drop's queued events run before the checks.
        ProcessEvents();

        EXPECT_TRUE(Main()->pix.IsNil());
        EXPECT_FALSE(Main()->waiting);
        EXPECT_FALSE(Main()->inbasket);
        score += right ? 1 : 0;
        // A right drop shows the served item's picture in its box; a wrong one leaves the box as
        // it was.
        EXPECT_EQ(box->tempic, right ? item : shownBefore);
        // The score label shows the running count of right drops.
        EXPECT_EQ(Main()->StaticText1()->Text(), std::to_string(score));
        Sounds heard{right ? "Bell2.wav@100" : "buzz.wav@100"};
        // The fifth drop ends the game, so the music and the applause follow the bell or buzz.
        if (served.size() == 5)
            heard.insert(heard.end(), {"MorningRain.mp3@50", "children.wav@100"}); // threshold 0: applause
        EXPECT_EQ(sounds.Take(), heard);
        // The end window appears on the fifth drop and not before.
        EXPECT_EQ(EndWindowIsUp(), served.size() == 5);
    }
    // The deck starts with 45 keys less the 3 samples, 42 entries with last index 41; five serves
    // leave last index 36.
    EXPECT_EQ(Module1::s->Ubound(), 41 - 5);

    // Once c has reached howmany, a click on the basket serves nothing and plays nothing.
    ClickBoard(kInBasket);
    EXPECT_TRUE(Main()->pix.IsNil());
    EXPECT_EQ(Main()->c, 5);
    EXPECT_TRUE(sounds.Take().empty());
}

// Also on a screen too small for the board, where the whole program is
// scaled down: the release at the screen pixel that shows a point reaches
// the game as that point. (A screen has fewer pixels than the board has
// units; at 0.875 each of the edges below has a pixel of its own.)
class PlayOnScreen : public Play, public testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        // Set before the fixture's set-up, so the game's windows are built at this scale.
        rb::testing::SetScreenScale(GetParam());
        Play::SetUp();
    }

    void TearDown() override
    {
        // Restored only after the fixture is torn down, so later tests start at full size.
        Play::TearDown();
        rb::testing::SetScreenScale(1.0);
    }
};

TEST_P(PlayOnScreen, OnlyAReleaseStrictlyInsideTheBasketAreaServes)
{
    struct Release {
        QPoint at;
        bool serves;
    };
    // clang-format off
    const Release releases[] = {
        {{440, 640}, false}, {{441, 640}, true}, {{564, 640}, true}, {{565, 640}, false},
        {{500, 580}, false}, {{500, 581}, true}, {{500, 704}, true}, {{500, 705}, false},
    };
    // clang-format on
    StartGame();
    // Forty-two items leave one to serve at each of the eight releases.
    Answer("42");
    for (const auto& release : releases) {
        SCOPED_TRACE(std::to_string(release.at.x()) + ", " + std::to_string(release.at.y()));
        // Clears any served item, so a waiting one cannot keep the next release from serving.
        ClearServedItem();
        const std::int32_t served = Main()->c;
        ClickBoard(release.at);
        EXPECT_EQ(Main()->pix.IsNil(), !release.serves);
        // c counts served items and rises by one only on a serving release.
        EXPECT_EQ(Main()->c, served + (release.serves ? 1 : 0));
        // The game sees the release in design units at either scale.
        EXPECT_EQ(QPoint(Main()->MouseX(), Main()->MouseY()), release.at);
    }
}

// Full size, and the scale of a screen too small for the board.
INSTANTIATE_TEST_SUITE_P(Scales, PlayOnScreen, testing::Values(1.0, 0.875));

enum class Situation { ItemWaiting, AllServed, NotAnswered };

class PlayWithNothingToServe : public Play, public testing::WithParamInterface<std::pair<const char*, Situation>> {};

TEST_P(PlayWithNothingToServe, TheBasketServesNothingWhileAnItemWaitsOrNoneIsLeftToServe)
{
    const auto& [what, situation] = GetParam();
    SCOPED_TRACE(what);
    StartGame();
    // Closed unanswered, the sheet leaves howmany at 0, so nothing may be served.
    if (situation == Situation::NotAnswered) {
        Sheet()->Close(); // out of the way, unanswered
        ProcessEvents();
    } else {
        // Answering 1, serving and clearing leaves c equal to howmany; answering 3 and serving one
        // leaves that item waiting.
        Answer(situation == Situation::AllServed ? "1" : "3");
        ClickBoard(kInBasket);
        if (situation == Situation::AllServed)
            ClearServedItem();
    }
    // Snapshot taken after the setup, so the click below is compared with it alone.
    const auto item = Main()->pix;
    const std::int32_t served = Main()->c;
    const std::int32_t deck = Module1::s->Ubound();
    // Made after the setup, so it hears only the click below.
    play::SoundLog sounds;

    ClickBoard(kInBasket);

    EXPECT_EQ(Main()->pix, item);
    EXPECT_EQ(Main()->c, served);
    EXPECT_EQ(Module1::s->Ubound(), deck);
    EXPECT_TRUE(sounds.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(Situations, PlayWithNothingToServe,
                         testing::Values(std::pair{"an item waits", Situation::ItemWaiting},
                                         std::pair{"c equals howmany", Situation::AllServed},
                                         std::pair{"howmany is 0", Situation::NotAnswered}));

// The drop of the last item, right or wrong: the bell or the buzz, then the
// music at volume 50 unless the preferences switched it off, then the end
// window with its applause (threshold 0).
struct LastDrop {
    // heard lists the expected sounds in the order they play.
    const char* what;
    bool right;
    bool quiet;
    std::vector<std::string> heard;
};

// Names the parameter by its description in gtest's output.
void PrintTo(const LastDrop& drop, std::ostream* out)
{
    *out << drop.what;
}

class PlayToTheEnd : public Play, public testing::WithParamInterface<LastDrop> {};

TEST_P(PlayToTheEnd, TheLastDropPlaysTheMusicUnlessQuietThenShowsTheEndWindow)
{
    const LastDrop& drop = GetParam();
    SCOPED_TRACE(drop.what);
    // Written before StartGame so the app reads them at start-up; the assert below checks that
    // quiet was read.
    WritePreferences(0.0, true, drop.quiet);
    StartGame();
    ASSERT_EQ(App::Instance()->quiet, drop.quiet);
    // A single item makes the first drop the last.
    Answer("1");
    ClickBoard(kInBasket);
    ASSERT_FALSE(Main()->pix.IsNil());
    const auto box = Box(BoxFor(Main()->pix->name, drop.right));
    // Made just before the drop, so only the drop's sounds are heard.
    play::SoundLog sounds;

    play::DropPicture(*box);
    ProcessEvents();

    EXPECT_EQ(sounds.Take(), drop.heard);
    EXPECT_TRUE(EndWindowIsUp());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PlayToTheEnd,
    testing::Values(
        LastDrop{"right, music on", true, false, {"Bell2.wav@100", "MorningRain.mp3@50", "children.wav@100"}},
        LastDrop{"wrong, music on", false, false, {"buzz.wav@100", "MorningRain.mp3@50", "children.wav@100"}},
        LastDrop{"right, quiet", true, true, {"Bell2.wav@100", "children.wav@100"}},
        LastDrop{"wrong, quiet", false, true, {"buzz.wav@100", "children.wav@100"}}));

// What the board's widget is asked to paint while it lives.
class PaintSpy : public QObject {
public:
    // Installs itself as the widget's filter for its whole life, so only paints while it lives are
    // counted.
    explicit PaintSpy(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    // Removes the filter, so the widget stops calling this object once it is gone.
    ~PaintSpy() override { widget_->removeEventFilter(this); }
    // Each spy is installed once and removed once, so copies are barred.
    PaintSpy(const PaintSpy&) = delete;
    PaintSpy& operator=(const PaintSpy&) = delete;
    const QRegion& Painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Each paint's region joins the union, so repeated paints of one area count once.
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        // Never consumes the event, so the widget still paints.
        return false;
    }

private:
    QWidget* widget_;
    QRegion painted_;
};

// The region's rectangles as left, top, width x height.
std::string Described(const QRegion& region)
{
    std::string text;
    for (const QRect& r : region)
        text += " (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
                std::to_string(r.height()) + ")";
    // An empty region reads " nothing" in the failure messages.
    return text.empty() ? " nothing" : text;
}

// A serve repaints the strip from x 336 to x 583 below the item's top, and
// beyond it only what drawing the item at once needs.
TEST_F(Play, AServeRepaintsTheBoardStripBelowTheItem)
{
    struct Served {
        std::int32_t width;
        std::int32_t height;
        std::array<std::int32_t, 4> item; // left, top, width, height
    };
    // The item is centred on x 500 with its bottom at y 710: 120 wide gives left 500 - 60 = 440,
    // and 90 high gives top 710 - 90 = 620; 121 wide gives 439.5, and 300 by 200 gives 350 and
    // 510.
    const Served cases[] = {
        {120, 90, {440, 620, 120, 90}},
        {121, 90, {439, 620, 121, 90}},   // 439.5 converted
        {300, 200, {350, 510, 300, 200}}, // wider than the strip
    };
    StartGame();
    Answer("42");
    for (const auto& served : cases) {
        SCOPED_TRACE(std::to_string(served.width) + " x " + std::to_string(served.height));
        ClearServedItem();
        const auto picture = play::SolidPicture(served.width, served.height, Qt::blue);
        // Every deck entry gets the one picture, so whatever is served has this size.
        for (std::int32_t index = 0; index <= Module1::s->Ubound(); ++index)
            Module1::d->Value(Module1::s->Element(index), picture);
        // Made before the click, so it records only the serve's paints.
        PaintSpy spy(rb::testing::WidgetOf(*Main()->Canvas1()));
        ClickBoard(kInBasket);
        ASSERT_FALSE(Main()->pix.IsNil());
        const auto& pix = *Main()->pix;
        ASSERT_EQ((std::array{pix.left, pix.top, pix.width, pix.height}), served.item);

        const QRect item(pix.left, pix.top, pix.width, pix.height);
        // From x 336 to 583, and from the item's top down to y 800.
        const QRect strip(336, pix.top, 248, 800 - pix.top);
        // The whole strip must have been painted.
        EXPECT_TRUE((QRegion(strip) - spy.Painted()).isEmpty()) << "painted:" << Described(spy.Painted());
        // Nothing may be painted outside the strip and the item.
        EXPECT_TRUE((spy.Painted() - strip - item).isEmpty()) << "painted:" << Described(spy.Painted());
    }
}

TEST_F(Play, TheBoardTakesTheFingerPointerOverTheBasketAndKeepsIt)
{
    struct Moved {
        QPoint to;
        bool finger;
    };
    // clang-format off
    const Moved moves[] = {
        {{300, 300}, false}, {{440, 640}, false}, {{500, 705}, false}, {{441, 581}, true}, {{300, 300}, true},
    };
    // clang-format on
    StartGame();
    Answer("1");
    for (const auto& move : moves) {
        SCOPED_TRACE(std::to_string(move.to.x()) + ", " + std::to_string(move.to.y()));
        play::Move(*Main(), move.to);
        // Outside the area the board's cursor is null; once the pointer has been inside, the
        // finger stays, even back at 300, 300.
        const auto expected = move.finger ? rb::System::Cursors().FingerPointer : nullptr;
        EXPECT_EQ(Main()->Canvas1()->MouseCursor(), expected);
    }
}

TEST_F(Play, AnItemIsHitStrictlyInsideItsRectangleOnABoardPixelThatIsNotWhite)
{
    struct Point {
        QPoint at;
        QColor board;
        bool hits;
    };
    const QColor dark(10, 10, 10);
    // The item covers 400 to 600 across and 500 to 710 down, so only points strictly inside, such
    // as 401, 501 and 599, 709, hit; its edges never do. Of the last two colours only pure white
    // misses, and one step off white already hits.
    const Point points[] = {
        {{400, 600}, dark, false},
        {{600, 600}, dark, false},
        {{450, 500}, dark, false},
        {{401, 501}, dark, true},
        {{599, 709}, dark, true},
        {{500, 600}, QColor(255, 255, 255), false},
        {{500, 600}, QColor(254, 255, 255), true},
    };
    StartGame();
    auto item = rb::New<food>();
    item->left = 400;
    item->top = 500;
    item->width = 200;
    item->height = 210;
    for (const auto& point : points) {
        SCOPED_TRACE(std::to_string(point.at.x()) + ", " + std::to_string(point.at.y()) + " on " +
                     point.board.name().toStdString());
        // Paints the single board pixel under the point in the case's colour before asking within.
        Main()->Canvas1()->Graphics()->DrawPicture(play::SolidPicture(1, 1, point.board), point.at.x(), point.at.y());
        EXPECT_EQ(item->within(point.at.x(), point.at.y()), point.hits);
    }
}

TEST_F(Play, ABoxCentresItsPictureAndLowersOneNotAsHighAsItself)
{
    struct Shown {
        std::int32_t width;
        std::int32_t height;
        // The area of pixels that differ from a blank picture of the box's size.
        PixelBox area;
    };
    // Each picture is centred across the 300-wide box at (300 - 200) / 2 = 50; 239 high fills the
    // height, while 201 high is drawn from 34 down to 235 rather than centred at 19.
    const Shown cases[] = {
        {200, 239, {50, 0, 250, 239}},
        {200, 201, {50, 34, 250, 235}},
        {0, 0, {}}, // before the first deal: nothing drawn
    };
    StartGame();
    const auto box = Box(1);
    for (const auto& shown : cases) {
        SCOPED_TRACE(std::to_string(shown.width) + " x " + std::to_string(shown.height));
        box->tempic = shown.width == 0 ? nullptr : play::SolidPicture(shown.width, shown.height, Qt::blue);
        // A fresh blank picture of the box's size for each case.
        auto painted = rb::New<rb::Picture>(300, 239, 32);
        box->Event_Paint(painted->Graphics());
        EXPECT_EQ(Differences(painted, rb::New<rb::Picture>(300, 239, 32), {0, 0, 300, 239}), shown.area);
    }
    // A paint with no graphics must not throw.
    EXPECT_NO_THROW(box->Event_Paint(nullptr));
}

TEST_F(Play, TheDealGivesEachBoxItsGroupAndSampleAndTakesTheSamplesOutOfTheDeck)
{
    struct Deal {
        std::vector<std::int32_t> draws; // group order, then the three numbers
        std::array<const char*, 3> keys;
    };
    // clang-format off
    const Deal deals[] = {
        {{1, 2, 3, 4}, {"f2", "v3", "b4"}},
        {{2, 7, 7, 7}, {"b7", "f7", "v7"}},
        {{3, 1, 15, 9}, {"v1", "b15", "f9"}},
        {{4, 5, 6, 7}, {"f5", "b6", "v7"}},
        {{5, 12, 2, 11}, {"v12", "f2", "b11"}},
        {{6, 15, 1, 8}, {"b15", "v1", "f8"}},
    };
    // clang-format on
    StartGame();
    // The first draw picks one of six group orders, 1 to 6 giving fvb, bfv, vbf, fbv, vfb and bvf;
    // the next three are the numbers for the boxes in that order.
    for (const auto& deal : deals) {
        SCOPED_TRACE(std::string(deal.keys[0]) + " " + deal.keys[1] + " " + deal.keys[2]);
        // Rebuilds the deck and its pictures, so each deal starts from a full deck.
        Module1::dodict();
        // From here on, setitup's draws read the case's list.
        play::FixedRandom random(deal.draws);
        Main()->setitup();

        // The full deck in order, f1 to f15, v1 to v15, b1 to b15, less the three samples; the
        // deck must keep that order.
        std::vector<std::string> rest;
        for (const char* group : {"f", "v", "b"})
            for (int number = 1; number <= 15; ++number)
                rest.push_back(group + std::to_string(number));
        for (std::int32_t index = 0; index < 3; ++index) {
            const std::string key = deal.keys[static_cast<std::size_t>(index)];
            EXPECT_EQ(Box(index)->name, key.substr(0, 1));
            // Each box shows its sample's picture from the keyed store.
            EXPECT_EQ(Box(index)->tempic, Module1::d->Value(key).ObjectValue<rb::Picture>());
            std::erase(rest, key);
        }
        std::vector<std::string> deck;
        for (std::int32_t index = 0; index <= Module1::s->Ubound(); ++index)
            deck.push_back(Module1::s->Element(index));
        EXPECT_EQ(deck, rest);
    }
    // The last deal's samples are the catalogue's artichoke, pancakes and lime.
    Module1::dodict();
    // Repeats the deal 3, 1, 15, 9, which gives v1, b15 and f9.
    play::FixedRandom random({3, 1, 15, 9});
    Main()->setitup();
    EXPECT_EQ(Box(0)->tempic, artichoke());
    EXPECT_EQ(Box(1)->tempic, pancakes());
    EXPECT_EQ(Box(2)->tempic, lime());
}

// Every key pressed in the number box: the digits, backspace, Return and Enter
// pass, after a typed "4"; every other key is swallowed whole, so that neither
// the box, its caret, the focus nor the windows around it see it. A swallowed
// key meets a box with room for one more character after its "4", and a box
// of two lines with the caret at its start and at its end, where any key that
// types, moves the caret or deletes would show.
TEST_F(Play, TheNumberBoxTakesDigitsBackspaceReturnAndEnterOnly)
{
    struct Pressed {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool swallowed;
        std::string boxAfter; // of a key that passes; empty when OK took the number
        bool sheetCloses;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    // Backspace leaves "" because it deletes the typed "4"; Return and Enter close the sheet,
    // which takes 4.
    std::vector<Pressed> keys = {
        {"digit", Qt::Key_7, none, false, "47", false},
        {"zero", Qt::Key_0, none, false, "40", false},
        {"nine", Qt::Key_9, none, false, "49", false},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, false, "45", false},
        {"backspace", Qt::Key_Backspace, none, false, "", false},
        {"Return", Qt::Key_Return, none, false, "", true},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, false, "", true},
        {"letter", Qt::Key_A, none, true, "4", false},
        {"capital", Qt::Key_Z, shift, true, "4", false},
        {"minus", Qt::Key_Minus, none, true, "4", false},
        {"point", Qt::Key_Period, none, true, "4", false},
        {"slash, below the digits", Qt::Key_Slash, none, true, "4", false},
        {"colon, above the digits", Qt::Key_Colon, shift, true, "4", false},
        {"space", Qt::Key_Space, none, true, "4", false},
        {"Tab", Qt::Key_Tab, none, true, "4", false},
        {"Shift+Tab", Qt::Key_Backtab, shift, true, "4", false},
        {"Escape", Qt::Key_Escape, none, true, "4", false},
        {"forward delete", Qt::Key_Delete, none, true, "4", false},
        {"Insert", Qt::Key_Insert, none, true, "4", false},
        {"Shift+Insert", Qt::Key_Insert, shift, true, "4", false},
        {"left arrow", Qt::Key_Left, none, true, "4", false},
        {"right arrow", Qt::Key_Right, none, true, "4", false},
        {"up arrow", Qt::Key_Up, none, true, "4", false},
        {"down arrow", Qt::Key_Down, none, true, "4", false},
        {"Shift+left arrow", Qt::Key_Left, shift, true, "4", false},
        {"Home", Qt::Key_Home, none, true, "4", false},
        {"Shift+Home", Qt::Key_Home, shift, true, "4", false},
        {"End", Qt::Key_End, none, true, "4", false},
        {"Page Up", Qt::Key_PageUp, none, true, "4", false},
        {"Page Down", Qt::Key_PageDown, none, true, "4", false},
        {"menu key", Qt::Key_Menu, none, true, "4", false},
        {"Ctrl+Home", Qt::Key_Home, ctrl, true, "4", false},
        {"Ctrl+left arrow", Qt::Key_Left, ctrl, true, "4", false},
        {"Ctrl+Space", Qt::Key_Space, ctrl, true, "4", false},
        {"Ctrl+[", Qt::Key_BracketLeft, ctrl, true, "4", false},
        {"Ctrl+Backspace", Qt::Key_Backspace, ctrl, false, "", false}, // Chr(8): a backspace
    };
    // F1 to F12, all swallowed.
    for (int f = 1; f <= 12; ++f)
        keys.push_back({"function key", static_cast<Qt::Key>(Qt::Key_F1 + f - 1), none, true, "4", false});
    // Every Ctrl+letter that is no menu shortcut (Z, X, C, V, A and Q are); H
    // and M give Chr(8) and Chr(13), which pass: the box does nothing with them.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (std::string("ZXCVAQ").find(letter) == std::string::npos) {
            // Ctrl+H and Ctrl+M pass and leave the "4" unchanged.
            const bool passes = letter == 'H' || letter == 'M';
            keys.push_back(
                {"Ctrl+letter", static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), ctrl, !passes, "4", false});
        }

    struct Met {
        std::string text;
        int caretAt;
    };
    // A swallowed key meets three boxes: "4" with the caret at its end, and "4\r4" with the caret
    // at 0 and at 3.
    const std::vector<Met> swallowedIn = {{"4", 1}, {"4\r4", 0}, {"4\r4", 3}};
    // A passing key is tried only on "4" with the caret at its end, so boxAfter is that text after
    // the key.
    const std::vector<Met> passesIn = {{"4", 1}};

    StartGame();
    // A digit to paste, which a paste key let through would bring in.
    QApplication::clipboard()->setText("7");
    for (const auto& pressed : keys)
        for (const auto& [text, caretAt] : pressed.swallowed ? swallowedIn : passesIn) {
            SCOPED_TRACE(std::string(pressed.what) + " " +
                         QKeySequence(pressed.modifiers | pressed.key).toString().toStdString() + ", " +
                         std::to_string(text.size()) + " characters, caret at " + std::to_string(caretAt));
            // Return or Enter closed the sheet in an earlier round, so it is shown again.
            if (Sheet().IsNil())
                firstwindow::Instance()->ShowWithin(Main(), -1);
            const auto sheet = Sheet();
            const auto box = sheet->TextArea1();
            box->Text("");
            // Swallowed cases set the text directly, since typing the "\r" between the digits
            // would close the sheet; passing cases type it as a player would.
            if (pressed.swallowed)
                box->Text(text);
            else
                play::Type(*box, text);
            play::PlaceCaret(*box, caretAt);
            const std::string before = box->Text();
            const play::Caret caret = play::CaretOf(*box);
            // Counts presses that reach the sheet beyond the box.
            const play::KeySpy beyond(*sheet);
            play::Stroke(*box, pressed.key, pressed.modifiers);
            ProcessEvents();
            EXPECT_EQ(Sheet().IsNil(), pressed.sheetCloses);
            if (pressed.sheetCloses) {
                // The typed "4" was taken as the number.
                EXPECT_EQ(Main()->howmany, 4);
                continue;
            }
            // A swallowed key leaves the text as it was; a passing one must leave boxAfter.
            EXPECT_EQ(box->Text(), pressed.swallowed ? before : pressed.boxAfter);
            EXPECT_EQ(QApplication::focusWidget(), rb::testing::WidgetOf(*box)) << "the focus moved";
            if (pressed.swallowed) {
                EXPECT_EQ(play::CaretOf(*box), caret) << "the caret moved";
                EXPECT_EQ(beyond.Presses(), 0) << "the key went on past the box";
            }
            // No key may raise a message or the quit window.
            EXPECT_TRUE(play::OpenMessages().empty());
            EXPECT_TRUE(Live("quitwindow").IsNil());
        }
}

TEST_F(Play, ATypedThirdDigitDoesNotEnterTheBox)
{
    StartGame();
    play::Type(*Sheet()->TextArea1(), "123");
    // The box takes two digits at most, enough for 42.
    EXPECT_EQ(Sheet()->TextArea1()->Text(), "12");
}

TEST_F(Play, ThePromptShowsOnThreeLinesWithRoomForTheNumberBox)
{
    StartGame();
    const auto prompt = ControlOf<rb::StaticText>(Sheet(), "StaticText1");
    const auto* label = qobject_cast<const QLabel*>(rb::testing::WidgetOf(*prompt));
    ASSERT_NE(label, nullptr);
    // Asserted first, since the metrics below hold only for this font.
    ASSERT_EQ(QFontInfo(label->font()).family(), "Kidprint Regular");
    const QFontMetricsF metrics(label->font());
    // A line too wide for the label wraps, and the prompt runs under the box and the OK button.
    EXPECT_LT(label->heightForWidth(prompt->Width()), 4 * metrics.lineSpacing());
    const auto box = Sheet()->TextArea1();
    EXPECT_GE(prompt->Left() + metrics.horizontalAdvance("        "), box->Left() + box->Width());
}

TEST_F(Play, OkTakesANumberFrom1To42AndOtherwiseSaysSoAndKeepsTheText)
{
    struct Answered {
        const char* text;
        std::int32_t howmany; // 0: refused
    };
    // "07" reads as 7; "0", "00", "43", "99" and "" fall outside 1 to 42.
    const Answered answers[] = {{"1", 1}, {"42", 42}, {"07", 7}, {"0", 0}, {"00", 0}, {"43", 0}, {"99", 0}, {"", 0}};
    StartGame();
    for (const auto& answer : answers) {
        SCOPED_TRACE(std::string("\"") + answer.text + "\"");
        // Reset each round, so a refusal shows as 0 rather than the last accepted number.
        Main()->howmany = 0;
        if (Sheet().IsNil())
            firstwindow::Instance()->ShowWithin(Main(), -1);
        Sheet()->TextArea1()->Text(answer.text);
        PressOk();
        EXPECT_EQ(Main()->howmany, answer.howmany);
        if (answer.howmany != 0) {
            EXPECT_TRUE(Sheet().IsNil());
            EXPECT_TRUE(play::OpenMessages().empty());
            continue;
        }
        ASSERT_FALSE(Sheet().IsNil());
        // The refused text stays in the box for the player to correct.
        EXPECT_EQ(Sheet()->TextArea1()->Text(), answer.text);
        EXPECT_EQ(play::OpenMessages(), std::vector<std::string>{kRefused});
        // Closed so that the next round starts with no message open.
        play::CloseMessages();
    }
}

struct Dropped {
    const char* what;
    // Whether an item is served before the drop.
    bool served;
    // Whether a picture is dropped; otherwise text is.
    bool picture;
    bool gameOver; // c equals howmany
};

void PrintTo(const Dropped& drop, std::ostream* out)
{
    *out << drop.what;
}

class PlayADrop : public Play, public testing::WithParamInterface<Dropped> {};

TEST_P(PlayADrop, ADropJudgesNothingWithoutAPictureOrAServedItemButStillEndsAFinishedGame)
{
    const Dropped& drop = GetParam();
    SCOPED_TRACE(drop.what);
    StartGame();
    Answer("3");
    if (drop.served)
        ClickBoard(kInBasket);
    // Set after the serve, so c alone decides whether the game counts as over.
    Main()->c = drop.gameOver ? Main()->howmany : 1;
    const auto item = Main()->pix;
    const auto box = Box(0);
    const auto shown = box->tempic;
    play::SoundLog sounds;

    // A text drop judges nothing even with an item served, and a dropped picture has nothing to
    // judge when nothing is served.
    drop.picture ? play::DropPicture(*box) : play::DropText(*box);
    ProcessEvents();

    // The drop changes nothing: the item, its two flags, the box picture and the score of 0 all
    // stay.
    EXPECT_EQ(Main()->pix, item);
    EXPECT_EQ(Main()->waiting, drop.served);
    EXPECT_EQ(Main()->inbasket, drop.served);
    EXPECT_EQ(box->tempic, shown);
    EXPECT_EQ(Main()->StaticText1()->Text(), "0");
    const Sounds ending{"MorningRain.mp3@50", "children.wav@100"};
    // A finished game still ends at the drop, with the music, the applause and the end window.
    EXPECT_EQ(sounds.Take(), drop.gameOver ? ending : Sounds{});
    EXPECT_EQ(EndWindowIsUp(), drop.gameOver);
}

INSTANTIATE_TEST_SUITE_P(Drops, PlayADrop,
                         testing::Values(Dropped{"no picture, item served", true, false, false},
                                         Dropped{"no picture, item served, last item", true, false, true},
                                         Dropped{"picture, nothing served", false, true, false},
                                         Dropped{"picture, nothing served, game over", false, true, true}));

} // namespace
