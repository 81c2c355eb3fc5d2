// How windows meet the desktop: the frame that each kind of window asks the
// window manager for, where a window is placed, whose transient child it is,
// and where the keyboard goes as windows come and go.
#include "WindowFixture.h"

#include "rb/CheckBox.h"
#include "rb/MsgBox.h"
#include "rb/PushButton.h"
#include "rb/StaticText.h"
#include "rb/TextArea.h"
#include "rb/TextField.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class DesktopTest : public WindowFixture {
protected:
    // Builds the window under the name "name.name", applies properties after the layout and before
    // Show, and processes events so the window manager's effects have landed before the test reads
    // them.
    static rb::Ref<TestWindow> Shown(const std::string& name, const std::string& properties,
                                     std::function<void(TestWindow&)> controls = {})
    {
        auto window = TestWindow::Build(std::move(controls), name + "." + name);
        rb::SetProperties(window, properties);
        window->Show();
        ProcessEvents();
        return window;
    }

    // The native QWindow of the frame, used to compare transient parents and to send close
    // requests as the window manager would.
    static QWindow* Native(const rb::Ref<TestWindow>& window)
    {
        return rb::testing::FrameWidgetOf(*window)->windowHandle();
    }

    // 300 x 200, within 100 x 90 and 500 x 400.
    static std::string Sized(bool resizeable)
    {
        return rb::PropertyList()
            .Integer("Width", 300)
            .Integer("Height", 200)
            .Integer("MinWidth", 100)
            .Integer("MinHeight", 90)
            .Integer("MaxWidth", 500)
            .Integer("MaxHeight", 400)
            .Boolean("Resizeable", resizeable)
            .Bytes();
    }

    // Returns the first visible QMessageBox, or nullptr when none is shown yet. Tests use nullptr
    // to show that a box has not appeared.
    static QMessageBox* MessageBox()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        return nullptr;
    }
};

// Pairs the designed Frame code and button switches with the expected window type, modality, title
// bar and button hints.
struct FrameCase {
    const char* what;
    std::int32_t frame;
    bool close, minimize, maximize, resizeable;
    Qt::WindowType type;
    bool modal, title;
    Qt::WindowFlags buttons;
};

TEST_F(DesktopTest, EachFrameCodeAsksForItsKindAndOnlyTheDesignedButtons)
{
    using F = Qt::WindowFlags;
    const F close = Qt::WindowCloseButtonHint, minimize = Qt::WindowMinimizeButtonHint,
            maximize = Qt::WindowMaximizeButtonHint;
    // On a document window (Frame 0), maximize needs Resizeable, and the third row shows minimize
    // follows its switch. A movable modal (Frame 1) never gets minimize. Frames 2 and 4 have no
    // title bar and so no buttons, whatever is asked. Frame 10 is a non-modal tool window.
    const FrameCase cases[] = {
        {"document, fixed size (the main window)", 0, true, true, false, false, Qt::Window, false, true,
         close | minimize},
        {"document with every button, resizeable", 0, true, true, true, true, Qt::Window, false, true,
         close | minimize | maximize},
        {"document: no maximize without resizing", 0, true, false, true, false, Qt::Window, false, true, close},
        {"document without buttons", 0, false, false, false, false, Qt::Window, false, true, {}},
        {"movable modal, resizeable (the editor): never minimized", 1, true, true, false, true, Qt::Dialog, true, true,
         close},
        {"movable modal, fixed size (the end window)", 1, true, true, false, false, Qt::Dialog, true, true, close},
        {"movable modal, resizeable with a maximize button", 1, false, false, true, true, Qt::Dialog, true, true,
         maximize},
        {"modal dialog (the quit confirmation)", 2, false, false, false, false, Qt::Dialog, true, false, {}},
        {"modal dialog: no title bar, so no buttons", 2, true, true, true, true, Qt::Dialog, true, false, {}},
        {"plain box (the about box)", 4, false, false, false, false, Qt::Dialog, true, false, {}},
        {"sheet shown on its own", 8, true, true, false, true, Qt::Dialog, true, true, close},
        {"panel shown on its own", 10, true, false, false, false, Qt::Tool, false, true, close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = Shown("Framed", rb::PropertyList()
                                          .Integer("Frame", c.frame)
                                          .Boolean("CloseButton", c.close)
                                          .Boolean("MinimizeButton", c.minimize)
                                          .Boolean("MaximizeButton", c.maximize)
                                          .Boolean("Resizeable", c.resizeable)
                                          .Bytes());
        const Qt::WindowFlags flags = rb::testing::FrameWidgetOf(*window)->windowFlags();
        // WindowType_Mask isolates the type bits from the hint flags, so Qt::Dialog and Qt::Tool
        // can be compared exactly.
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
        EXPECT_EQ(rb::testing::FrameWidgetOf(*window)->windowModality(), c.modal ? Qt::ApplicationModal : Qt::NonModal);
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !c.title);
        EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), c.title);
        // Only the three button hints are compared; other hints the frame carries are ignored.
        EXPECT_EQ(flags & (close | minimize | maximize), c.buttons);
        // Each case closes its window so the next one builds a fresh "Framed".
        window->Close();
    }
}

