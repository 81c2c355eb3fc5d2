/*
 * Tests how canvases take drops and how a DragItem started from a mouse press drags its picture.
 * AddBox makes a canvas that accepts picture drops, and OnDrop records every DropObject event it
 * raises into a vector the test owns. The fixture's DropAt delivers a QMimeData at a window point
 * and reports whether a control took it. The drag tests replace the drag loop through
 * rb::testing::SetDragRunner, whose callback gets the QDrag and returns the action. DragTest's
 * board handler starts a drag of picture_ on every press, and DropWhereDragged turns that drag
 * into a drop at a chosen point.
 */
#include "CanvasFixture.h"

#include "rb/DragItem.h"
#include "rb/PropertyList.h"
#include "rb/testing/Drags.h"
#include "rb/testing/Pictures.h"
#include "rb/testing/QtAccess.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace {

using rb::DragItem;
using rb::Ref;

// What a DropObject event received.
struct Dropped {
    // What PictureAvailable() reported for the dropped item.
    bool pictureAvailable = false;
    // Null when no picture came; otherwise premultiplied so it compares equal with Image()
    // results.
    QImage picture;
};

// One of the framework's small bad files.
QUrl Shared(const char* name)
{
    // The data directory macro is a string literal joined with "/" at compile time, and the file
    // name is added at run time.
    return QUrl::fromLocalFile(QString(RB_FRAMEWORK_TEST_DATA_DIR "/") + name);
}

class DropTest : public CanvasFixture {
protected:
    void TearDown() override
    {
        // Runners capture locals of the test by reference, so one left installed would reach into
        // a finished test's frame.
        rb::testing::SetDragRunner({});
        CanvasFixture::TearDown();
    }

    // A canvas that takes picture drops and keeps what its DropObject got.
    Ref<rb::Canvas> AddBox(const std::string& name, int left, int top, std::vector<Dropped>& drops)
    {
        // 60 by 40 units with its top left corner at (left, top).
        auto box = AddCanvas(name, left, top, 60, 40);
        box->AcceptPictureDrop();
        OnDrop(box, drops);
        return box;
    }

    static void OnDrop(const Ref<rb::Canvas>& canvas, std::vector<Dropped>& drops)
    {
        // Kept premultiplied, whatever form the picture is drawn from.
        std::function<void(Ref<DragItem>, std::int32_t)> keep = [&drops](Ref<DragItem> item, std::int32_t) {
            // Both fields read PictureAvailable(), so a drop without a picture records false and a
            // null QImage.
            drops.push_back(
                {item->PictureAvailable(),
                 item->PictureAvailable()
                     ? rb::testing::ToQImage(*item->Picture()).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     : QImage()});
        };
        // The signature string must match the delegate's parameters; the Int32 argument is
        // ignored.
        rb::InstallInstanceEventHandler(canvas, "DropObject", rb::RuntimeCreateDelegate(keep, "( DragItem, Int32 )"));
    }

    static QImage Image(QColor colour, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    }

    // Removed with the fixture, together with the files a test writes into it.
    QTemporaryDir folder_;
};

TEST_F(DropTest, DropRaisesDropObjectSayingWhetherAPictureCame)
{
    const QString png = folder_.filePath("green.png");
    Image(Qt::green, 6, 5).save(png);
    const QString text = folder_.filePath("note.txt");
    // Creates an empty file; the temporary QFile closes it when it is destroyed.
    QFile(text).open(QIODevice::WriteOnly);

    const struct {
        const char* what;
        std::function<void(QMimeData&)> fill;
        // What DropAt must return, and whether a DropObject event must follow.
        bool taken;
        QImage picture; // null: no picture available
    } rows[] = {
        {"image data", [](QMimeData& d) { d.setImageData(Image(Qt::red, 8, 4)); }, true, Image(Qt::red, 8, 4)},
        {"a picture file", [&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(png)}); }, true, Image(Qt::green, 6, 5)},
        {"text", [](QMimeData& d) { d.setText("an apple"); }, true, {}},
        {"a file that is no picture", [&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(text)}); }, true, {}},
        {"a damaged picture file", [](QMimeData& d) { d.setUrls({Shared("truncated.png")}); }, true, {}},
        {"a picture file too large", [](QMimeData& d) { d.setUrls({Shared("huge.png")}); }, true, {}},
        {"a picture too large",
         [](QMimeData& d) { d.setImageData(Image(Qt::red, rb::Picture::kMaxSide + 1, 1)); },
         true,
         {}},
        {"this program's drag without a picture",
         [](QMimeData& d) { d.setData("application/x-rbframework-drag", "1"); },
         true,
         {}},
        {"data of no known kind", [](QMimeData& d) { d.setData("application/x-unknown", "?"); }, false, {}},
    };
    // Each row adds a fresh box at the same place, and a taken row hides its box at the end so the
    // next row's drop reaches the new one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<Dropped> drops;
        auto box = AddBox(row.what, 10, 10, drops);
        Show();
        QMimeData data;
        row.fill(data);
        // (30, 30) lies inside the box, which spans 10 to 70 across and 10 to 50 down.
        EXPECT_EQ(DropAt({30, 30}, data), row.taken);
        // ASSERT, so drops[0] is never read when no event came.
        ASSERT_EQ(drops.size(), row.taken ? 1u : 0u);
        if (!row.taken)
            continue;
        EXPECT_EQ(drops[0].pictureAvailable, !row.picture.isNull());
        EXPECT_EQ(drops[0].picture, row.picture);
        box->Visible(false);
    }
}

