/*
 * Gives every test a fresh 200 by 150 window, made in SetUp and closed in TearDown, over one Qt
 * application started once per suite. A test adds canvases with AddCanvas, binds Paint handlers
 * with OnPaint and calls Show. It then compares what a canvas reads through Pixel with what Screen
 * grabs from the screen. ProcessEvents has to follow any change whose effect is checked, because
 * paints and what reaches the screen wait on Qt's event handling. Filled and Fading build test
 * pictures from Qt images, and the backdrop check here is shared by the plain and the
 * doubled-scale test classes.
 */
#include "CanvasFixture.h"

#include "rb/Color.h"
#include "rb/FolderItem.h"
#include "rb/Runtime.h"
#include "rb/testing/Pictures.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/TestBundle.h"
#include "testsupport/QtApplication.h"

#include <QApplication>
#include <QDropEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

void CanvasFixture::SetUpTestSuite()
{
    // Qt is started first, then the framework's application is opened; both live for the whole
    // suite, not per test.
    rbtest::StartQtApplication();
    rb::testing::OpenApplication();
}

void CanvasFixture::SetUp()
{
    // A new window for each test keeps one test's controls and handlers away from the next; its
    // size is set before Constructor so the window is made at that size.
    window_ = rb::New<rb::Window>("CanvasWindow.CanvasWindow");
    window_->Width(200);
    window_->Height(150);
    window_->Constructor();
}

void CanvasFixture::TearDown()
{
    // Closing and then handling events lets the close take effect before the next test makes its
    // window.
    window_->Close();
    ProcessEvents();
}

void CanvasFixture::ProcessEvents()
{
    // Several rounds are run because handling one event can post others, such as a show that
    // queues a paint.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void CanvasFixture::OnPaint(const rb::Ref<rb::Canvas>& canvas, std::function<void(rb::Ref<rb::Graphics>)> paint)
{
    // The handler is wrapped as a runtime delegate whose signature matches its single Graphics
    // argument.
    rb::InstallInstanceEventHandler(canvas, "Paint", rb::RuntimeCreateDelegate(std::move(paint), "( Graphics )"));
}

rb::Ref<rb::Canvas> CanvasFixture::AddCanvas(const std::string& name, int left, int top, int width, int height)
{
    // Place and size go in before Constructor, and the canvas is added to the window only once it
    // is constructed.
    auto canvas = window_->NewControl<rb::Canvas>();
    canvas->Left(left);
    canvas->Top(top);
    canvas->Width(width);
    canvas->Height(height);
    canvas->Constructor();
    window_->AddControl(name, canvas);
    return canvas;
}

void CanvasFixture::Show()
{
    // Handling events right after the show lets the first paint happen, so a test can read pixels
    // at once.
    window_->Show();
    ProcessEvents();
}

QImage CanvasFixture::Screen() const
{
    // Only the content widget is grabbed: its origin is mapped into the top-level window and just
    // that rectangle is taken, so a point in window coordinates indexes the image directly.
    QWidget* content = rb::testing::WidgetOf(*window_);
    const QPoint origin = content->mapTo(content->window(), QPoint(0, 0));
    const QPixmap shot = content->screen()->grabWindow(content->window()->winId(), origin.x(), origin.y(),
                                                       content->width(), content->height());
    // RGB32 drops alpha, so grabs compare by colour alone, both through QImage equality and
    // against qRgb values.
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

bool CanvasFixture::DropAt(QPoint at, const QMimeData& data) const
{
    QWidget* content = rb::testing::WidgetOf(*window_);
    // childAt gives the deepest child under the point, or null over the content itself; the walk
    // then climbs to the first widget that accepts drops.
    QWidget* target = content->childAt(at) ? content->childAt(at) : content;
    while (target != nullptr && !target->acceptDrops())
        target = target->parentWidget();
    if (target == nullptr)
        return false;
    // The events carry the point in the target's own coordinates, not the content's.
    const QPoint local = target->mapFrom(content, at);
    QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // When the drag enter is refused, no move or drop is sent, as in a real drag.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void CanvasFixture::CheckAnOpaqueFileBackdropComesBackExactly()
{
    QTemporaryDir folder;
    // Each pixel's colour follows from its place: red 2x, green 3y and blue x + y, each modulo
    // 256, so any moved or blended pixel shows. At (60, 45) this gives (120, 135, 105).
    const auto pattern = [](QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 2 % 256, y * 3 % 256, (x + y) % 256));
        return image;
    };
    pattern({150, 100}).save(folder.filePath("back.png"), "PNG");
    // The doubled file is made by the same rule over twice the size, so it differs from a scaled
    // copy of the first.
    pattern({300, 200}).save(folder.filePath("back@2x.png"), "PNG");
    const auto backdrop = rb::FolderItem(folder.filePath("back.png").toStdString()).OpenAsPicture();
    ASSERT_TRUE(backdrop);
    auto canvas = AddCanvas("Board", 10, 10, 150, 100);
    canvas->Backdrop(backdrop);
    // (-1, -1) makes the paint draw nothing, so the first grab shows the backdrop alone.
    QPoint drawAt(-1, -1);
    OnPaint(canvas, [&](rb::Ref<rb::Graphics> g) {
        if (drawAt.x() >= 0)
            g->DrawPicture(Filled(Qt::red, 30, 30), drawAt.x(), drawAt.y());
    });
    Show();
    const QImage laid = Screen();
    // This is checked before anything reads the backdrop's pixels, because reading makes them.
    EXPECT_FALSE(rb::testing::PixelsDecoded(*backdrop)) << "the picture keeps a second copy";

    // Across the tiles' edges (64 device pixels), then at the canvas's corner.
    for (const QPoint at : {QPoint(20, 50), QPoint(50, 20), QPoint(120, 70)}) {
        // Each repaint draws a red square at the next point and must put the backdrop back where
        // the previous square was.
        drawAt = at;
        canvas->Refresh(true);
        ProcessEvents();
    }
    // This is drawn at once, outside any paint; the refresh that follows must clear it too.
    canvas->Graphics()->DrawPicture(Filled(Qt::green, 40, 40), 55, 40);
    ProcessEvents();
    drawAt = QPoint(-1, -1);
    canvas->Refresh(true);
    ProcessEvents();
    // The images are compared exactly, so any rounding in putting the backdrop back fails here.
    EXPECT_TRUE(Screen() == laid) << "the backdrop did not come back where the drawing was";

    // Reading the backdrop makes its pixels; the value follows the pattern at (60, 45).
    EXPECT_EQ(backdrop->Graphics()->Pixel(60, 45), rb::RGB(120, 135, 105));
    // Drawing into the backdrop picture itself must show on the canvas at its next refresh.
    backdrop->Graphics()->DrawPicture(Filled(Qt::yellow, 10, 10), 0, 0);
    canvas->Refresh(true);
    ProcessEvents();
    EXPECT_EQ(canvas->Graphics()->Pixel(5, 5), rb::RGB(255, 255, 0)) << "a change of the backdrop shows";
}

rb::Ref<rb::Picture> CanvasFixture::Filled(QColor colour, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return rb::testing::PictureFromImage(image);
}

rb::Ref<rb::Picture> CanvasFixture::Fading(QColor colour, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x) {
        // Alpha falls by column. For width 40, column 0 is 255, column 20 is 255 - 5100 / 39 = 255
        // - 130 = 125, and column 39 is 0.
        colour.setAlpha(255 - x * 255 / (width - 1));
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, colour);
    }
    return rb::testing::PictureFromImage(image);
}
