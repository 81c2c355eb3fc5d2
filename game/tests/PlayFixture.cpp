/*
 * Carries out PlayFixture's helpers over GameFixture. SetUp saves preferences with threshold 0,
 * preferred set and quiet unset, and TearDown closes message boxes before the game is finished.
 * Windows are found through the framework's implicit-window lookup, and controls by name and by
 * index. Every click on a control is followed by ProcessEvents, so its handlers have run before
 * the test checks.
 */
#include "PlayFixture.h"

#include "PlayDriver.h"

#include "testsupport/ProcessPerTest.h"

namespace {

// The game's end releases its sounds, which a program tries once: each test
// plays in a new process, as the game runs.
const bool kProcessPerTest = rbtest::ProcessPerTest::Ask();

} // namespace

void PlayFixture::SetUp()
{
    GameFixture::SetUp();
    WritePreferences(0.0, true, false);
}

void PlayFixture::TearDown()
{
    // Boxes still up are closed before the game's end runs.
    play::CloseMessages();
    GameFixture::TearDown();
}

rb::Ref<Window1> PlayFixture::Main()
{
    return Window1::Instance();
}

rb::Ref<rb::Window> PlayFixture::Live(const std::string& className)
{
    // Implicit windows are looked up as "Class.Class".
    return rb::GetImplicitWindow(className + "." + className);
}

rb::Ref<firstwindow> PlayFixture::Sheet()
{
    return Live("firstwindow").Cast<firstwindow>();
}

rb::Ref<Class1> PlayFixture::Box(std::int32_t index)
{
    // Each wbox is an element of a control array, taken by index as a Class1.
    return rb::RuntimeWindowControlByNameIndex(Main(), "wbox", index).Cast<Class1>();
}

void PlayFixture::Answer(const std::string& count)
{
    play::Type(*Sheet()->TextArea1(), count);
    PressOk();
}

void PlayFixture::PressOk()
{
    ClickButton(Sheet(), "PushButton1");
}

void PlayFixture::ClickBoard(QPoint at)
{
    play::Click(*Main(), at);
    ProcessEvents();
}

void PlayFixture::ClickButton(const rb::Ref<rb::Window>& window, const std::string& name)
{
    play::Click(*ControlOf<rb::RectControl>(window, name));
    ProcessEvents();
}

void PlayFixture::ClearServedItem()
{
    Main()->pix = nullptr;
    Main()->waiting = false;
    Main()->inbasket = false;
}
