/*
 * Tests of rb::Window driven through TestWindow, which logs each event it gets and takes its
 * layout and controls from the test. They cover the order of the build events, the accessor that
 * gives a class's live instance, closing through CancelClose, when a window designed as visible
 * first shows, sheets and panels shown within a parent, locked controls, painting, mouse claiming
 * and finding controls by name. Each test builds windows with TestWindow::Build, or with New
 * followed by Constructor when it must act before building. It then checks the log, the Qt widgets
 * reached through rb::testing, or what Player input produced.
 */
#include "WindowFixture.h"

#include "rb/Canvas.h"
#include "rb/Picture.h"
#include "rb/PushButton.h"
#include "rb/StaticText.h"
#include "rb/testing/Pictures.h"
#include "rb/testing/QtAccess.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A control that logs its Open event into its window's log.
class LoggingLabel : public rb::StaticText {
public:
    // Window() is cast to TestWindow, so this label only works inside a TestWindow. The
    // "Name.Open" entries let a test see the controls' Open events in order against the window's
    // own events.
    void Event_Open() override
    {
        auto window = Window().Cast<TestWindow>();
        window->log.push_back(Name() + ".Open");
    }
};

// Counts the frame's Show events while it is a window of its own.
class ShowCounter : public QObject {
public:
    // Shows of a frame that is the child of another window fail the isWindow() check, so they are
    // not counted here.
    int topLevelShows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // watched is cast to QWidget without a check, so this filter is only installed on frame
        // widgets. Returning false lets every event go on to the frame.
        if (event->type() == QEvent::Show && static_cast<QWidget*>(watched)->isWindow())
            ++topLevelShows;
        return false;
    }
};

class WindowTest : public WindowFixture {};

// Each control's Open comes after the window's Layout, CreateControls and AddMenuHandlers, in the
// order the controls were added, and before the window's own Open.
TEST_F(WindowTest, BuildingRaisesLayoutControlsMenusThenControlOpensThenWindowOpen)
{
    auto window = TestWindow::Build([](TestWindow& w) {
        w.Add<LoggingLabel>("First");
        w.Add<LoggingLabel>("Second");
    });
    EXPECT_EQ(window->log, (Log{"Layout", "CreateControls", "AddMenuHandlers", "First.Open", "Second.Open", "Open"}));
}

// The accessor is keyed by the full class name. A name with no live window gives nil, as
// "Other.Other" shows.
TEST_F(WindowTest, AccessorGivesTheLiveWindowUntilItClosesThenANewOne)
{
    auto first = TestWindow::Build();
    EXPECT_EQ(rb::GetImplicitWindow("TestWindow.TestWindow"), first);
    EXPECT_TRUE(rb::GetImplicitWindow("Other.Other").IsNil());

    first->refuseClose = true;
    first->Close();
    EXPECT_EQ(rb::GetImplicitWindow("TestWindow.TestWindow"), first) << "a refused close keeps the instance";

    first->refuseClose = false;
    first->Close();
    // Both closes, the refused one and the accepted one, asked CancelClose, and each got
    // appQuitting false.
    EXPECT_EQ(first->closeAsked, (std::vector<bool>{false, false}));
    EXPECT_TRUE(rb::GetImplicitWindow("TestWindow.TestWindow").IsNil());

    // Once the first instance has closed, building again makes a new object rather than reviving
    // the closed one.
    auto second = TestWindow::Build();
    EXPECT_NE(second, first);
    EXPECT_EQ(rb::GetImplicitWindow("TestWindow.TestWindow"), second);
    EXPECT_EQ(second->log.back(), "Open") << "the new instance is built afresh";
}

TEST_F(WindowTest, ClosingTheFrameAsksCancelCloseAndARefusalKeepsItOpen)
{
    auto window = TestWindow::Build();
    window->Show();
    window->refuseClose = true;
    // QWidget::close() returns false when the close was refused. The window must still be visible
    // afterwards.
    EXPECT_FALSE(rb::testing::FrameWidgetOf(*window)->close());
    EXPECT_TRUE(window->Visible());
    window->refuseClose = false;
    // The accepted close also ends the instance, so the accessor gives nil.
    EXPECT_TRUE(rb::testing::FrameWidgetOf(*window)->close());
    EXPECT_TRUE(rb::GetImplicitWindow("TestWindow.TestWindow").IsNil());
}

