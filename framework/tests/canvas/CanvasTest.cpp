/*
 * Tests how a canvas shows and reads what is drawn on it. This covers the Paint handler over a
 * backdrop, drawing through Graphics at once without a paint, repainting through Refresh and
 * RefreshRect, and backdrops of the canvas and the window. It also covers resized, empty and
 * failing canvases. Each test builds canvases in the fixture's window, binds a Paint handler,
 * shows, and checks points through both the canvas's Pixel and the screen grab, which must agree.
 * Handlers capture locals by reference, and tests change those locals between refreshes to tell a
 * repainted area from one left alone.
 */
#include "CanvasFixture.h"

#include "rb/Color.h"
#include "rb/EventDelivery.h"
#include "rb/PropertyList.h"

#include <QPoint>

namespace {

using rb::Graphics;
using rb::Ref;

rb::Color ColorOf(QRgb pixel)
{
    // Alpha is dropped, so a grab pixel compares with an rb::RGB value.
    return rb::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

class CanvasTest : public CanvasFixture {
protected:
    // The canvas's pixel and the screen's at that point of the canvas.
    void ExpectShows(const Ref<rb::Canvas>& canvas, QPoint at, QColor colour)
    {
        SCOPED_TRACE(testing::Message() << "at (" << at.x() << ", " << at.y() << ")");
        const rb::Color expected = rb::RGB(colour.red(), colour.green(), colour.blue());
        EXPECT_EQ(canvas->Graphics()->Pixel(at.x(), at.y()), expected) << "Pixel";
        // Screen covers the whole window, so the canvas point is shifted by the canvas's place:
        // for a canvas at (20, 30), point (10, 10) is screen pixel (30, 40).
        EXPECT_EQ(ColorOf(Screen().pixel(at + QPoint(canvas->Left(), canvas->Top()))), expected) << "screen";
    }
};

TEST_F(CanvasTest, PaintDrawsOverTheBackdropAndPixelReadsWhatTheScreenShows)
{
    auto canvas = AddCanvas("Canvas1", 20, 30, 120, 80);
    canvas->Backdrop(Filled(Qt::blue, 100, 60));
    OnPaint(canvas, [](Ref<Graphics> g) { g->DrawPicture(Filled(Qt::red, 20, 20), 10, 10); });
    Show();

    // The red square covers 10 to 29 on both axes, so (29, 29) is its last pixel and (30, 30) is
    // backdrop; (99, 59) is the backdrop's last pixel.
    ExpectShows(canvas, {10, 10}, Qt::red);
    ExpectShows(canvas, {29, 29}, Qt::red);
    ExpectShows(canvas, {30, 30}, Qt::blue);
    ExpectShows(canvas, {99, 59}, Qt::blue);
    // Past the 100 by 60 backdrop, with nothing painted, the canvas reads white; (120, 0) is one
    // column past the canvas's width of 120 and reads black.
    EXPECT_EQ(canvas->Graphics()->Pixel(110, 70), rb::RGB(255, 255, 255)) << "nothing drawn reads white";
    EXPECT_EQ(canvas->Graphics()->Pixel(120, 0), rb::RGB(0, 0, 0)) << "outside the canvas reads black";
}

TEST_F(CanvasTest, PixelReadsPartlyClearDrawingAsItShowsOverTheWindow)
{
    // A white window background gives the partly clear columns a known colour to blend over.
    rb::SetProperties(window_, rb::PropertyList().Boolean("HasBackColor", true).Color("BackColor", 0xFFFFFF).Bytes());
    auto canvas = AddCanvas("Canvas1", 0, 0, 60, 40);
    OnPaint(canvas, [](Ref<Graphics> g) { g->DrawPicture(Fading(QColor(200, 40, 10), 40, 20), 0, 0); });
    Show();
    const QImage screen = Screen();
    // Column 0 is fully opaque, so the screen shows the colour unchanged there.
    ASSERT_EQ(screen.pixel(0, 10), qRgb(200, 40, 10));
    // Every third column from 0 to 39 spans the fade from opaque to clear, and a tolerance of 1
    // allows for rounding in the blend.
    for (int x = 0; x < 42; x += 3) {
        SCOPED_TRACE(x);
        const rb::Color read = canvas->Graphics()->Pixel(x, 10);
        const QRgb shown = screen.pixel(x, 10);
        EXPECT_NEAR(read.R, qRed(shown), 1);
        EXPECT_NEAR(read.G, qGreen(shown), 1);
        EXPECT_NEAR(read.B, qBlue(shown), 1);
    }
}

TEST_F(CanvasTest, MaskedCopyMadeAsTheGameMakesItShowsAsTheOriginalOverABackdrop)
{
    const auto backdrop = Filled(QColor(30, 200, 90), 60, 40);
    const auto original = Fading(QColor(200, 40, 10), 40, 20);
    // The copy is built as the gallery's MaskedCopy builds it: a new 32-bit picture, the
    // original's mask drawn into its mask, then the picture.
    auto copy = rb::New<rb::Picture>(original->Width(), original->Height(), 32);
    copy->Mask(true)->Graphics()->DrawPicture(original->Mask(true), 0, 0);
    copy->Graphics()->DrawPicture(original, 0, 0);

    auto left = AddCanvas("Original", 0, 0, 60, 40);
    auto right = AddCanvas("Copy", 100, 0, 60, 40);
    left->Backdrop(backdrop);
    right->Backdrop(backdrop);
    OnPaint(left, [&](Ref<Graphics> g) { g->DrawPicture(original, 10, 10); });
    OnPaint(right, [&](Ref<Graphics> g) { g->DrawPicture(copy, 10, 10); });
    Show();

    const QImage screen = Screen();
    // Both canvases are 60 by 40, at x 0 and at x 100, so the two regions of the grab must match
    // pixel for pixel.
    EXPECT_EQ(screen.copy(0, 0, 60, 40), screen.copy(100, 0, 60, 40));
    for (int x = 0; x < 60; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(left->Graphics()->Pixel(x, 15), right->Graphics()->Pixel(x, 15));
    }
    // At canvas x 10 the picture's column 0 is opaque. At x 49 its column 39 is clear, and at x 30
    // its column 20 has alpha 125.
    EXPECT_EQ(left->Graphics()->Pixel(10, 15), rb::RGB(200, 40, 10)) << "the opaque edge shows the picture";
    EXPECT_EQ(left->Graphics()->Pixel(49, 15), rb::RGB(30, 200, 90)) << "the clear edge shows the backdrop";
    EXPECT_NE(left->Graphics()->Pixel(30, 15), rb::RGB(30, 200, 90)) << "between, the two mix";
}

TEST_F(CanvasTest, GraphicsDrawsAtOnceWithoutAPaint)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 120, 80);
    int paints = 0;
    OnPaint(canvas, [&](Ref<Graphics> g) {
        ++paints;
        g->DrawPicture(Filled(Qt::red, 120, 80), 0, 0);
    });
    Show();
    // Show must give exactly one paint, so the count afterwards tells whether another paint came.
    ASSERT_EQ(paints, 1);

