// A static text draws its glyphs whole inside its box and keeps them clear of
// the other controls that stand within that box, making its font smaller
// where its own size does not fit; the box keeps its place and size.
#include "WindowFixture.h"

#include "rb/GroupBox.h"
#include "rb/PushButton.h"
#include "rb/StaticText.h"
#include "rb/testing/Labels.h"
#include "rb/testing/QtAccess.h"

#include <QFontInfo>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace {

using rb::testing::DrawnAlone;
using rb::testing::InkBounds;
using rb::testing::InkWithin;

std::string Placed(QRect place)
{
    return rb::PropertyList()
        .Integer("Left", place.x())
        .Integer("Top", place.y())
        .Integer("Width", place.width())
        .Integer("Height", place.height())
        .Bytes();
}

class LabelTest : public WindowFixture {};

// A bold text of 72 pixels in a label 64 high, as the board's score sign (but
// wide enough for this font's digits): the font's ascent and descent together
// are taller than the label.
class LargeFont : public LabelTest, public testing::WithParamInterface<double> {};

TEST_P(LargeFont, GlyphsStayWholeInALabelShorterThanTheFontsLineBox)
{
    rb::Ref<rb::StaticText> label;
    TestWindow::Build([&](TestWindow& w) {
        label = w.Add<rb::StaticText>("StaticText1",
                                      Placed({10, 10, 120, 64}) +
                                          rb::PropertyList().Boolean("Bold", true).Integer("TextAlign", 1).Bytes());
        label->TextSize(72);
    });
    ASSERT_GT(QFontMetricsF(rb::testing::WidgetOf(*label)->font()).height(), 64);
    for (const char* text : {"0", "8", "42"}) {
        SCOPED_TRACE(text);
        label->Text(text);
        const QImage drawn = DrawnAlone(*label, GetParam());
        ASSERT_FALSE(InkBounds(drawn).isEmpty());
        EXPECT_EQ(rb::testing::InkAtEdges(drawn), std::vector<std::string>()) << "cut there";
        EXPECT_EQ(rb::testing::DrawnPixelSize(*label), 72) << "the glyphs fit at the font's own size";
    }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelsAUnit, LargeFont, testing::Values(1.0, 2.0));

// A two-line label 200 x 50 at 10, 10 in a 20-pixel font, and a button near it.
TEST_F(LabelTest, TextKeepsClearOfAControlStandingWithinItsBox)
{
    struct Neighbour {
        const char* what;
        QRect button;
        bool visible;
        bool inGroupBox; // the label within a group box that holds it
        bool smaller;    // the text is drawn smaller than its own size
    };
    const QRect overSecondLine(100, 38, 80, 20);
    const Neighbour neighbours[] = {
        {"a button over the second line's end", overSecondLine, true, false, true},
        {"a button beside the box", {215, 38, 80, 20}, true, false, false},
        {"a hidden button over the second line's end", overSecondLine, false, false, false},
        {"in a group box, a button over the second line's end", overSecondLine, true, true, true},
    };
    const QRect box(10, 10, 200, 50);
    const std::string text = "Sort the food\rinto boxes";
    for (const Neighbour& neighbour : neighbours) {
        SCOPED_TRACE(neighbour.what);
        rb::Ref<rb::StaticText> label;
        TestWindow::Build([&](TestWindow& w) {
            if (neighbour.inGroupBox) {
                w.Add<rb::GroupBox>("GroupBox1", Placed({0, 0, 300, 100}));
            }
            label = w.Add<rb::StaticText>(
                "StaticText1",
                Placed(box) + rb::PropertyList().String("Text", text).Boolean("Multiline", true).Bytes());
            label->TextSize(20);
            w.Add<rb::PushButton>(
                "PushButton1",
                Placed(neighbour.button) +
                    rb::PropertyList().String("Caption", "OK").Boolean("Visible", neighbour.visible).Bytes());
        });
        ProcessEvents();
        EXPECT_EQ(rb::testing::WidgetOf(*label)->geometry(), box) << "the label keeps its designed place";
        EXPECT_EQ(rb::testing::DrawnWords(*label), rb::testing::TextWords(*label)) << "every word is drawn";
        const int own = QFontInfo(rb::testing::WidgetOf(*label)->font()).pixelSize();
        EXPECT_EQ(rb::testing::DrawnPixelSize(*label) < own, neighbour.smaller) << own;
        const QImage drawn = DrawnAlone(*label, 1.0);
        ASSERT_FALSE(InkBounds(drawn).isEmpty());
        // In the label's pixels, with two pixels around it that the ink leaves clear.
        if (neighbour.visible) {
            EXPECT_EQ(InkWithin(drawn, neighbour.button.translated(-box.topLeft()).adjusted(-2, -2, 2, 2)), 0);
        }
    }
}

// Too long a text for its box at any size: drawn at its own size, cut, as
// before the fitting was tried.
TEST_F(LabelTest, TextThatFitsAtNoSizeKeepsItsOwn)
{
    rb::Ref<rb::StaticText> label;
    TestWindow::Build([&](TestWindow& w) {
        label = w.Add<rb::StaticText>("StaticText1",
                                      Placed({10, 10, 60, 30}) +
                                          rb::PropertyList().String("Text", "Sort every food item now").Bytes());
        label->TextSize(20);
    });
    EXPECT_EQ(rb::testing::DrawnPixelSize(*label), 20);
}

} // namespace