TEST_F(WindowTest, DesignedVisibleWindowAppearsOnceAtTheEndOfTheEvent)
{
    auto window = rb::New<TestWindow>();
    window->layout = [](TestWindow& w) {
        rb::SetProperties(rb::Ref<TestWindow>(&w), rb::PropertyList().Boolean("Visible", true).Bytes());
    };
    ShowCounter counter;
    // The filter goes on before Constructor so that any show done during building would be
    // counted.
    rb::testing::FrameWidgetOf(*window)->installEventFilter(&counter);
    window->Constructor();
    // A designed Visible is held back until the event that built the window ends. ProcessEvents
    // ends it, and then exactly one top-level show follows.
    EXPECT_FALSE(window->Visible()) << "not before the event that built it ends";
    ProcessEvents();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(counter.topLevelShows, 1);
}

TEST_F(WindowTest, DesignedVisibleSheetShownWithinItsParentNeverAppearsOnItsOwn)
{
    auto parent = TestWindow::Build({}, "Parent.Parent");
    parent->Show();
    auto sheet = rb::New<TestWindow>("Sheet.Sheet");
    sheet->layout = [](TestWindow& w) {
        rb::SetProperties(rb::Ref<TestWindow>(&w),
                          rb::PropertyList().Integer("Frame", 8).Boolean("Visible", true).Bytes());
    };
    ShowCounter counter;
    rb::testing::FrameWidgetOf(*sheet)->installEventFilter(&counter);
    sheet->Constructor();
    sheet->ShowWithin(parent);
    ProcessEvents();
    // No top-level show means the frame never appeared as a window of its own, even though its
    // design says Visible. It ends up as a child of the parent's content widget.
    EXPECT_EQ(counter.topLevelShows, 0);
    EXPECT_EQ(rb::testing::FrameWidgetOf(*sheet)->parentWidget(), rb::testing::WidgetOf(*parent));
}

TEST_F(WindowTest, DesignedVisibleWindowHiddenBeforeItAppearsStaysHidden)
{
    auto window = rb::New<TestWindow>();
    window->layout = [](TestWindow& w) {
        rb::SetProperties(rb::Ref<TestWindow>(&w), rb::PropertyList().Boolean("Visible", true).Bytes());
    };
    window->Constructor();
    // A Hide that comes before the deferred show runs cancels that show.
    window->Hide();
    ProcessEvents();
    EXPECT_FALSE(window->Visible());
}

