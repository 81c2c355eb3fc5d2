// The pictures read ahead at start-up: what the program then opens is what
// the files hold at that moment, as if nothing had been decoded ahead.
#include "rb/FolderItem.h"
#include "rb/testing/Pictures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test writes PNGs into its own temporary folder, starts the prefetch on that folder, and
// then checks what Take or OpenAsPicture gives back.
class PicturePrefetchTest : public testing::Test {
protected:
    // Stop runs after every test, so pictures read ahead in one test are never taken in the next.
    void TearDown() override { rb::testing::PicturePrefetch::Stop(); }

    // File("") gives the folder itself, which is what Start is passed.
    fs::path File(const char* name) const { return fs::path(folder_.path().toStdString()) / name; }

    void Write(const char* name, int width, QColor colour) const
    {
        // Pictures are 4 pixels high at the given width, so the width read back tells which write
        // a picture came from.
        QImage image(width, 4, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(File(name).string()), "PNG"));
    }

    rb::Ref<rb::Picture> Open(const char* name) const { return rb::FolderItem(File(name)).OpenAsPicture(); }

    static QRgb TopLeft(const rb::Ref<rb::Picture>& picture) { return rb::testing::ToQImage(*picture).pixel(0, 0); }

    QTemporaryDir folder_;
};

TEST_F(PicturePrefetchTest, APrefetchedPictureIsHandedOverOnce)
{
    Write("a.png", 6, Qt::red);
    rb::testing::PicturePrefetch::Start(File(""));
    // Take hands over the decoded picture for that path. A second Take on the same path gives nil.
    const auto first = rb::testing::PicturePrefetch::Take(File("a.png"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Size().width(), 6);
    EXPECT_FALSE((rb::testing::PicturePrefetch::Take(File("a.png")) != nullptr));
}

// A screen of one device pixel a unit never shows the renderings at twice
// the size, so they are not decoded (DoubledPictureTest runs at two).
TEST_F(PicturePrefetchTest, TheDoubledRenderingsAreLeftAtOneDevicePixelAUnit)
{
    Write("a.png", 6, Qt::red);
    Write("a@2x.png", 12, Qt::red);
    rb::testing::PicturePrefetch::Start(File(""));
    // At one device pixel per unit the @2x file is not read ahead, so Take finds nothing for it,
    // while the plain file is there.
    EXPECT_FALSE((rb::testing::PicturePrefetch::Take(File("a@2x.png")) != nullptr));
    EXPECT_TRUE((rb::testing::PicturePrefetch::Take(File("a.png")) != nullptr));
}

TEST_F(PicturePrefetchTest, OpeningGivesWhatTheFileHoldsNow)
{
    Write("changed.png", 6, Qt::red);
    Write("removed.png", 6, Qt::red);
    Write("kept.png", 5, Qt::blue);
    rb::testing::PicturePrefetch::Start(File(""));
    // Rewritten after Start with width 9 and green instead of 6 and red, so the checks below tell
    // what the file holds now from what was read ahead.
    Write("changed.png", 9, Qt::green);
    fs::remove(File("removed.png"));

    const auto changed = Open("changed.png");
    ASSERT_FALSE(changed.IsNil());
    EXPECT_EQ(changed->Width(), 9);
    EXPECT_EQ(TopLeft(changed), QColor(Qt::green).rgba());
    // The file existed when Start ran but was removed before opening, so opening gives nil.
    EXPECT_TRUE(Open("removed.png").IsNil());
    const auto kept = Open("kept.png");
    ASSERT_FALSE(kept.IsNil());
    EXPECT_EQ(TopLeft(kept), QColor(Qt::blue).rgba());
}

TEST_F(PicturePrefetchTest, AFileThatIsNoPictureIsStillRefusedWhenOpened)
{
    // Plain text under a .png name: the prefetch holds nothing for it, and opening it still gives
    // nil.
    std::ofstream(File("fake.png")) << "not a picture";
    rb::testing::PicturePrefetch::Start(File(""));
    EXPECT_FALSE((rb::testing::PicturePrefetch::Take(File("fake.png")) != nullptr));
    EXPECT_TRUE(Open("fake.png").IsNil());
}

TEST_F(PicturePrefetchTest, StopDropsWhatWasNotTakenAndAnotherStartReplacesIt)
{
    Write("a.png", 6, Qt::red);
    rb::testing::PicturePrefetch::Start(File(""));
    rb::testing::PicturePrefetch::Stop();
    EXPECT_FALSE((rb::testing::PicturePrefetch::Take(File("a.png")) != nullptr));
    rb::testing::PicturePrefetch::Start(File(""));
    // Two Starts in a row: the second replaces the first, and the picture can still be taken.
    rb::testing::PicturePrefetch::Start(File(""));
    EXPECT_TRUE((rb::testing::PicturePrefetch::Take(File("a.png")) != nullptr));
}

} // namespace
