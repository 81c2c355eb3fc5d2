// What the player reads: the score sign's digits whole, and every text of the
// welcome sheet, the editor, the end window, the quit confirmation and the
// about box whole and clear of the other controls, at the scales each shows
// at: the sheet with the board (down to 0.625, a 1024 x 600 screen under a
// desktop's panel), the windows of their own at full size.
#include "PlayDriver.h"
#include "PlayFixture.h"

#include "endwindow.h"

#include "rb/CheckBox.h"
#include "rb/StaticText.h"
#include "rb/testing/Labels.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"

#include <QCheckBox>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using rb::testing::DrawnAlone;
using rb::testing::InkBounds;

// A control's place in its window's content, in pixels.
QRect PlaceOf(const rb::Window& window, const rb::RectControl& control)
{
    const QWidget* widget = rb::testing::WidgetOf(control);
    return {widget->mapTo(rb::testing::WidgetOf(window), QPoint()), widget->size()};
}

// Two pixels around every other control standing within the label left
// clear of its ink (nearer, it looks touching), every word of it drawn, and
// each line's ink within the label.
void ExpectWholeAndClear(const rb::Window& window, const rb::StaticText& label)
{
    const QRect place = PlaceOf(window, label);
    const QImage image = DrawnAlone(label, 1.0);
    for (const auto& control : window.Controls()) {
        const auto* other = dynamic_cast<const rb::RectControl*>(control.Get());
        if (other == nullptr || other == &label || !other->Visible())
            continue;
        const QRect within = PlaceOf(window, *other);
        if (within.intersects(place) && !within.contains(place)) {
            EXPECT_EQ(rb::testing::InkWithin(image, within.translated(-place.topLeft()).adjusted(-2, -2, 2, 2)), 0)
                << "the text touches " << other->Name();
        }
    }
    const QRectF box(QPointF(), place.size());
    for (const auto& line : rb::testing::DrawnLines(label)) {
        if (!line.ink.isEmpty()) {
            EXPECT_TRUE(box.contains(line.ink)) << "'" << line.text << "' is cut by the label's edge";
        }
    }
    EXPECT_EQ(rb::testing::DrawnWords(label), rb::testing::TextWords(label));
}

void ExpectTextsFit(const rb::Window& window)
{
    for (const auto& control : window.Controls()) {
        SCOPED_TRACE(control->Name());
        if (const auto* label = dynamic_cast<const rb::StaticText*>(control.Get()); label && label->Visible()) {
            ExpectWholeAndClear(window, *label);
        } else if (const auto* check = dynamic_cast<const rb::CheckBox*>(control.Get())) {
            const QWidget* widget = rb::testing::WidgetOf(*check);
            EXPECT_LE(widget->sizeHint().width(), widget->width()) << "the caption is cut";
        }
    }
}

enum class Dialog { WelcomeSheet, Editor, AboutBox, EndWindow, QuitConfirmation };

class TextFit : public PlayFixture {
protected:
    void TearDown() override
    {
        PlayFixture::TearDown();
        rb::testing::SetScreenScale(1.0);
    }

    // The window up as a player brings it up; the sheet with the most the
    // number box takes, the end window and the count line with two digits.
    static rb::Ref<rb::Window> Show(Dialog dialog)
    {
        switch (dialog) {
        case Dialog::WelcomeSheet:
            play::Type(*Sheet()->TextArea1(), "42");
            return Sheet();
        case Dialog::Editor:
            return Chosen("EditPreferences", "preferencewindow");
        case Dialog::AboutBox:
            return Chosen("EditAboutNubrello", "aboutbox");
        case Dialog::EndWindow:
            Main()->StaticText1()->Text("42");
            Main()->howmany = 42;
            Main()->c = 42;
            return endwindow::Instance();
        case Dialog::QuitConfirmation:
            Main()->howmany = 42;
            Main()->c = 3;
            rb::testing::FrameWidgetOf(*Main())->close();
            ProcessEvents();
            return Live("quitwindow");
        }
        return {};
    }

private:
    static rb::Ref<rb::Window> Chosen(const char* item, const std::string& className)
    {
        play::Choose(*Main(), "EditMenu", item);
        ProcessEvents();
        return Live(className);
    }
};

TEST_F(TextFit, TheScoreSignShowsItsDigitsWhole)
{
    StartGame();
    const auto sign = Main()->StaticText1();
    for (const double ratio : {1.0, 2.0}) {
        for (const char* score : {"0", "8", "42"}) {
            SCOPED_TRACE(std::string(score) + " at " + std::to_string(ratio) + " device pixels a unit");
            sign->Text(score);
            const QImage drawn = DrawnAlone(*sign, ratio);
            ASSERT_FALSE(InkBounds(drawn).isEmpty());
            EXPECT_EQ(rb::testing::InkAtEdges(drawn), std::vector<std::string>()) << "cut there";
        }
    }
}

// The sign's font has no bold face: its bold is made by widening the strokes,
// which Qt leaves out at the sign's full size (72 pixels) and keeps below 64.
TEST_F(TextFit, TheScoreSignIsBoldAtFullSizeAsWhenScaled)
{
    StartGame();
    const auto sign = Main()->StaticText1();
    sign->Text("0");
    const QRect whole(0, 0, sign->Width(), sign->Height());
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(std::to_string(ratio) + " device pixels a unit");
        const int bold = rb::testing::InkWithin(DrawnAlone(*sign, ratio), whole);
        sign->Bold(false);
        const int regular = rb::testing::InkWithin(DrawnAlone(*sign, ratio), whole);
        sign->Bold(true);
        EXPECT_GT(bold, regular * 1.4) << "the digit drawn as thin as a regular one";
    }
}

struct Shown {
    const char* name;
    Dialog dialog;
    double scale;
};

class TextsOfAWindow : public TextFit, public testing::WithParamInterface<Shown> {};

TEST_P(TextsOfAWindow, AreWholeAndTouchNoOtherControl)
{
    rb::testing::SetScreenScale(GetParam().scale);
    StartGame();
    const rb::Ref<rb::Window> window = Show(GetParam().dialog);
    ASSERT_FALSE(window.IsNil());
    ProcessEvents();
    ExpectTextsFit(*window);
}

INSTANTIATE_TEST_SUITE_P(Windows, TextsOfAWindow,
                         testing::Values(Shown{"WelcomeSheetAtScale1", Dialog::WelcomeSheet, 1.0},
                                         Shown{"WelcomeSheetAtScale0875", Dialog::WelcomeSheet, 0.875},
                                         Shown{"WelcomeSheetAtScale0625", Dialog::WelcomeSheet, 0.625},
                                         Shown{"Editor", Dialog::Editor, 1.0}, Shown{"AboutBox", Dialog::AboutBox, 1.0},
                                         Shown{"EndWindow", Dialog::EndWindow, 1.0},
                                         Shown{"QuitConfirmation", Dialog::QuitConfirmation, 1.0}),
                         [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

} // namespace