TEST_F(WindowTest, SheetTakesTheParentsInputWhileItIsUp)
{
    rb::Ref<rb::PushButton> button;
    auto parent = TestWindow::Build(
        [&](TestWindow& w) {
            button = w.Add<rb::PushButton>("PushButton1", rb::PropertyList()
                                                              .Integer("Left", 10)
                                                              .Integer("Top", 150)
                                                              .Integer("Width", 80)
                                                              .Integer("Height", 20)
                                                              .Bytes());
        },
        "Parent.Parent");
    // With the parent 400 wide and the sheet 200 wide, the sheet sits at x = (400 - 200) / 2 = 100
    // and y = 0.
    rb::SetProperties(parent, rb::PropertyList().Integer("Width", 400).Integer("Height", 200).Bytes());
    int pushes = 0;
    rb::InstallInstanceEventHandler(button, "Action",
                                    rb::RuntimeCreateDelegate(std::function<void()>([&] { ++pushes; }), "(  )"));
    // With claimMouse set, the parent's MouseDown would log a line, so an empty log proves that no
    // click reached it.
    parent->claimMouse = true;
    parent->Show();
    QWidget* content = rb::testing::WidgetOf(*parent);

    auto sheet = TestWindow::Build({}, "Sheet.Sheet");
    rb::SetProperties(sheet,
                      rb::PropertyList().Integer("Frame", 8).Integer("Width", 200).Integer("Height", 100).Bytes());
    sheet->ShowWithin(parent);
    EXPECT_EQ(rb::testing::FrameWidgetOf(*sheet)->geometry(), QRect(100, 0, 200, 100))
        << "at the top centre of the parent";

    parent->log.clear();
    // (50, 160) lies on the button (10..90 by 150..170), and (350, 190) lies below and beside the
    // sheet. Neither may reach the parent.
    Player::Click(content, QPoint(50, 160));
    Player::Click(content, QPoint(350, 190));
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(parent->log, Log{}) << "the parent's own mouse events are held back too";

    // (150, 50) in the parent is inside the sheet, which is 100..300 by 0..100. In the sheet's own
    // coordinates that is (150 - 100, 50 - 0) = (50, 50).
    Player::Click(content, QPoint(150, 50));
    EXPECT_EQ(sheet->log.back(), "MouseDown 50,50") << "the sheet has the click";

    parent->Width(600);
    parent->Height(300);
    // After the parent grows to 600 x 300, (550, 250) is in the new area. The click must still be
    // held back.
    Player::Click(content, QPoint(550, 250));
    EXPECT_EQ(parent->log, Log{}) << "also where the parent has grown";

    sheet->Close();
    Player::Click(content, QPoint(50, 160));
    EXPECT_EQ(pushes, 1) << "the parent has its input back once the sheet has closed";
}

TEST_F(WindowTest, SheetEndsWithTheWindowItIsShownWithin)
{
    auto parent = TestWindow::Build({}, "Parent.Parent");
    parent->Show();
    auto sheet = TestWindow::Build({}, "Sheet.Sheet");
    rb::SetProperties(sheet, rb::PropertyList().Integer("Frame", 8).Bytes());
    sheet->ShowWithin(parent);
    // Closing the parent also ends the sheet shown within it, once the queued events have run.
    parent->Close();
    ProcessEvents();
    EXPECT_TRUE(rb::GetImplicitWindow("Sheet.Sheet").IsNil());
    // Neither Show nor ShowWithin the closed parent brings the ended sheet back.
    sheet->Show();
    sheet->ShowWithin(parent);
    EXPECT_FALSE(sheet->Visible());

    auto newParent = TestWindow::Build({}, "Parent.Parent");
    newParent->Show();
    auto newSheet = TestWindow::Build({}, "Sheet.Sheet");
    newSheet->ShowWithin(newParent);
    EXPECT_TRUE(newSheet->Visible());
    // Asking to show within a closed window leaves the sheet where it already is, under the new
    // parent.
    newSheet->ShowWithin(parent);
    EXPECT_EQ(rb::testing::FrameWidgetOf(*newSheet)->parentWidget(), rb::testing::WidgetOf(*newParent))
        << "not within a closed window";
}

TEST_F(WindowTest, PanelShowsWithinItsParentWithoutTakingItsInput)
{
    rb::Ref<rb::PushButton> button;
    auto parent = TestWindow::Build(
        [&](TestWindow& w) {
            button = w.Add<rb::PushButton>(
                "PushButton1",
                rb::PropertyList().Integer("Top", 150).Integer("Width", 80).Integer("Height", 20).Bytes());
        },
        "Parent.Parent");
    rb::SetProperties(parent, rb::PropertyList().Integer("Width", 400).Integer("Height", 200).Bytes());
    int pushes = 0;
    rb::InstallInstanceEventHandler(button, "Action",
                                    rb::RuntimeCreateDelegate(std::function<void()>([&] { ++pushes; }), "(  )"));
    parent->Show();
    auto panel = TestWindow::Build({}, "Panel.Panel");
    // Frame 10 is a panel. Unlike a sheet, it leaves the parent's button usable while it is up.
    rb::SetProperties(panel,
                      rb::PropertyList().Integer("Frame", 10).Integer("Width", 200).Integer("Height", 100).Bytes());
    panel->ShowWithin(parent);
    // Hiding the panel and showing it again must raise Activate a second time.
    panel->Hide();
    panel->ShowWithin(parent);
    EXPECT_EQ(std::count(panel->log.begin(), panel->log.end(), "Activate"), 2) << "activated at each showing";
    // (10, 160) is inside the button's row, 150..170, and the click pushes it even while the panel
    // is up.
    Player::Click(rb::testing::WidgetOf(*parent), QPoint(10, 160));
    EXPECT_EQ(pushes, 1);
}