TEST_F(DesktopTest, AWindowThatIsNotResizeableHasOneSizeAndAResizeableOneItsDesignedLimits)
{
    auto fixed = Shown("Fixed", Sized(false));
    const QWidget* frame = rb::testing::FrameWidgetOf(*fixed);
    // A fixed-size window ignores its designed limits: minimum and maximum are both its own 300 x
    // 200.
    EXPECT_EQ(frame->minimumSize(), QSize(300, 200));
    EXPECT_EQ(frame->maximumSize(), QSize(300, 200));

    auto resizeable = Shown("Resizeable", Sized(true));
    // A resizeable window opens at its designed size, with the frame limited to the designed
    // minimum and maximum.
    EXPECT_EQ(rb::testing::WidgetOf(*resizeable)->size(), QSize(300, 200));
    EXPECT_EQ(rb::testing::FrameWidgetOf(*resizeable)->minimumSize(), QSize(100, 90));
    EXPECT_EQ(rb::testing::FrameWidgetOf(*resizeable)->maximumSize(), QSize(500, 400));
}

// Asked for a size beyond its limits, a resizeable window keeps the size it
// shows, and a control locked to its right and bottom follows that size.
TEST_F(DesktopTest, AResizeableWindowAskedBeyondItsLimitsKeepsToThem)
{
    struct Asked {
        std::int32_t width, height;
        QSize kept;
    };
    // Each dimension is clamped on its own to 100..500 wide and 90..400 high. For example, 50 x
    // 1000 becomes 100 x 400, -1 x 0 becomes 100 x 90, and a height of 95 is kept because it is
    // within limits.
    const Asked asks[] = {{50, 1000, {100, 400}},
                          {10, 400, {100, 400}},
                          {-1, 0, {100, 90}},
                          {600, 95, {500, 95}},
                          {300, 200, {300, 200}}};
    // The label is locked only to the right and bottom, so it keeps its distance from the
    // bottom-right corner.
    const std::string corner = rb::PropertyList()
                                   .Integer("Left", 50)
                                   .Integer("Top", 50)
                                   .Integer("Width", 20)
                                   .Integer("Height", 20)
                                   .Boolean("LockLeft", false)
                                   .Boolean("LockTop", false)
                                   .Boolean("LockRight", true)
                                   .Boolean("LockBottom", true)
                                   .Bytes();
    auto window = Shown("Limited", Sized(true), [&](TestWindow& w) { w.Add<rb::StaticText>("StaticText1", corner); });
    const auto label = rb::RuntimeWindowControlByName(window, "StaticText1").Cast<rb::RectControl>();
    // The offset from the designed 300 x 200 corner is -250, -150. For a kept size of 100 x 400
    // the label must end at -150, 250.
    const QPoint designed(label->Left() - 300, label->Top() - 200); // from the corner
    for (const auto& asked : asks) {
        SCOPED_TRACE(std::to_string(asked.width) + " x " + std::to_string(asked.height));
        window->Width(asked.width);
        window->Height(asked.height);
        // Lets the resize reach the widgets before both the rb size and the Qt content size are
        // compared.
        ProcessEvents();
        EXPECT_EQ(QSize(window->Width(), window->Height()), asked.kept);
        EXPECT_EQ(rb::testing::WidgetOf(*window)->size(), asked.kept);
        EXPECT_EQ(QPoint(label->Left(), label->Top()), designed + QPoint(asked.kept.width(), asked.kept.height()));
    }
}

// The window manager resizes the frame when the player drags its edge: the
// window keeps that size instead of springing back to its last one.
TEST_F(DesktopTest, AResizeableWindowKeepsTheSizeThePlayerGivesItsFrame)
{
    auto window = Shown("Dragged", Sized(true));
    QWidget* frame = rb::testing::FrameWidgetOf(*window);
    // Whatever the frame adds around the content, such as a border, is measured first, so the
    // frame can be resized exactly as a drag would.
    const QSize extra = frame->size() - rb::testing::WidgetOf(*window)->size();
    frame->resize(QSize(450, 350) + extra);
    ProcessEvents();
    EXPECT_EQ(QSize(window->Width(), window->Height()), QSize(450, 350));
    EXPECT_EQ(rb::testing::WidgetOf(*window)->size(), QSize(450, 350));
    // The frame keeps the dragged size rather than being set back to the window's earlier one.
    EXPECT_EQ(frame->size(), QSize(450, 350) + extra);
}