TEST_F(DropTest, DropOnAControlThatTakesNoDropsChangesNothing)
{
    std::vector<Dropped> drops;
    // It has a DropObject handler but never calls AcceptPictureDrop, so any event would show up in
    // drops.
    auto plain = AddCanvas("Plain", 100, 10, 60, 40);
    OnDrop(plain, drops);
    Show();
    QMimeData data;
    data.setImageData(Image(Qt::red, 8, 4));
    // (120, 20) lies inside Plain, which spans 100 to 160 across.
    EXPECT_FALSE(DropAt({120, 20}, data));
    EXPECT_FALSE(DropAt({5, 5}, data)) << "on the window itself";
    EXPECT_TRUE(drops.empty());
}

TEST_F(DropTest, DropReachesTheInnermostControlThatTakesDrops)
{
    std::vector<Dropped> onBoard, onBox, onLabel;
    auto board = AddCanvas("Board", 0, 0, 200, 150);
    board->AcceptPictureDrop();
    OnDrop(board, onBoard);
    auto box = AddBox("Box", 20, 20, onBox);
    auto label = AddCanvas("Label", 120, 20, 40, 30);
    OnDrop(label, onLabel);
    // Both children move into Board, so a drop on either lands over Board too.
    for (const auto& child : {box, label})
        rb::SetProperties(child, rb::PropertyList().String("InitialParent", "Board").Bytes());
    Show();

    QMimeData data;
    data.setImageData(Image(Qt::red, 8, 4));
    // Box is at (20, 20), so (30, 30) hits it; onBoard stays at one below, which shows this drop
    // did not also reach Board.
    EXPECT_TRUE(DropAt({30, 30}, data));
    // Label spans 120 to 160 and takes no drops, so the drop at (130, 30) goes to Board.
    EXPECT_TRUE(DropAt({130, 30}, data)) << "a control that takes no drops leaves them to the one under it";
    EXPECT_EQ(onBox.size(), 1u);
    EXPECT_EQ(onBoard.size(), 1u);
    EXPECT_TRUE(onLabel.empty());
}

TEST_F(DropTest, AcceptPictureDropBeforeTheWidgetOrTwiceRaisesOneEventADrop)
{
    std::vector<Dropped> drops;
    auto box = window_->NewControl<rb::Canvas>();
    // Called before Constructor, while no widget exists yet, and again after AddControl.
    box->AcceptPictureDrop();
    box->Width(60);
    box->Height(40);
    box->Constructor();
    window_->AddControl("Box", box);
    box->AcceptPictureDrop();
    OnDrop(box, drops);
    Show();
    QMimeData data;
    data.setText("x");
    EXPECT_TRUE(DropAt({10, 10}, data));
    // Exactly one event shows that the second call added no second handling.
    EXPECT_EQ(drops.size(), 1u);
}

// The board's way: a press on the picture starts its drag.
class DragTest : public DropTest {
protected:
    void SetUp() override
    {
        DropTest::SetUp();
        // Covers the whole window, so every press in the tests lands on it.
        board_ = AddCanvas("Board", 0, 0, 200, 150);
        std::function<bool(std::int32_t, std::int32_t)> press = [this](std::int32_t, std::int32_t) {
            // The item's origin (50, 40) and its 40 by 30 size match picture_.
            auto item = window_->NewDragItem(50, 40, 40, 30);
            item->Picture(picture_);
            item->Drag();
            // Only counts once Drag() has returned, so it counts drags that ended, not drags that
            // began.
            ++dragsEnded_;
            return true;
        };
        rb::InstallInstanceEventHandler(board_, "MouseDown",
                                        rb::RuntimeCreateDelegate(press, "( Int32, Int32 ) as Boolean"));
    }

    void PressAt(QPoint at)
    {
        QWidget* widget = rb::testing::WidgetOf(*board_);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent is synchronous, so the handler and the whole drag run before PressAt returns.
        QApplication::sendEvent(widget, &press);
    }

