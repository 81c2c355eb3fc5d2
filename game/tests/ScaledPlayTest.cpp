// The game on a screen too small for it: the whole program is scaled down,
// and the game still sees every point in its own design units.
#include "PlayDriver.h"
#include "PlayFixture.h"

#include "Module1.h"
#include "PictureItems.h"
#include "aboutbox.h"
#include "endwindow.h"
#include "preferencewindow.h"
#include "quitwindow.h"

#include "rb/Graphics.h"
#include "rb/StaticText.h"
#include "rb/TextControl.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double kScale = 0.875;

// The game at the scale that start-up chooses on a small screen.
class ScaledFixture : public PlayFixture {
protected:
    explicit ScaledFixture(double scale) : scale_(scale) {}

    // A laptop's screen, too small for the main window, not for the others.
    void SetUp() override
    {
        rb::testing::SetScreenScale(scale_);
        rb::testing::SetScreenArea({1366, 768});
        PlayFixture::SetUp();
    }

    void TearDown() override
    {
        PlayFixture::TearDown();
        rb::testing::SetScreenScale(1.0);
        rb::testing::SetScreenArea({});
    }

private:
    double scale_;
};

class ScaledPlay : public ScaledFixture {
protected:
    ScaledPlay() : ScaledFixture(kScale) {}
};

TEST_F(ScaledPlay, TheWindowItsTextAndItsControlsShowScaled)
{
    StartGame();
    EXPECT_EQ(rb::testing::WidgetOf(*Main())->size(), QSize(875, 700));
    EXPECT_EQ(rb::testing::WidgetOf(*Main()->Canvas1())->size(), QSize(875, 700));
    EXPECT_EQ(rb::testing::WidgetOf(*Main()->StaticText1())->font().pixelSize(), 63);
    // Side by side in the design, side by side on the screen.
    const QRect box = rb::testing::WidgetOf(*Box(1))->geometry();
    EXPECT_EQ(box.width(), 263);
    EXPECT_EQ(Main()->Canvas1()->Width(), 1000);
    EXPECT_EQ(Main()->Canvas1()->Graphics()->Width(), 1000);
}

// What of the window does not show at that scale: its content's size, and
// its controls' text, in pixels where a size is designed and in the
// application's points otherwise; "" when nothing.
std::string NotAtScale(const rb::Window& window, double scale)
{
    const QSize content = rb::testing::WidgetOf(window)->size();
    const QSize designed(window.Width(), window.Height());
    if (content != designed * scale)
        return "the content is " + std::to_string(content.width()) + " x " + std::to_string(content.height());
    for (const auto& control : window.Controls()) {
        const auto rect = control.As<rb::RectControl>();
        const QWidget* widget = rect ? rb::testing::WidgetOf(*rect) : nullptr;
        if (widget == nullptr)
            continue;
        const auto text = control.As<rb::TextControl>();
        const QFont font = widget->font();
        const bool atScale = text && text->TextSize() > 0
                                 ? font.pixelSize() == std::lround(text->TextSize() * scale)
                                 : font.pointSizeF() == QApplication::font().pointSizeF() * scale;
        if (!atScale)
            return "the text of " + control->Name() + " is of " + std::to_string(font.pixelSize()) + " pixels, " +
                   std::to_string(font.pointSizeF()) + " points";
    }
    return "";
}

