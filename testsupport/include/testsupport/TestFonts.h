#pragma once

#include <string>
#include <string_view>

namespace rbtest {

// A file of the tests' fonts (testsupport/fonts): the test family, a Cyrillic
// family, and NotAFont.ttf, which is plain text.
std::string TestFont(std::string_view name);

} // namespace rbtest
