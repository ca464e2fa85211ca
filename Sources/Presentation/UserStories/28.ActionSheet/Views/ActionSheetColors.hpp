#pragma once

#include "Core/Theme/Palette.hpp"
#include "ui/UIColor.hpp"

namespace zova::actionsheetcolors {

// A theme role's value as a fixed colour: the same value in light and dark appearance.
ui::UIColor fixed(const ui::UIColor& role);
// The pressed shade: red, green and blue each 0.025 lower (capped at 1 above), alpha kept.
ui::UIColor lowered(const ui::UIColor& color);

// The sheet's colours, by the theme's roles.
inline ui::UIColor card() { return Palette::sheetBackground(); }
inline ui::UIColor button() { return Palette::sheetButton(); }
inline ui::UIColor headerWithRow() { return Palette::sheetHeaderWithRow(); }
inline ui::UIColor secondaryText() { return Palette::sheetSecondaryText(); }
inline ui::UIColor accent() { return Palette::sheetAccent(); }
inline ui::UIColor destructive() { return Palette::red(); }
inline ui::UIColor normalText() { return Palette::white(); }
inline ui::UIColor hairline() { return Palette::hairline(); }

}  // namespace zova::actionsheetcolors
