/*
 * Compares character by character, folding only 'A' to 'Z' to lower case; names of different
 * lengths never match.
 */
#include "core/AsciiCase.h"

#include <algorithm>

namespace rb {
namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

} // namespace rb
