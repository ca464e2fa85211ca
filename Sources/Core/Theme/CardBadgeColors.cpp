/*
 * Supplies the card mark colours from two sources: tinted ones come from the theme manager's
 * palette, while plain white and black, with or without alpha, come straight from the platform and
 * do not follow palette edits.
 */
#include "Core/Theme/CardBadgeColors.hpp"

#include "Core/Theme/ThemeManager.hpp"

namespace zova {
namespace {

// Over a black pixel, white at 0.3 shows as 0.3 grey.
constexpr ui::CGFloat kProgressTrackAlpha = 0.3;
// Over a white pixel, black at 0.4 leaves 0.6 grey.
constexpr ui::CGFloat kStatusBackgroundAlpha = 0.4;

}  // namespace

ui::UIColor CardBadgeColors::comingSoonOverlay() {
    // The entry already includes its alpha, so none is applied here.
    return ThemeManager::color(PaletteColor::hex2038AAAlpha50);
}
ui::UIColor CardBadgeColors::progressTint() { return ThemeManager::color(PaletteColor::hex00CC8F); }
ui::UIColor CardBadgeColors::progressTrack() {
    return ui::UIColor::white().withAlphaComponent(kProgressTrackAlpha);
}
ui::UIColor CardBadgeColors::statusBackground() {
    return ui::UIColor::black().withAlphaComponent(kStatusBackgroundAlpha);
}
ui::UIColor CardBadgeColors::soonBackground() { return ThemeManager::color(PaletteColor::hex5957E4); }
ui::UIColor CardBadgeColors::redNewBackground() { return ThemeManager::color(PaletteColor::hexFF383C); }
ui::UIColor CardBadgeColors::lightBadgeBackground() { return ui::UIColor::white(); }
ui::UIColor CardBadgeColors::lightBadgeText() { return ui::UIColor::black(); }
ui::UIColor CardBadgeColors::darkBadgeText() { return ui::UIColor::white(); }
ui::UIColor CardBadgeColors::typeText() { return ThemeManager::color(PaletteColor::hex5A658E); }

}  // namespace zova
