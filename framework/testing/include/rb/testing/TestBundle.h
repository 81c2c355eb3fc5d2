#pragma once

#include "rb/Window.h"

#include <filesystem>
#include <vector>

// For tests only: a test program plays the game from a bundle of its own by
// saying where its executable file stands in it (<bundle>/bin/Nubrello), and
// takes the runtime's steps one by one.
namespace rb::testing {

void OverrideExecutableFile(std::filesystem::path path);

// What RuntimeRun does before its event loop: the application's Open event,
// then the Open events of the windows made so far. Tests then drive the
// program with events of their own.
void OpenApplication();

// The live windows, front-most first.
std::vector<Ref<Window>> LiveWindows();
// Ends the window as its close does, without asking its CancelClose.
void EndWindow(Window& window);

} // namespace rb::testing
