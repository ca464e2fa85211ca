#pragma once

#include <string_view>

#include "ui/UIColor.hpp"

namespace zova {

// UIColor(hex:): the app's one colour parser. An opaque colour from six hexadecimal digits
// ("FFC403", "#172042", any letter case, blanks and line breaks around ignored); the system
// grey for anything that is not six characters. Never fails.
ui::UIColor colorWithHex(std::string_view hex);

}  // namespace zova
