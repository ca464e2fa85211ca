/*
 * Each accessor returns a reference to the shared dynamic colour ThemeManager keeps for one
 * palette entry, so the sheet builds no colours of its own.
 */
#include "Core/Theme/SheetTheme.hpp"

#include "Core/Theme/ThemeManager.hpp"

namespace zova {

const ui::UIColor& SheetTheme::backgroundColor() { return ThemeManager::color(PaletteColor::hex172042); }

const ui::UIColor& SheetTheme::rowColor() { return ThemeManager::color(PaletteColor::hexC4C4C4Alpha10); }

const ui::UIColor& SheetTheme::buttonColor() { return ThemeManager::color(PaletteColor::whiteAlpha20); }

const ui::UIColor& SheetTheme::contentColor() { return ThemeManager::color(PaletteColor::hexFFFFFF); }

}  // namespace zova
