#pragma once

#include "FrameworkInternal.h"

#include <filesystem>

namespace rb {

// Where ExecutableFile says the program stands instead of /proc/self/exe, so
// that a test program plays from a bundle of its own; an empty path restores
// /proc/self/exe.
RB_FRAMEWORK_INTERNAL void OverrideExecutableFile(std::filesystem::path path);

} // namespace rb