    canvas->Graphics()->DrawPicture(Filled(Qt::green, 20, 20), 50, 10);
    EXPECT_EQ(canvas->Graphics()->Pixel(55, 15), rb::RGB(0, 255, 0)) << "before any event";
    ProcessEvents();
    EXPECT_EQ(paints, 1) << "showing what was drawn at once needs no paint";
    ExpectShows(canvas, {55, 15}, Qt::green);
    // (45, 15) lies just left of the green square, which spans 50 to 69, and still shows the
    // paint's red.
    ExpectShows(canvas, {45, 15}, Qt::red);
}

TEST_F(CanvasTest, RefreshRepaintsOverWhatWasDrawnAtOnce)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 120, 80);
    OnPaint(canvas, [&](Ref<Graphics> g) { g->DrawPicture(Filled(Qt::red, 120, 80), 0, 0); });
    Show();
    canvas->Graphics()->DrawPicture(Filled(Qt::green, 20, 20), 50, 10);
    ProcessEvents();

    // Refresh(true) repaints the whole canvas, so the handler's red covers the green drawn at
    // once.
    canvas->Refresh(true);
    ProcessEvents();
    ExpectShows(canvas, {55, 15}, Qt::red);
}

TEST_F(CanvasTest, RefreshRectRepaintsOnlyItsRectangle)
{
    auto canvas = AddCanvas("Canvas1", 10, 10, 120, 80);
    QColor colour = Qt::red;
    OnPaint(canvas, [&](Ref<Graphics> g) { g->DrawPicture(Filled(colour, 120, 80), 0, 0); });
    Show();

    colour = Qt::blue;
    // The rectangle spans x 30 to 69 and y 20 to 29; the rows check two of its corners and the
    // first pixel past each edge. ExpectShows adds the canvas's place (10, 10) for the screen.
    canvas->RefreshRect(30, 20, 40, 10, true);
    ProcessEvents();
    const struct {
        QPoint at;
        QColor shows;
    } rows[] = {{{30, 20}, Qt::blue}, {{69, 29}, Qt::blue}, {{29, 20}, Qt::red},
                {{70, 25}, Qt::red},  {{50, 19}, Qt::red},  {{50, 30}, Qt::red}};
    for (const auto& row : rows)
        ExpectShows(canvas, row.at, row.shows);
}

