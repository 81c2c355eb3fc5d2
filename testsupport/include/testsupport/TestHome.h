#pragma once

#include <filesystem>

namespace rbtest {

// Makes the folder the program's home: HOME and the XDG configuration, data,
// cache and runtime folders inside it, so that nothing reads or writes the
// user's own files.
void UseHome(const std::filesystem::path& home);

} // namespace rbtest
