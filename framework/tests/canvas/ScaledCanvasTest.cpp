// A program scaled down for a small screen: canvases and backdrops show
// their pictures smaller and smoothly, every line of them kept, while
// drawing, reading and dragging stay in design units.
#include "CanvasFixture.h"

#include "rb/DragItem.h"
#include "rb/testing/Drags.h"
#include "rb/testing/Pictures.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kScale = 0.875;
// 0.875 maps 8 design units onto 7 pixels: 200 becomes 175 and 150 becomes 131.25, which is held
// at 131 as the test below checks.
constexpr int kSpacing = 7; // lines one row or column further on than the scale drops

class ScaledCanvasTest : public CanvasFixture {
protected:
    // On a screen too small for the fixture's window.
    void SetUp() override
    {
        // Set before the fixture's SetUp, so its window is created on the scaled, small screen.
        rb::testing::SetScreenScale(kScale);
        rb::testing::SetScreenArea({100, 100});
        CanvasFixture::SetUp();
    }

    void TearDown() override
    {
        CanvasFixture::TearDown();
        // Reset after the fixture is gone, so later tests see scale 1, the default screen area and
        // no runner that captures this test's locals.
        rb::testing::SetDragRunner({});
        rb::testing::SetScreenScale(1.0);
        rb::testing::SetScreenArea({});
    }

    // White, with a black line of one unit on every seventh row and column.
    static rb::Ref<rb::Picture> Grid(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // Lines fall at design rows and columns 3, 10, 17 and so on.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x % kSpacing == 3 || y % kSpacing == 3)
                    image.setPixel(x, y, qRgb(0, 0, 0));
        return rb::testing::PictureFromImage(image);
    }

    // Every line of the grid leaves a dark trace on the screen where it falls.
    static void ExpectEveryLineShows(const QImage& screen, int width, int height)
    {
        // Darkest gray in an inclusive pixel rectangle, clipped to the screen; 255 when the
        // rectangle lies wholly off the screen.
        auto darkest = [&](int x0, int x1, int y0, int y1) {
            int least = 255;
            for (int y = std::max(0, y0); y <= std::min(screen.height() - 1, y1); ++y)
                for (int x = std::max(0, x0); x <= std::min(screen.width() - 1, x1); ++x)
                    least = std::min(least, qGray(screen.pixel(x, y)));
            return least;
        };
        // Design to screen by floor(d * 0.875): row 10 gives 8 and row 11 gives 9, so row 10's
        // line is looked for in pixels 8 to 9.
        const auto onScreen = [](int design) { return static_cast<int>(std::floor(design * kScale)); };
        // Rows are probed at design columns 1 to 2, and columns at rows 1 to 2, which is clear of
        // the crossing lines at 3; under 160 of 255 counts as dark.
        for (int y = 3; y < height; y += kSpacing) {
            SCOPED_TRACE(testing::Message() << "row " << y);
            EXPECT_LT(darkest(onScreen(1), onScreen(2), onScreen(y), onScreen(y + 1)), 160);
        }
        for (int x = 3; x < width; x += kSpacing) {
            SCOPED_TRACE(testing::Message() << "column " << x);
            EXPECT_LT(darkest(onScreen(x), onScreen(x + 1), onScreen(1), onScreen(2)), 160);
        }
    }
};

TEST_F(ScaledCanvasTest, ACanvasShowsScaledWithEveryLineOfItsPictures)
{
    auto canvas = AddCanvas("Board", 0, 0, 200, 150);
    canvas->Backdrop(Grid(200, 150));
    Show();
    EXPECT_EQ(rb::testing::WidgetOf(*canvas)->size(), QSize(175, 131));
    ExpectEveryLineShows(Screen(), 200, 150);
}

TEST_F(ScaledCanvasTest, PicturesDrawnThroughTheGraphicsShowWithEveryLine)
{
    auto canvas = AddCanvas("Board", 0, 0, 200, 150);
    Show();
    canvas->Graphics()->DrawPicture(Grid(200, 150), 0, 0);
    // Lets the repaint happen before Screen() is captured.
    ProcessEvents();
    ExpectEveryLineShows(Screen(), 200, 150);
}

TEST_F(ScaledCanvasTest, AWindowBackdropShowsScaledWithEveryLine)
{
    window_->Backdrop(Grid(200, 150));
    Show();
    ExpectEveryLineShows(Screen(), 200, 150);
}

TEST_F(ScaledCanvasTest, AnOpaqueFileBackdropComesBackExactlyHeldByTheCanvasAlone)
{
    CheckAnOpaqueFileBackdropComesBackExactly();
}

TEST_F(ScaledCanvasTest, GraphicsDrawsAndReadsInDesignUnits)
{
    auto canvas = AddCanvas("Board", 20, 10, 160, 120);
    Show();
    const auto graphics = canvas->Graphics();
    // The widget is smaller on screen, but Graphics reports the design size.
    EXPECT_EQ(graphics->Width(), 160);
    EXPECT_EQ(graphics->Height(), 120);
    // A unit's edges fall within screen pixels; its middle reads true.
    graphics->DrawPicture(Filled(QColor(200, 30, 40), 6, 6), 100, 50);
    // The 6 by 6 square covers design units 100 to 105. The probes at 101 and 104 sit inside it,
    // while 108 and 97 lie a few units outside, where blended edges cannot reach.
    EXPECT_EQ(graphics->Pixel(101, 51), (rb::Color{200, 30, 40}));
    EXPECT_EQ(graphics->Pixel(104, 54), (rb::Color{200, 30, 40}));
    EXPECT_EQ(graphics->Pixel(108, 58), (rb::Color{255, 255, 255}));
    EXPECT_EQ(graphics->Pixel(97, 47), (rb::Color{255, 255, 255}));
}

TEST_F(ScaledCanvasTest, ADragShowsThePictureScaledHeldWhereItWasGrabbed)
{
    auto board = AddCanvas("Board", 0, 0, 200, 150);
    auto picture = Fading(Qt::blue, 40, 32);
    std::function<bool(std::int32_t, std::int32_t)> press = [&](std::int32_t x, std::int32_t y) {
        // The press at pixel (51, 49) arrives in design units: 51 / 0.875 is about 58.3 and 49 /
        // 0.875 is 56.
        EXPECT_EQ(x, 58);
        EXPECT_EQ(y, 56);
        auto item = window_->NewDragItem(50, 40, 40, 32);
        item->Picture(picture);
        item->Drag();
        return true;
    };
    rb::InstallInstanceEventHandler(board, "MouseDown",
                                    rb::RuntimeCreateDelegate(press, "( Int32, Int32 ) as Boolean"));
    QImage carried;
    QSize shown;
    QPoint hotSpot;
    rb::testing::SetDragRunner([&](QDrag& drag) {
        carried = qvariant_cast<QImage>(drag.mimeData()->imageData());
        shown = drag.pixmap().deviceIndependentSize().toSize();
        hotSpot = drag.hotSpot();
        return Qt::IgnoreAction;
    });
    Show();
    // The screen pixel (51, 49) shows the design point (58, 56).
    QWidget* widget = rb::testing::WidgetOf(*board);
    const QPoint at(51, 49);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    // The data carries the picture at its design size, unscaled.
    EXPECT_EQ(carried.size(), QSize(40, 32));
    // 40 * 0.875 = 35 and 32 * 0.875 = 28.
    EXPECT_EQ(shown, QSize(35, 28));
    // The design offset (58 - 50, 56 - 40) = (8, 16) times 0.875.
    EXPECT_EQ(hotSpot, QPoint(7, 14));
}

} // namespace
