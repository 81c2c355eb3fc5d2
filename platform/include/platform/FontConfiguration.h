#pragma once
// fontconfig's start, which the first text of a program waits for.

#include <platform/PlatformExport.h>

namespace platform {

// Loads fontconfig's configuration and caches on a thread of its own, so
// that the program's own start goes on meanwhile.
RB_PLATFORM_EXPORT void StartFontConfiguration();

// Waits until what StartFontConfiguration began is loaded; returns at once
// when it was not started or has been waited for. Called before anything
// else asks fontconfig, so that the configuration is loaded once.
RB_PLATFORM_EXPORT void AwaitFontConfiguration();

} // namespace platform