// Windows of their own fit the screen whole and show at full size, text and
// all, message boxes too; the welcome sheet, within the main window, shows
// with the board.
TEST_F(ScaledPlay, OnlyTheMainWindowAndItsSheetShowScaled)
{
    const struct {
        const char* className;
        std::function<void()> show;
    } windows[] = {
        {"endwindow", [] { endwindow::Instance()->Show(); }},
        {"quitwindow", [] { quitwindow::Instance()->Show(); }},
        {"preferencewindow", [] { preferencewindow::Instance()->Show(); }},
        {"aboutbox", [] { aboutbox::Instance()->Show(); }},
    };
    StartGame();
    ASSERT_FALSE(Sheet().IsNil());
    EXPECT_EQ(NotAtScale(*Sheet(), kScale), "");
    for (const auto& window : windows) {
        SCOPED_TRACE(window.className);
        window.show();
        ProcessEvents();
        const auto shown = Live(window.className);
        ASSERT_FALSE(shown.IsNil());
        EXPECT_EQ(NotAtScale(*shown, 1.0), "");
        shown->Close();
        ProcessEvents();
    }
    EXPECT_EQ(NotAtScale(*Main(), kScale), "");

    Answer("0"); // refused in a message box over the main window
    ASSERT_EQ(play::OpenMessages().size(), 1u);
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMessageBox*>(widget) && widget->isVisible()) {
            EXPECT_EQ(widget->font().pointSizeF(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF())
                << "the message box's text, in the desktop's own size";
        }
    }
}

// The board's pixels, read through its graphics, are those of the design
// point: a patch drawn there reads back, the board around it does not.
TEST_F(ScaledPlay, TheBoardIsReadInDesignUnits)
{
    StartGame();
    const auto board = Main()->Canvas1()->Graphics();
    const rb::Color before = board->Pixel(306, 706);
    board->DrawPicture(play::SolidPicture(4, 4, QColor(10, 200, 30)), 298, 698);
    EXPECT_EQ(board->Pixel(299, 699), (rb::Color{10, 200, 30}));
    EXPECT_EQ(board->Pixel(300, 700), (rb::Color{10, 200, 30}));
    EXPECT_EQ(board->Pixel(306, 706), before);
}

// At the scales of the common small screens, nothing of a served food is
// left on the board once it is dropped: the repaints cover every pixel that
// drawing it touched. The tallest foods reach furthest above the basket.
class ScaledServe : public ScaledFixture, public testing::WithParamInterface<double> {
protected:
    ScaledServe() : ScaledFixture(GetParam()) {}

    // The board as the screen shows it, the controls over it blacked out.
    static QImage ShownBoard()
    {
        QWidget* board = rb::testing::WidgetOf(*Main()->Canvas1());
        const QPoint origin = board->mapTo(board->window(), QPoint(0, 0));
        QImage shown =
            board->screen()
                ->grabWindow(board->window()->winId(), origin.x(), origin.y(), board->width(), board->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        QPainter painter(&shown);
        for (const QWidget* control : board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                painter.fillRect(control->geometry(), Qt::black);
        return shown;
    }

    // The first pixel that differs, as "pixel (x, y)", or "" when none does.
    static std::string FirstDifference(const QImage& before, const QImage& after)
    {
        if (before.size() != after.size())
            return "another size";
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return "";
    }
};

TEST_P(ScaledServe, ADroppedFoodLeavesNothingOnTheBoard)
{
    const struct {
        const char* name;
        rb::Ref<rb::Picture> (*picture)();
    } foods[] = {{"corn", corn},
                 {"pineapple", pineapple},
                 {"green onion", greenonion},
                 {"carrot", carrot},
                 {"asparagus", asparagus}};
    StartGame();
    Answer("42");
    ProcessEvents();
    for (const auto& food : foods) {
        SCOPED_TRACE(food.name);
        for (std::int32_t index = 0; index <= Module1::s->Ubound(); ++index)
            Module1::d->Value(Module1::s->Element(index), food.picture());
        const QImage before = ShownBoard();
        ClickBoard({500, 640});
        ASSERT_FALSE(Main()->pix.IsNil());
        ASSERT_EQ(Main()->pix->height, 200);
        ASSERT_NE(FirstDifference(before, ShownBoard()), "") << "the served food shows";
        play::DropPicture(*Box(0));
        ProcessEvents();
        ASSERT_TRUE(Main()->pix.IsNil());
        EXPECT_EQ(FirstDifference(before, ShownBoard()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, ScaledServe, testing::Values(0.875, 0.675));

} // namespace