TEST_F(DesktopTest, OnAScaledScreenAResizeableWindowOpensAtItsScaledSize)
{
    // At half scale, a 200 x 150 screen area cannot hold the designed 300 x 200.
    rb::testing::SetScreenScale(0.5);
    rb::testing::SetScreenArea({200, 150}); // too small for it
    auto window = Shown(
        "Scaled", rb::PropertyList().Integer("Width", 300).Integer("Height", 200).Boolean("Resizeable", true).Bytes());
    // Scale and area are restored right after Show so later tests do not inherit them; the sizes
    // read below were fixed when the window was shown.
    rb::testing::SetScreenScale(1.0);
    rb::testing::SetScreenArea({});
    EXPECT_EQ(rb::testing::WidgetOf(*window)->size(), QSize(150, 100));
    EXPECT_EQ(rb::testing::FrameWidgetOf(*window)->size(), QSize(150, 100));
}

TEST_F(DesktopTest, AModalDialogHasABorderOfItsOwnAroundItsContent)
{
    auto dialog =
        Shown("Dialog", rb::PropertyList().Integer("Frame", 2).Integer("Width", 100).Integer("Height", 50).Bytes());
    // A 100 x 50 dialog gets a 102 x 52 frame with its content at 1,1, that is a one-pixel border
    // on every side.
    EXPECT_EQ(rb::testing::FrameWidgetOf(*dialog)->size(), QSize(102, 52));
    EXPECT_EQ(rb::testing::WidgetOf(*dialog)->pos(), QPoint(1, 1));
    const QImage shown = rb::testing::FrameWidgetOf(*dialog)->grab().toImage();
    EXPECT_NE(shown.pixelColor(0, 20), shown.pixelColor(10, 20)) << "the border differs from the content";
}

TEST_F(DesktopTest, TheFramesCloseBoxDoesNothingWhereNoCloseButtonIsDesigned)
{
    for (bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton);
        auto window =
            Shown("Closing", rb::PropertyList().Integer("Frame", 1).Boolean("CloseButton", closeButton).Bytes());
        // The close request goes to the native window, not through rb, as a window manager would
        // send it.
        Native(window)->close(); // as the window manager asks
        ProcessEvents();
        // With no designed close button the window is still found by name and nothing is recorded
        // in closeAsked. With one, it closes and one request is recorded.
        EXPECT_EQ(rb::GetImplicitWindow("Closing.Closing").IsNil(), closeButton);
        EXPECT_EQ(window->closeAsked.size(), closeButton ? 1u : 0u);
        // Closes the window in both cases so the next iteration starts without one named
        // "Closing".
        window->Close();
    }
}

TEST_F(DesktopTest, AWindowIsCentredOnceAndNeverAboveTheScreensTop)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto first = Shown("First", rb::PropertyList().Bytes()); // shows what the window manager adds
    auto small = Shown("Small", rb::PropertyList().Integer("Width", 200).Integer("Height", 100).Bytes());
    // Centring counts the window manager's frame, so the frame geometry's centre, not the
    // content's, must equal the available area's centre.
    EXPECT_EQ(rb::testing::FrameWidgetOf(*small)->frameGeometry().center(), area.center()) << "with its frame";

    auto tall = Shown("Tall", rb::PropertyList().Integer("Width", 200).Integer("Height", area.height() + 300).Bytes());
    // A window taller than the area by 300 pixels is not centred above the top; its frame starts
    // at the area's top.
    EXPECT_EQ(rb::testing::FrameWidgetOf(*tall)->y(), area.top()) << "the title bar stays on the screen";

    // Shown again, for instance by a dialog's Cancel: it stays where the
    // player left it, and is not mapped anew, which a window manager would
    // place anew.
    QWidget* frame = rb::testing::FrameWidgetOf(*small);
    frame->move(10, 20);
    // Counts hide events on the frame. Zero hides shows the second Show did not unmap and map the
    // window again.
    HideCounter hides;
    frame->installEventFilter(&hides);
    small->Show();
    ProcessEvents();
    EXPECT_EQ(frame->pos(), QPoint(10, 20));
    EXPECT_EQ(hides.count, 0);
}

