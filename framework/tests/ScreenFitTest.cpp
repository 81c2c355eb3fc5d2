#include "rb/Runtime.h"
#include "rb/testing/ScreenScale.h"
#include "testsupport/QtApplication.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The main window: 1000 x 800 below a menu bar of 19.
constexpr QSizeF Board(1000, 819);
constexpr QSizeF Frame(16, 40);

std::string TestName(const char* screen)
{
    std::string name;
    for (const char* c = screen; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

struct ScreenCase {
    const char* screen;
    QSizeF available;
    double scale;
};

class ScreenFitScaleTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFitScaleTest, ShrinksOnlyWhereTheWindowDoesNotFit)
{
    const ScreenCase& row = GetParam();
    EXPECT_DOUBLE_EQ(rb::testing::ScreenFitScale({row.available, Board, Frame}), row.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitScaleTest,
    testing::Values(ScreenCase{"1600 x 1200", {1600, 1200}, 1.0}, ScreenCase{"1920 x 1080", {1920, 1080}, 1.0},
                    ScreenCase{"1280 x 1024", {1280, 1024}, 1.0},
                    // 1000 x 819 and its frame just fit
                    ScreenCase{"1016 x 859", {1016, 859}, 1.0}, ScreenCase{"1016 x 858", {1016, 858}, 0.975},
                    ScreenCase{"1366 x 768", {1366, 768}, 0.875}, ScreenCase{"1280 x 800", {1280, 800}, 0.925},
                    ScreenCase{"1280 x 720", {1280, 720}, 0.825}, ScreenCase{"1024 x 600", {1024, 600}, 0.675},
                    ScreenCase{"1366 x 768 less a panel of 32", {1366, 736}, 0.825},
                    // narrow: the width decides
                    ScreenCase{"900 x 1200", {900, 1200}, 0.875},
                    // 1366 x 768 at 150 %: Qt's units are not whole pixels
                    ScreenCase{"910.667 x 512", {910.667, 512}, 0.575}, ScreenCase{"320 x 240", {320, 240}, 0.25},
                    ScreenCase{"smaller than the frame", {10, 10}, 0.25}, ScreenCase{"no size", {0, 0}, 1.0}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return TestName(info.param.screen); });

// Every scale chosen is whole fortieths, so that the board's 1000 x 800
// lands on whole pixels, and lets the board with its frame fit.
TEST(ScreenFitScale, ScaleIsWholeFortieths)
{
    for (int height = 500; height < 900; ++height) {
        SCOPED_TRACE(height);
        const double scale = rb::testing::ScreenFitScale({QSizeF(1500, height), Board, Frame});
        EXPECT_NEAR(scale * 40.0, std::round(scale * 40.0), 1e-9);
        EXPECT_LE(scale * Board.height() + Frame.height(), height + 1e-9);
    }
}

// A screen of that area; a window of 1000 x 800 does not fit it, one of
// 500 x 300 does.
class FitToScreenTest : public testing::Test {
protected:
    static void SetUpTestSuite() { rbtest::StartQtApplication(); }

    void SetUp() override { rb::testing::SetScreenArea({800, 700}); }

    void TearDown() override
    {
        rb::testing::SetScreenScale(1.0);
        rb::testing::SetScreenArea({});
    }
};

TEST_F(FitToScreenTest, ScalesDownAWindowThatDoesNotFit)
{
    const QFont font = QApplication::font();
    rb::testing::FitToScreen({1000, 800});
    const double factor = rb::testing::ScreenScaleFactor();
    EXPECT_LT(factor, 1.0);
    EXPECT_NEAR(factor * 40.0, std::round(factor * 40.0), 1e-9);
    EXPECT_LE(rb::testing::ScaledLength(800), 700 - 40);
    EXPECT_LE(rb::testing::ScaledLength(1000), 800 - 16);
    EXPECT_EQ(QApplication::font(), font) << "windows that fit keep the font at full size";
}

TEST_F(FitToScreenTest, LeavesAWindowThatFits)
{
    for (const rb::LargestWindow window : {rb::LargestWindow{500, 300}, rb::LargestWindow{}}) {
        rb::testing::FitToScreen(window);
        EXPECT_DOUBLE_EQ(rb::testing::ScreenScaleFactor(), 1.0);
    }
}

// The scale that start-up chooses for the board on a screen of that many
// device-independent pixels is the same whatever the device pixel ratio: a
// screen of the platform's own ratio as Wayland's output scale gives it, or
// one that QT_SCALE_FACTOR (on X, or a desktop's scale) divides. Each row
// starts the framework in a process of its own, on the offscreen platform
// with a screen of the row's pixels.
struct RatioCase {
    const char* screen;
    QSize pixels;              // the platform's
    double platformRatio;      // device pixels a Qt unit on the platform's own
    const char* qtScaleFactor; // QT_SCALE_FACTOR, or "" for none
    const char* shown;         // the Qt screen's area and device pixel ratio, as "1366x768 at 2"
    double scale;
};

void PrintTo(const RatioCase& row, std::ostream* out)
{
    *out << row.screen;
}

// In the process of the row: exits 0 where the screen and the scale are the
// row's, and says what they were.
[[noreturn]] void StartOnScreen(const RatioCase& row)
{
    const auto config = std::filesystem::path(std::getenv("HOME")) / "screen.json";
    std::ofstream(config) << "{\"screens\": [{\"name\": \"row\", \"x\": 0, \"y\": 0, \"width\": " << row.pixels.width()
                          << ", \"height\": " << row.pixels.height() << ", \"dpr\": " << row.platformRatio << "}]}";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    if (*row.qtScaleFactor != '\0')
        setenv("QT_SCALE_FACTOR", row.qtScaleFactor, 1);
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    rb::RuntimeInit(argc, argv, {1000, 800});
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen->availableGeometry().size();
    const std::string shown = std::to_string(area.width()) + "x" + std::to_string(area.height()) + " at " +
                              QString::number(screen->devicePixelRatio()).toStdString();
    const double scale = rb::testing::ScreenScaleFactor();
    std::fprintf(stderr, "screen %s, scale %g\n", shown.c_str(), scale);
    std::_Exit(shown == row.shown && scale == row.scale ? 0 : 1);
}

class ScreenAtAnyRatioDeathTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ScreenAtAnyRatioDeathTest, TheScaleIsChosenInQtUnits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartOnScreen(GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAtAnyRatioDeathTest,
    testing::Values(RatioCase{"1366 x 768", {1366, 768}, 1.0, "", "1366x768 at 1", 0.875},
                    RatioCase{"Wayland 1366 x 768 at 200 %", {1366, 768}, 2.0, "", "1366x768 at 2", 0.875},
                    RatioCase{"X 2732 x 1536 at 200 %", {2732, 1536}, 1.0, "2", "1366x768 at 2", 0.875},
                    RatioCase{"X 2049 x 1152 at 150 %", {2049, 1152}, 1.0, "1.5", "1366x768 at 1.5", 0.875},
                    RatioCase{"Wayland 1024 x 600 at 200 %", {1024, 600}, 2.0, "", "1024x600 at 2", 0.675},
                    RatioCase{"Wayland 1920 x 1080 at 200 %", {1920, 1080}, 2.0, "", "1920x1080 at 2", 1.0},
                    RatioCase{"X 3840 x 2160 at 200 %", {3840, 2160}, 1.0, "2", "1920x1080 at 2", 1.0}),
    [](const testing::TestParamInfo<RatioCase>& info) { return TestName(info.param.screen); });

} // namespace
