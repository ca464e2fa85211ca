#pragma once

#include <string_view>

#include "ui/UIColor.hpp"

namespace zova::actionsheetcolors {

// A fixed colour from six hexadecimal digits: the same value in light and dark appearance.
ui::UIColor fixed(std::string_view hex, ui::CGFloat alpha = 1);
// The pressed shade: red, green and blue each 0.025 lower (capped at 1 above), alpha kept.
ui::UIColor lowered(const ui::UIColor& color);

inline constexpr std::string_view card = "212020";
inline constexpr std::string_view button = "2C2C2E";
inline constexpr std::string_view headerWithRow = "292929";
inline constexpr std::string_view secondaryText = "999999";
inline constexpr std::string_view accent = "66C4E7";
inline constexpr std::string_view destructive = "FF383C";
inline constexpr std::string_view hairline = "C4C4C4";
inline constexpr ui::CGFloat hairlineAlpha = 0.1;

}  // namespace zova::actionsheetcolors