TEST_F(DesktopTest, AWindowShownOverAnotherIsItsTransientChild)
{
    auto main = Shown("Main", rb::PropertyList().Integer("Frame", 0).Bytes());
    // Every frame code other than 0, shown while only Main is open, becomes Main's transient
    // child. Each is closed so the next starts alone over Main.
    for (std::int32_t frame : {1, 2, 4, 8, 10}) {
        SCOPED_TRACE(frame);
        auto over = Shown("Over", rb::PropertyList().Integer("Frame", frame).Bytes());
        EXPECT_EQ(Native(over)->transientParent(), Native(main));
        over->Close();
    }
    auto document = Shown("Document", rb::PropertyList().Integer("Frame", 0).Bytes());
    EXPECT_EQ(Native(document)->transientParent(), nullptr) << "a document window belongs to no other";

    auto dialog = Shown("Dialog", rb::PropertyList().Integer("Frame", 1).Bytes());
    // The dialog's transient parent is the window in front, now Document, not Main.
    EXPECT_EQ(Native(dialog)->transientParent(), Native(document)) << "the front-most window";
    rb::MsgBox("Hello");
    ProcessEvents();
    ASSERT_NE(MessageBox(), nullptr);
    EXPECT_EQ(MessageBox()->windowHandle()->transientParent(), Native(dialog));
    // Accepting dismisses the box so it does not stay open into later tests.
    MessageBox()->accept();
}

TEST_F(DesktopTest, AWindowShownBeforeTheWindowItBelongsToFollowsIt)
{
    std::vector<std::string> shown;
    rb::Ref<TestWindow> dialog;
    auto main = rb::New<TestWindow>("Main.Main");
    // Main's layout makes it visible while it is being constructed, before events have run.
    main->layout = [](TestWindow& w) {
        rb::SetProperties(rb::Ref<TestWindow>(&w), rb::PropertyList().Boolean("Visible", true).Bytes());
    };
    main->Constructor();
    dialog = TestWindow::Build({}, "Dialog.Dialog");
    rb::SetProperties(dialog, rb::PropertyList().Integer("Frame", 1).Bytes());
    // Shown while Main is not yet on screen, the dialog waits rather than appearing first.
    dialog->Show();
    EXPECT_FALSE(dialog->Visible()) << "not before the main window";
    // Running events lets Main appear; the waiting dialog follows it as Main's transient child.
    ProcessEvents();
    EXPECT_TRUE(main->Visible());
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(Native(dialog)->transientParent(), Native(main));

    auto hidden = TestWindow::Build({}, "Hidden.Hidden");
    auto another = rb::New<TestWindow>("Another.Another");
    // Another is constructed the same way and is still waiting to appear. With Main hidden and
    // Dialog closed, Hidden's Show has to wait for Another.
    another->layout = main->layout;
    another->Constructor();
    rb::SetProperties(hidden, rb::PropertyList().Integer("Frame", 1).Bytes());
    main->Hide();
    dialog->Close();
    hidden->Show();
    // The Hide comes before events run, so the pending show must be dropped rather than carried
    // out later.
    hidden->Hide();
    ProcessEvents();
    EXPECT_FALSE(hidden->Visible()) << "hidden while it waited";
}

// A message box asked for before the start-up's main window has appeared
// (the game's word on a broken install) comes up after it, its transient
// child, instead of being buried under it.
TEST_F(DesktopTest, AMessageBoxAskedForBeforeTheMainWindowAppearsFollowsIt)
{
    auto main = rb::New<TestWindow>("Main.Main");
    main->layout = [](TestWindow& w) {
        rb::SetProperties(rb::Ref<TestWindow>(&w), rb::PropertyList().Boolean("Visible", true).Bytes());
    };
    main->Constructor();
    rb::MsgBox("Some files are missing.");
    // MsgBox returns at once, but the box is held back until the main window has appeared.
    EXPECT_EQ(MessageBox(), nullptr) << "not before the main window";
    ProcessEvents();
    EXPECT_TRUE(main->Visible());
    ASSERT_NE(MessageBox(), nullptr);
    EXPECT_EQ(MessageBox()->windowHandle()->transientParent(), Native(main));
    MessageBox()->accept();
}