TEST_F(WindowTest, KeysInASheetStayInTheSheet)
{
    auto parent = TestWindow::Build(
        [](TestWindow& w) {
            w.Add<rb::PushButton>("PushButton1", rb::PropertyList().Integer("Width", 80).Integer("Height", 20).Bytes());
        },
        "Parent.Parent");
    rb::SetProperties(parent, rb::PropertyList().Integer("Width", 400).Integer("Height", 200).Bytes());
    parent->Show();
    auto sheet = TestWindow::Build(
        [](TestWindow& w) {
            w.Add<rb::PushButton>("PushButton1", rb::PropertyList().Integer("Width", 80).Integer("Height", 20).Bytes());
            w.Add<rb::PushButton>(
                "PushButton2",
                rb::PropertyList().Integer("Top", 30).Integer("Width", 80).Integer("Height", 20).Bytes());
        },
        "Sheet.Sheet");
    rb::SetProperties(sheet,
                      rb::PropertyList().Integer("Frame", 8).Integer("Width", 200).Integer("Height", 100).Bytes());
    sheet->ShowWithin(parent);
    ProcessEvents();
    QWidget* sheetFrame = rb::testing::FrameWidgetOf(*sheet);
    QWidget* parentFrame = rb::testing::FrameWidgetOf(*parent);
    // Four Tab presses, each sent to whatever widget holds focus in the parent's frame. The sheet
    // has two buttons, so focus can move within it. After each press, focus must still be inside
    // the sheet's frame and never on the parent's own button.
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_NE(parentFrame->focusWidget(), nullptr);
        Player::Key(parentFrame->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(sheetFrame->isAncestorOf(parentFrame->focusWidget()))
            << parentFrame->focusWidget()->metaObject()->className();
    }
}

TEST_F(WindowTest, LockedControlsFollowTheWindowAsItGrows)
{
    auto window = rb::New<TestWindow>();
    window->layout = [](TestWindow& w) {
        rb::SetProperties(rb::Ref<TestWindow>(&w),
                          rb::PropertyList().Integer("Width", 281).Integer("Height", 80).Bytes());
    };
    window->createControls = [](TestWindow& w) {
        const auto place = [](bool left, bool top, bool right, bool bottom) {
            return rb::PropertyList()
                .Integer("Left", 10)
                .Integer("Top", 40)
                .Integer("Width", 80)
                .Integer("Height", 20)
                .Boolean("LockLeft", left)
                .Boolean("LockTop", top)
                .Boolean("LockRight", right)
                .Boolean("LockBottom", bottom)
                .Bytes();
        };
        w.Add<rb::PushButton>("Bottom", place(true, false, false, true));
        w.Add<rb::PushButton>("TopBottom", place(false, true, false, true));
        w.Add<rb::PushButton>("Right", place(false, true, true, false));
        w.Add<rb::PushButton>("LeftRight", place(true, true, true, false));
        w.Add<rb::PushButton>("None", place(false, false, false, false));
    };
    window->Constructor();
    window->Show();
    // The window grows by 20 each way, from 281 x 80 to 301 x 100. Bottom is locked to the bottom,
    // so its top goes from 40 to 60. TopBottom is stretched to height 40. Right, which is locked
    // right but not left, moves to left 30. LeftRight widens to 100. None stays where it was.
    window->Height(100);
    window->Width(301);
    struct Case {
        const char* name;
        QRect place;
    };
    // clang-format off
    const Case cases[] = {
        {"Bottom", {10, 60, 80, 20}},    {"TopBottom", {10, 40, 80, 40}}, {"Right", {30, 40, 80, 20}},
        {"LeftRight", {10, 40, 100, 20}}, {"None", {10, 40, 80, 20}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = rb::RuntimeWindowControlByName(window, c.name).Cast<rb::RectControl>();
        // The framework's values and the Qt widget's geometry must agree.
        EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()), c.place);
        EXPECT_EQ(rb::testing::WidgetOf(*control)->geometry(), c.place);
    }
    EXPECT_EQ(rb::testing::WidgetOf(*window)->size(), QSize(301, 100));
}

