/*
 * Supplies the set screen's fixed colours. Most functions copy the shared dynamic colour that
 * ThemeManager keeps for a palette entry, while the cover veil and the avatar grey are built on
 * each call from the constants below.
 */
#include "Core/Theme/SetScreenColors.hpp"

#include "Core/Theme/ThemeManager.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kVeilAlpha = 0.15;
// Applied on each call to the opaque entry 666F91; the coming-soon tint differs in that its 0.5 is
// already part of its palette entry.
constexpr ui::CGFloat kDisabledAlpha = 0.5;
// Used for red, green and blue alike, which gives a neutral grey.
constexpr ui::CGFloat kAvatarGrey = 0.879;

}  // namespace

ui::UIColor SetScreenColors::comingSoonCoverTint() {
    return ThemeManager::color(PaletteColor::hex2038AAAlpha50);
}
ui::UIColor SetScreenColors::coverVeil() { return ui::UIColor::black().withAlphaComponent(kVeilAlpha); }
ui::UIColor SetScreenColors::playIconTint() { return ThemeManager::color(PaletteColor::hex5A658E); }
ui::UIColor SetScreenColors::playButtonBackground() { return ThemeManager::color(PaletteColor::hex5957E4); }
ui::UIColor SetScreenColors::disabledPlayButton() {
    return ThemeManager::color(PaletteColor::hex666F91).withAlphaComponent(kDisabledAlpha);
}
ui::UIColor SetScreenColors::statsTileBackground() { return ThemeManager::color(PaletteColor::hex292B5C); }
ui::UIColor SetScreenColors::statsTileText() { return ThemeManager::color(PaletteColor::hexF1F1F1); }
ui::UIColor SetScreenColors::statsTileIcon() { return ThemeManager::color(PaletteColor::hex8381F6); }
ui::UIColor SetScreenColors::reviewIndicator() { return ThemeManager::color(PaletteColor::hex00CC8F); }
ui::UIColor SetScreenColors::avatarPlaceholder() {
    return ui::UIColor(kAvatarGrey, kAvatarGrey, kAvatarGrey, 1);
}
ui::UIColor SetScreenColors::titleText() { return ThemeManager::color(PaletteColor::hexF1F1F1); }

}  // namespace zova
