// Windows on a screen too small for the program's largest: a window of its
// own shows at full size where it fits the screen whole, and at the
// program's scale where it does not; a window shown within another shows at
// that one's scale, and at its own again once it is a window of its own.
// Whatever the scale, the program sees design units.
#include "WindowFixture.h"

#include "rb/PushButton.h"
#include "rb/StaticText.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"

#include <QApplication>
#include <QWidget>

#include <string>

namespace {

using Log = std::vector<std::string>;

constexpr double kScale = 0.5;

class WindowScaleTest : public WindowFixture {
protected:
    // A screen of 640 x 480, and the program's scale for a larger window.
    void SetUp() override
    {
        rb::testing::SetScreenArea({640, 480});
        rb::testing::SetScreenScale(kScale);
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        rb::testing::SetScreenScale(1.0);
        rb::testing::SetScreenArea({});
    }

    // A window of that size with a label of text size 20 at (40, 20) and a
    // button at (40, 60), both 100 x 20.
    static rb::Ref<TestWindow> Built(const std::string& name, int width, int height, int frame = 0)
    {
        auto window = rb::New<TestWindow>(name + "." + name);
        window->layout = [=](TestWindow& w) {
            rb::SetProperties(
                rb::Ref<TestWindow>(&w),
                rb::PropertyList().Integer("Frame", frame).Integer("Width", width).Integer("Height", height).Bytes());
        };
        window->createControls = [](TestWindow& w) {
            w.Add<rb::StaticText>("Label", rb::PropertyList()
                                               .Integer("Left", 40)
                                               .Integer("Top", 20)
                                               .Integer("Width", 100)
                                               .Integer("Height", 20)
                                               .String("Text", "Apple")
                                               .Bytes())
                ->TextSize(20);
            w.Add<rb::PushButton>("Button", rb::PropertyList()
                                                .Integer("Left", 40)
                                                .Integer("Top", 60)
                                                .Integer("Width", 100)
                                                .Integer("Height", 20)
                                                .String("Caption", "OK")
                                                .Bytes());
        };
        window->claimMouse = true;
        window->Constructor();
        return window;
    }

    static QWidget* Control(const rb::Ref<TestWindow>& window, const char* name)
    {
        return rb::testing::WidgetOf(*rb::RuntimeWindowControlByName(window, name).As<rb::RectControl>());
    }

    // How the window shows, as "content 200 x 100, label (20, 10) 50 x 10 of
    // 10 px, button (20, 30) 50 x 10 of 4.5 pt".
    static std::string Shown(const rb::Ref<TestWindow>& window)
    {
        auto size = [](QSize s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); };
        auto place = [&](const QWidget* w) {
            return "(" + std::to_string(w->x()) + ", " + std::to_string(w->y()) + ") " + size(w->size());
        };
        const QWidget* label = Control(window, "Label");
        const QWidget* button = Control(window, "Button");
        return "content " + size(rb::testing::WidgetOf(*window)->size()) + ", label " + place(label) + " of " +
               std::to_string(label->font().pixelSize()) + " px, button " + place(button) + " of " +
               QString::number(button->font().pointSizeF() / QApplication::font().pointSizeF()).toStdString() +
               " of the application's points";
    }

    // A click at the pixel that shows the design point.
    static std::string ClickAt(const rb::Ref<TestWindow>& window, QPoint design, double scale)
    {
        window->log.clear();
        const QPoint pixel(static_cast<int>(design.x() * scale), static_cast<int>(design.y() * scale));
        Player::Click(rb::testing::WidgetOf(*window), pixel);
        return window->log.empty() ? "nothing" : window->log.front();
    }
};

TEST_F(WindowScaleTest, AWindowOfItsOwnIsAtFullSizeWhereItFitsTheScreen)
{
    struct Case {
        const char* what;
        QSize size;
        int frame;
        double scale;
    };
    const Case cases[] = {
        {"a document window that fits", {400, 300}, 0, 1.0},
        {"a dialog that fits", {400, 300}, 1, 1.0},
        {"a document window taller than the screen", {400, 500}, 0, kScale},
        {"a dialog wider than the screen", {700, 300}, 2, kScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = Built("Own", c.size.width(), c.size.height(), c.frame);
        window->Show();
        ProcessEvents();
        const QSize content = c.size * c.scale;
        const std::string scaled = c.scale == 1.0 ? "label (40, 20) 100 x 20 of 20 px, button (40, 60) 100 x 20 of 1"
                                                  : "label (20, 10) 50 x 10 of 10 px, button (20, 30) 50 x 10 of 0.5";
        EXPECT_EQ(Shown(window), "content " + std::to_string(content.width()) + " x " +
                                     std::to_string(content.height()) + ", " + scaled + " of the application's points");
        EXPECT_EQ(ClickAt(window, {301, 201}, c.scale), "MouseDown 301,201");
        window->Close();
    }
}

TEST_F(WindowScaleTest, AWindowShownWithinAnotherTakesItsScaleAndGivesItBackWhenItShowsOnItsOwn)
{
    auto board = Built("Board", 800, 600);
    board->Show();
    auto sheet = Built("Sheet", 300, 200, 8);
    const std::string full = "content 300 x 200, label (40, 20) 100 x 20 of 20 px, button (40, 60) 100 x 20 of 1 "
                             "of the application's points";
    ASSERT_EQ(Shown(sheet), full);

    sheet->ShowWithin(board);
    ProcessEvents();
    EXPECT_EQ(Shown(sheet), "content 150 x 100, label (20, 10) 50 x 10 of 10 px, button (20, 30) 50 x 10 of 0.5 "
                            "of the application's points");
    EXPECT_EQ(rb::testing::FrameWidgetOf(*sheet)->geometry(), QRect(125, 0, 150, 100)) << "at the top centre";
    EXPECT_EQ(ClickAt(sheet, {201, 151}, kScale), "MouseDown 201,151");

    sheet->Show();
    ProcessEvents();
    EXPECT_EQ(Shown(sheet), full);
    EXPECT_EQ(ClickAt(sheet, {200, 150}, 1.0), "MouseDown 200,150");
}

} // namespace