TEST_F(WindowTest, BackColourAndBackdropPaintTheContent)
{
    auto window = TestWindow::Build();
    rb::SetProperties(window, rb::PropertyList()
                                  .Integer("Width", 40)
                                  .Integer("Height", 30)
                                  .Boolean("HasBackColor", true)
                                  .Color("BackColor", 0x336699)
                                  .Bytes());
    // The 10 x 10 backdrop covers (5, 5). At (30, 20), outside the backdrop, the back colour
    // shows.
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    window->Backdrop(rb::testing::PictureFromImage(red));
    window->Show();
    const QImage shown = rb::testing::WidgetOf(*window)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(0x33, 0x66, 0x99));
    // With the backdrop removed, the back colour shows at (5, 5) too.
    window->Backdrop(nullptr);
    EXPECT_EQ(rb::testing::WidgetOf(*window)->grab().toImage().pixelColor(5, 5), QColor(0x33, 0x66, 0x99));
}

TEST_F(WindowTest, ClaimedPressSendsItsReleaseToMouseUpAndTheMouseIsTracked)
{
    auto window = TestWindow::Build();
    rb::SetProperties(window, rb::PropertyList().Integer("Width", 100).Integer("Height", 100).Bytes());
    window->Show();
    QWidget* content = rb::testing::WidgetOf(*window);
    // This click comes while claimMouse is false. Its press logs MouseDown, but its release gets
    // no MouseUp.
    Player::Click(content, QPoint(3, 4));
    window->claimMouse = true;
    Player::Click(content, QPoint(5, 6));
    EXPECT_EQ(window->log, (Log{"Layout", "CreateControls", "AddMenuHandlers", "Open", "MouseDown 3,4", "MouseDown 5,6",
                                "MouseUp 5,6"}));
    // MouseX and MouseY keep the position of the last mouse event, here the release at (5, 6).
    EXPECT_EQ(window->MouseX(), 5);
    EXPECT_EQ(window->MouseY(), 6);
}

TEST_F(WindowTest, ControlsAreFoundByNameAndByNameAndIndex)
{
    auto window = TestWindow::Build([](TestWindow& w) {
        w.Add<rb::Canvas>("Canvas1");
        // The three controls share the name "wbox", and each has its own Index.
        for (std::int32_t index : {0, 1, 2})
            w.Add<rb::Canvas>("wbox", rb::PropertyList().Integer("Index", index).Bytes());
    });
    const auto box1 = rb::RuntimeWindowControlByNameIndex(window, "wbox", 1);
    ASSERT_FALSE(box1.IsNil());
    EXPECT_EQ(box1->Index(), 1);
    // Looking up by name alone gives the member with Index 0, while "Canvas1", added with no
    // Index, has kNoIndex.
    EXPECT_EQ(rb::RuntimeWindowControlByName(window, "wbox")->Index(), 0);
    EXPECT_EQ(rb::RuntimeWindowControlByName(window, "Canvas1")->Index(), rb::Control::kNoIndex);
    // An index with no member, or a name that was never added, gives nil.
    EXPECT_TRUE(rb::RuntimeWindowControlByNameIndex(window, "wbox", 3).IsNil());
    EXPECT_TRUE(rb::RuntimeWindowControlByName(window, "Canvas2").IsNil());
    // The design name joins the window's class, "TestWindow", to the control's name.
    EXPECT_EQ(box1->DesignName(), "TestWindow.wbox");
}

} // namespace