TEST_F(CanvasTest, RefreshRectAroundWhatIsDrawnAtOnceRepaintsTheWholeRectangle)
{
    // As the board serves an item: a strip asked for, the item drawn at once
    // inside it, then the paint draws the strip in its own order.
    auto canvas = AddCanvas("Canvas1", 0, 0, 120, 80);
    // served turns on the blue item in the paint only after the first show.
    bool served = false;
    OnPaint(canvas, [&](Ref<Graphics> g) {
        g->DrawPicture(Filled(Qt::red, 120, 80), 0, 0);
        if (served)
            g->DrawPicture(Filled(Qt::blue, 10, 10), 55, 45);
        // The yellow band, y 50 to 59, is drawn last, over the item's lower half at y 45 to 54.
        g->DrawPicture(Filled(Qt::yellow, 120, 10), 0, 50);
    });
    Show();

    served = true;
    canvas->RefreshRect(40, 30, 40, 50, true);
    canvas->Graphics()->DrawPicture(Filled(Qt::blue, 10, 10), 55, 45);
    // Right after it is drawn at once, the item's lower half is still blue inside the band's rows.
    EXPECT_EQ(canvas->Graphics()->Pixel(57, 52), rb::RGB(0, 0, 255));
    ProcessEvents();
    // After the paint, the paint's order wins: above the band the item stays blue, and inside the
    // band yellow covers it. The whole rectangle was therefore repainted, not just the part around
    // the item.
    ExpectShows(canvas, {57, 47}, Qt::blue);
    ExpectShows(canvas, {57, 52}, Qt::yellow);
}

TEST_F(CanvasTest, BackdropChangeShowsAndNilBackdropShowsNone)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 60, 40);
    canvas->Backdrop(Filled(Qt::blue, 60, 40));
    Show();
    ExpectShows(canvas, {5, 5}, Qt::blue);

    canvas->Backdrop(Filled(Qt::green, 30, 40));
    ProcessEvents();
    ExpectShows(canvas, {5, 5}, Qt::green);
    // The new backdrop is 30 wide, so x 45 has none under it and reads white.
    EXPECT_EQ(canvas->Graphics()->Pixel(45, 5), rb::RGB(255, 255, 255));

    // With a nil backdrop nothing lies under the canvas, so it reads white.
    canvas->Backdrop(nullptr);
    ProcessEvents();
    EXPECT_EQ(canvas->Graphics()->Pixel(5, 5), rb::RGB(255, 255, 255));
}

// As the board: an opaque backdrop under the whole canvas, which a paint puts
// back only where something was drawn over it.
TEST_F(CanvasTest, OpaqueBackdropComesBackWhereverDrawingWasAndItsChangesShow)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 120, 80);
    const auto backdrop = Filled(Qt::blue, 120, 80);
    canvas->Backdrop(backdrop);
    int left = 10;
    OnPaint(canvas, [&](Ref<Graphics> g) { g->DrawPicture(Filled(Qt::red, 20, 20), left, 10); });
    Show();
    ExpectShows(canvas, {15, 15}, Qt::red);
    canvas->Graphics()->DrawPicture(Filled(Qt::green, 10, 10), 60, 50);
    ProcessEvents();
    ExpectShows(canvas, {65, 55}, Qt::green);

    left = 40;
    canvas->Refresh(true);
    ProcessEvents();
    // After a full refresh, both the square's old place and the green drawn at once show the
    // backdrop again.
    ExpectShows(canvas, {15, 15}, Qt::blue);
    ExpectShows(canvas, {45, 15}, Qt::red);
    ExpectShows(canvas, {65, 55}, Qt::blue);

    left = 90;
    // The rectangle ends at x 69, so the square at 90 to 109 is not drawn and x 95 shows backdrop,
    // while x 45 loses its red.
    canvas->RefreshRect(0, 0, 70, 80, true);
    ProcessEvents();
    ExpectShows(canvas, {45, 15}, Qt::blue);
    ExpectShows(canvas, {95, 15}, Qt::blue); // outside the rectangle asked for

    // Drawing into the backdrop picture shows at the next refresh, and that full refresh also
    // draws the square at x 90.
    backdrop->Graphics()->DrawPicture(Filled(Qt::yellow, 10, 10), 0, 70);
    canvas->Refresh(true);
    ProcessEvents();
    ExpectShows(canvas, {5, 75}, Qt::yellow);
    ExpectShows(canvas, {95, 15}, Qt::red);

    // A new backdrop shows once events are handled, without any Refresh call.
    canvas->Backdrop(Filled(Qt::green, 120, 80));
    ProcessEvents();
    ExpectShows(canvas, {5, 75}, Qt::green);
    ExpectShows(canvas, {110, 70}, Qt::green);
}

