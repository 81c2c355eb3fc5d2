#pragma once
// A fresh folder for font files, removed with everything in it at the end;
// and the font files that the tests start from.

#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestFonts.h"

#include <string>

namespace kwxtest {

// The game's own font, as the bundle holds it.
std::string KidprintFile();
std::string FileBytes(const std::string& path);

using FontFolder = rbtest::TemporaryFolder;

} // namespace kwxtest
