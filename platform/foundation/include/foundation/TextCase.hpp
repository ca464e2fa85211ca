#pragma once

// Case mapping of UTF-8 text with the full Unicode rules ("ß" → "SS"), in the conventions of
// a locale when one is given (Turkish dotted and dotless i), else locale-independent.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Locale.hpp"

namespace foundation {

std::string uppercased(std::string_view text, const std::optional<Locale>& locale = std::nullopt);
std::string lowercased(std::string_view text, const std::optional<Locale>& locale = std::nullopt);
// Every word's first character in title case and the rest in lower case; words are what
// lies between white space and line breaks ("o'neil-smith" → "O'neil-smith").
std::string capitalized(std::string_view text, const std::optional<Locale>& locale = std::nullopt);

}  // namespace foundation
