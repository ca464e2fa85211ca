#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Core/Settings/Language.hpp"

namespace zova {

// Every user-facing text is a key looked up through these.

// The text for `key` from the main bundle's table (in the current language, with the language
// override in force); when that gives nothing (an empty or missing entry), the English
// "Localizable" table's; a key missing everywhere is its own text.
std::string localized(std::string_view key);

// Where `localized(key)` reads the current language's text first: a replacement (an
// over-the-air strings service) answers `missing` for a key it does not have, and falls back to
// the main bundle itself. None restores the main bundle's own lookup. Safe from any thread.
using TextLookup = std::function<std::string(std::string_view key, std::string_view missing)>;
void setTextLookup(TextLookup lookup);

// The main bundle's entry for `key` as a format (with its plural forms), filled with `count`
// and formatted for the current language's locale. No English fallback.
std::string localized(std::string_view key, std::int64_t count);
// The same with an integer and then a text argument.
std::string localized(std::string_view key, std::int64_t count, std::string_view text);

// The text for `key` in `language`'s own table (the onboarding language question shows each
// language in itself); the main bundle's answer when that table's folder is missing.
std::string localizedFor(std::string_view key, Language language);

}  // namespace zova