    // The drag ends in a drop at that point of the window.
    void DropWhereDragged(QPoint at)
    {
        rb::testing::SetDragRunner(
            [this, at](QDrag& drag) { return DropAt(at, *drag.mimeData()) ? Qt::CopyAction : Qt::IgnoreAction; });
    }

    Ref<rb::Canvas> board_;
    Ref<rb::Picture> picture_ = Fading(Qt::blue, 40, 30);
    int dragsEnded_ = 0; // drags after which the press handler went on
};

TEST_F(DragTest, DragCarriesThePictureAsImageDataAndShowsItHeldWhereItWasGrabbed)
{
    const struct {
        QPoint press;
        QPoint hotSpot;
    } rows[] = {{{55, 50}, {5, 10}}, {{89, 69}, {39, 29}}, {{120, 100}, {39, 29}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "press at " << row.press.x() << ", " << row.press.y());
        // Optional, so a drag that carried a null image still differs from no drag at all.
        std::optional<QImage> carried;
        QImage shown;
        QPoint hotSpot;
        rb::testing::SetDragRunner([&](QDrag& drag) {
            carried = qvariant_cast<QImage>(drag.mimeData()->imageData());
            shown = drag.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            hotSpot = drag.hotSpot();
            return Qt::IgnoreAction;
        });
        Show();
        PressAt(row.press);
        ASSERT_TRUE(carried.has_value()) << "no drag ran";
        EXPECT_EQ(carried->convertToFormat(QImage::Format_ARGB32_Premultiplied), rb::testing::ToQImage(*picture_));
        EXPECT_EQ(shown, rb::testing::ToQImage(*picture_));
        EXPECT_EQ(hotSpot, row.hotSpot);
    }
}

TEST_F(DragTest, DragDroppedOnABoxOfThisProgramBringsThePicture)
{
    std::vector<Dropped> drops;
    // The box spans 120 to 180 across and 100 to 140 down, so (130, 110) falls on it while the
    // press at (60, 50) falls on the item.
    AddBox("Box", 120, 100, drops);
    DropWhereDragged({130, 110});
    Show();
    PressAt({60, 50});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_TRUE(drops[0].pictureAvailable);
    EXPECT_EQ(drops[0].picture, rb::testing::ToQImage(*picture_));
}

// Regression: the drag ended with the call, so another program that took the
// drop found no data to read.
TEST_F(DragTest, DragDataOutlivesTheCallForAnotherProgramToRead)
{
    // QPointer becomes null if the QDrag is deleted, so the check after PressAt sees whether the
    // drag outlived the call.
    QPointer<QDrag> running;
    rb::testing::SetDragRunner([&](QDrag& drag) {
        running = &drag;
        return Qt::CopyAction;
    });
    Show();
    PressAt({60, 50});
    ASSERT_FALSE(running.isNull());
    EXPECT_TRUE(running->mimeData()->hasImage());
}

TEST_F(DragTest, DragWithoutAPictureBringsNone)
{
    std::vector<Dropped> drops;
    AddBox("Box", 120, 100, drops);
    // Set before the press, so the handler gives the item a null picture.
    picture_ = nullptr;
    DropWhereDragged({130, 110});
    Show();
    PressAt({60, 50});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_FALSE(drops[0].pictureAvailable);
}

// With no runner the platform's own drag runs, the picture in its data; the
// offscreen platform ends it at once, so the press handler goes on, Qt deletes
// the drag it ran, and the next press drags again.
TEST_F(DragTest, DragOnAPlatformThatRunsNoDragReturns)
{
    Show();
    PressAt({60, 50});
    EXPECT_EQ(dragsEnded_, 1);
    // Looks for QDrag children of the window widget after the press has returned.
    const auto drags = rb::testing::WidgetOf(*window_)->findChildren<QDrag*>();
    ASSERT_EQ(drags.size(), 1) << "no drag ran";
    EXPECT_EQ(
        qvariant_cast<QImage>(drags[0]->mimeData()->imageData()).convertToFormat(QImage::Format_ARGB32_Premultiplied),
        rb::testing::ToQImage(*picture_));
    // Runs pending deleteLater calls, which removes the drag Qt ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rb::testing::WidgetOf(*window_)->findChildren<QDrag*>().isEmpty()) << "the platform ran no drag";
    PressAt({60, 50});
    // A second press starts and ends a second drag.
    EXPECT_EQ(dragsEnded_, 2);
}

TEST_F(DragTest, DragItemOfADropDoesNothing)
{
    bool ran = false;
    rb::testing::SetDragRunner([&](QDrag&) {
        ran = true;
        return Qt::IgnoreAction;
    });
    // A DragItem made with rb::New, not with the window's NewDragItem.
    rb::New<DragItem>(picture_)->Drag();
    EXPECT_FALSE(ran);
}

} // namespace
