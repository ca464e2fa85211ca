#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/PersonNameComponents.hpp"

namespace foundation {

// Writes a name from its parts and splits a written name into parts. The order follows the
// name's own script: names written in Han, kana or Hangul read family name first with no
// space between the parts ("山田太郎"); others read given, middle and family name with
// spaces ("Anna Maria Berg"). Prefix and suffix appear only in the long style.
class PersonNameComponentsFormatter {
public:
    enum class Style { defaultStyle, shortStyle, mediumStyle, longStyle, abbreviated };

    Style style = Style::defaultStyle;

    std::string string(const PersonNameComponents& components) const;
    // Words between white space: one word is a given name; two are given and family name;
    // more put the words between into the middle name. Absent for a text without words.
    std::optional<PersonNameComponents> personNameComponents(std::string_view text) const;
};

}  // namespace foundation
