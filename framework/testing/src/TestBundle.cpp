/*
 * Forwards to the framework's executable override, application open, window registry and window
 * events.
 */
#include "rb/testing/TestBundle.h"

#include "core/ApplicationOpen.h"
#include "core/ExecutableFileOverride.h"
#include "window/WindowEvents.h"
#include "window/WindowRegistry.h"

namespace rb::testing {

void OverrideExecutableFile(std::filesystem::path path)
{
    rb::OverrideExecutableFile(std::move(path));
}

void OpenApplication()
{
    rb::OpenApplication();
}

std::vector<Ref<Window>> LiveWindows()
{
    return windows::FrontToBack();
}

void EndWindow(Window& window)
{
    // Goes straight to WindowEvents::End, so no CancelClose is asked.
    WindowEvents::End(window);
}

} // namespace rb::testing
