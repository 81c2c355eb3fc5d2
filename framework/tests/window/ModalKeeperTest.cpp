// A modal window stays in front of the windows that it blocks: when one of
// them takes the focus, raised over it as a click does under a window manager
// that leaves stacking to the program, the modal window comes back in front
// with the keyboard. Run on the offscreen platform and on a bare X server,
// where nothing but the program keeps the modal window in front.
#include "WindowFixture.h"

#include "rb/MsgBox.h"
#include "rb/testing/QtAccess.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

constexpr std::int32_t kMessageBox = -1;

class ModalKeeperTest : public WindowFixture {
protected:
    // The main window, then one window of each frame code over it, front-most last.
    void ShowWindows(const std::vector<std::int32_t>& frames)
    {
        std::vector<std::int32_t> all{0};
        all.insert(all.end(), frames.begin(), frames.end());
        for (std::int32_t frame : all) {
            if (frame == kMessageBox) {
                rb::MsgBox("Please choose a number between 1 and 42.");
                ProcessEvents();
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
                        shown_.push_back(widget);
                continue;
            }
            const std::string name = "Shown" + std::to_string(windows_.size());
            auto window = TestWindow::Build({}, name + "." + name);
            rb::SetProperties(window, rb::PropertyList().Integer("Frame", frame).Bytes());
            window->Show();
            ProcessEvents();
            windows_.push_back(window);
            shown_.push_back(rb::testing::FrameWidgetOf(*window));
        }
        // The modal window has the keyboard, else the last one shown.
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == (modal ? modal : shown_.back()); }));
    }

    // As the window system does on a click: the window is put on top and given the keyboard.
    static void TakeFocus(QWidget* frame)
    {
        frame->raise();
        frame->activateWindow();
    }

    static bool InFront(QWidget* frame)
    {
        if (QApplication::activeWindow() != frame)
            return false;
        // Only X tells which window lies on top.
        return QGuiApplication::platformName() != "xcb" ||
               QApplication::topLevelAt(frame->geometry().center()) == frame;
    }

    std::vector<rb::Ref<TestWindow>> windows_;
    std::vector<QWidget*> shown_; // the frames of the windows and the message box, in the order shown
};

struct Case {
    const char* what;
    std::vector<std::int32_t> over; // the frame codes shown over the main window, in order
    std::size_t takesFocus;         // 0 the main window, then those over it
    std::size_t inFront;
};

TEST_F(ModalKeeperTest, AModalWindowComesBackInFrontOfAWindowThatItBlocksWhenThatTakesTheFocus)
{
    const Case cases[] = {
        {"the preferences editor over the board", {1}, 0, 1},
        {"the about box over the board", {4}, 0, 1},
        {"a message box over the board", {kMessageBox}, 0, 1},
        {"the quit confirmation over the end window: the end window", {1, 2}, 1, 2},
        {"the quit confirmation over the end window: the board", {1, 2}, 0, 2},
        {"a panel shown over the editor is not blocked and keeps the focus", {1, 10}, 2, 2},
        {"no modal window: the board keeps the focus", {10}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowWindows(c.over);
        HideCounter hides;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr)
            modal->installEventFilter(&hides);
        const std::size_t activations = windows_[0]->log.size(); // its Activate events among them

        TakeFocus(shown_[c.takesFocus]);
        ProcessEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return InFront(shown_[c.inFront]); }, 5000))
            << "in front: " << QApplication::activeWindow();
        ProcessEvents();
        // X raises it; elsewhere it is shown anew, once.
        const bool shownAnew = c.inFront != c.takesFocus && QGuiApplication::platformName() != "xcb";
        EXPECT_EQ(hides.count, shownAnew ? 1 : 0);
        EXPECT_EQ(windows_[0]->log.size() > activations, c.inFront == 0)
            << "the board's Activate event, raised when it has the keyboard, and only then";

        TearDown();
        windows_.clear();
        shown_.clear();
    }
}

} // namespace