TEST_F(CanvasTest, AnOpaqueFileBackdropComesBackExactlyHeldByTheCanvasAlone)
{
    CheckAnOpaqueFileBackdropComesBackExactly();
}

TEST_F(CanvasTest, WindowBackdropShowsUnderTheCanvas)
{
    // The window backdrop covers the whole 200 by 150 window, so magenta lies under every clear
    // canvas pixel.
    window_->Backdrop(Filled(Qt::magenta, 200, 150));
    auto canvas = AddCanvas("Canvas1", 20, 20, 60, 40);
    OnPaint(canvas, [](Ref<Graphics> g) { g->DrawPicture(Fading(Qt::blue, 20, 40), 0, 0); });
    Show();

    const QImage screen = Screen();
    EXPECT_EQ(screen.pixel(5, 5), qRgb(255, 0, 255)) << "beside the canvas";
    EXPECT_EQ(screen.pixel(50, 30), qRgb(255, 0, 255)) << "where the canvas drew nothing";
    // Screen (20, 30) is canvas column 0, where the fade is opaque blue; screen (30, 30) is column
    // 10, part clear, so some magenta shows through.
    EXPECT_EQ(screen.pixel(20, 30), qRgb(0, 0, 255));
    const QRgb mixed = screen.pixel(30, 30);
    EXPECT_GT(qRed(mixed), 0);
    EXPECT_LT(qRed(mixed), 255);
}

TEST_F(CanvasTest, PaintDrawsOnlyWithinItsRegionAndNilPictureDrawsNothing)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 120, 80);
    QColor colour = Qt::red;
    OnPaint(canvas, [&](Ref<Graphics> g) {
        // A nil picture draws nothing, and the paint goes on to the fill.
        g->DrawPicture(nullptr, 0, 0);
        g->DrawPicture(Filled(colour, 120, 80), 0, 0);
    });
    Show();
    colour = Qt::blue;
    // Only the 10 by 10 corner is repainted, in blue; the fill of the whole canvas is clipped to
    // it, so (10, 10) keeps its red.
    canvas->RefreshRect(0, 0, 10, 10, true);
    ProcessEvents();
    EXPECT_EQ(canvas->Graphics()->Pixel(10, 10), rb::RGB(255, 0, 0)) << "the paint drew outside its rectangle";
    EXPECT_EQ(canvas->Graphics()->Pixel(9, 9), rb::RGB(0, 0, 255));
}

TEST_F(CanvasTest, ResizedCanvasPaintsItsNewSize)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 60, 40);
    // The handler fills the Graphics' own size, so after the resize it must cover all 100 columns.
    OnPaint(canvas, [](Ref<Graphics> g) { g->DrawPicture(Filled(Qt::red, g->Width(), g->Height()), 0, 0); });
    Show();
    canvas->Width(100);
    ProcessEvents();
    EXPECT_EQ(canvas->Graphics()->Width(), 100);
    ExpectShows(canvas, {90, 20}, Qt::red);
}

TEST_F(CanvasTest, CanvasWithoutAreaDrawsNothingAndQuietly)
{
    // As the board's served item: a canvas by type, never given a size.
    auto empty = AddCanvas("Canvas1", 0, 0, 0, 0);
    // This canvas is neither constructed nor added, while the one above has zero size.
    auto unmade = window_->NewControl<rb::Canvas>();
    Show();
    // On both canvases, drawing and reading must give black and write nothing to standard error.
    testing::internal::CaptureStderr();
    for (const auto& canvas : {empty, unmade}) {
        canvas->Graphics()->DrawPicture(Filled(Qt::red, 4, 4), 0, 0);
        EXPECT_EQ(canvas->Graphics()->Pixel(0, 0), rb::RGB(0, 0, 0));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(CanvasTest, PaintHandlerThatThrowsLeavesTheCanvasWorking)
{
    auto canvas = AddCanvas("Canvas1", 0, 0, 60, 40);
    bool fail = true;
    OnPaint(canvas, [&](Ref<Graphics> g) {
        g->DrawPicture(Filled(Qt::red, 60, 40), 0, 0);
        if (fail)
            throw rb::NilObjectException();
    });
    testing::internal::CaptureStderr();
    Show();
    const std::string said = testing::internal::GetCapturedStderr();
    // The report names the control and its event.
    EXPECT_NE(said.find("Canvas1.Paint"), std::string::npos) << said;
    fail = false;
    // Once the handler stops throwing, a refresh paints normally.
    canvas->Refresh(true);
    ProcessEvents();
    ExpectShows(canvas, {5, 5}, Qt::red);
}

} // namespace
