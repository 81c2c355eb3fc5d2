#pragma once

#include <string_view>

namespace rb {

// Whether two names are the same but for the case of their ASCII letters:
// "A" to "Z" match "a" to "z" and nothing else does, in every locale (under a
// Turkish one, "I" still matches "i"). The framework's one case-blind match.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace rb