TEST_F(DesktopTest, ShowingAWindowOrSheetFocusesItsFirstControlThatTakesText)
{
    const auto controls = [](TestWindow& w) {
        // Tab order is OK, Tick, First, Later. First is the lowest on screen and added last, yet
        // it is the first control in tab order that takes text, so it gets the focus.
        w.Add<rb::PushButton>("OK", rb::PropertyList().Integer("TabIndex", 0).Bytes());
        w.Add<rb::TextArea>("Later", rb::PropertyList().Integer("Top", 60).Integer("TabIndex", 3).Bytes());
        w.Add<rb::CheckBox>("Tick", rb::PropertyList().Integer("Top", 30).Integer("TabIndex", 1).Bytes());
        w.Add<rb::TextField>("First", rb::PropertyList().Integer("Top", 90).Integer("TabIndex", 2).Bytes());
    };
    const auto first = [](const rb::Ref<TestWindow>& w) {
        return rb::testing::WidgetOf(*rb::RuntimeWindowControlByName(w, "First").Cast<rb::RectControl>());
    };

    auto window = Shown("Own", rb::PropertyList().Integer("Frame", 1).Integer("Height", 200).Bytes(), controls);
    EXPECT_EQ(QApplication::focusWidget(), first(window));
    window->Close();

    auto parent = Shown("Parent", rb::PropertyList().Integer("Width", 400).Integer("Height", 300).Bytes());
    auto sheet = TestWindow::Build(controls, "Sheet.Sheet");
    rb::SetProperties(sheet, rb::PropertyList().Integer("Frame", 8).Integer("Height", 200).Bytes());
    // The sheet is shown within Parent rather than on its own, and must still focus First.
    sheet->ShowWithin(parent);
    ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), first(sheet));

    auto buttons = Shown("Buttons", rb::PropertyList().Integer("Frame", 2).Bytes(),
                         [](TestWindow& w) { w.Add<rb::PushButton>("OK", rb::PropertyList().Bytes()); });
    // A dialog holding only a button gives the focus to its frame widget.
    EXPECT_EQ(QApplication::focusWidget(), rb::testing::FrameWidgetOf(*buttons))
        << "without text, the window takes the keys";
}

TEST_F(DesktopTest, TheFocusComesBackWhenAMessageBoxOrAWindowCloses)
{
    auto window =
        Shown("Main", rb::PropertyList().Integer("Width", 300).Integer("Height", 200).Bytes(), [](TestWindow& w) {
            w.Add<rb::TextField>("Field", rb::PropertyList().Integer("Width", 80).Integer("Height", 22).Bytes());
            w.Add<rb::TextField>(
                "Other", rb::PropertyList().Integer("Top", 40).Integer("Width", 80).Integer("Height", 22).Bytes());
        });
    QWidget* other = rb::testing::WidgetOf(*rb::RuntimeWindowControlByName(window, "Other").Cast<rb::RectControl>());
    // Focus is put on the second field so the test can tell a restored focus from a default
    // first-field focus.
    other->setFocus();
    ProcessEvents();

    rb::MsgBox("Please choose a number between 1 and 42.");
    ProcessEvents();
    ASSERT_NE(MessageBox(), nullptr);
    // While the box is up the keyboard is inside it.
    EXPECT_TRUE(MessageBox()->isAncestorOf(QApplication::focusWidget()));
    MessageBox()->accept();
    ProcessEvents();
    // Closing the box returns the focus to Other, not to the window's first field.
    EXPECT_EQ(QApplication::focusWidget(), other);

    auto dialog = Shown("Dialog", rb::PropertyList().Integer("Frame", 1).Bytes(),
                        [](TestWindow& w) { w.Add<rb::TextField>("Field", rb::PropertyList().Bytes()); });
    // The dialog's own field takes the focus while it is open; closing it must hand the focus back
    // to Other.
    EXPECT_NE(QApplication::focusWidget(), other);
    dialog->Close();
    ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST_F(DesktopTest, AWindowShownWhileAnotherIsModalLeavesItTheKeyboard)
{
    auto modal = Shown("Modal", rb::PropertyList().Integer("Frame", 1).Bytes(),
                       [](TestWindow& w) { w.Add<rb::TextField>("Field", rb::PropertyList().Bytes()); });
    // The modal's text field took the focus when the modal was shown.
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    auto document = Shown("Document", rb::PropertyList().Integer("Frame", 0).Bytes(),
                          [](TestWindow& w) { w.Add<rb::TextField>("Field", rb::PropertyList().Bytes()); });
    // The document window does appear, but the modal stays the active window and its field keeps
    // the keyboard.
    EXPECT_TRUE(document->Visible());
    EXPECT_EQ(QApplication::activeWindow(), rb::testing::FrameWidgetOf(*modal));
    EXPECT_EQ(QApplication::focusWidget(), field);
}

} // namespace
