/*
 * Joins a font's file name to the fonts folder fixed at build time.
 */
#include "testsupport/TestFonts.h"

#include <filesystem>

namespace rbtest {

std::string TestFont(std::string_view name)
{
    return (std::filesystem::path(RB_TEST_FONTS_DIR) / name).string();
}

} // namespace rbtest
