/*
 * Maps screen roles to colours, nearly all by looking up one palette entry in the theme manager.
 * Several roles share an entry, so editing an entry's value recolours all roles that name it; to
 * change a single role, point it at another entry. Onboarding answers are picked by index from a
 * table, and `fixed` turns any of these results into a plain colour.
 */
#include "Core/Theme/Palette.hpp"

#include <algorithm>
#include <array>

#include "Core/Theme/PaletteColor.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "ui/UITraitCollection.hpp"

namespace zova {
namespace {

ui::UIColor of(PaletteColor entry) { return ThemeManager::color(entry); }

// Ordered from lightest to darkest, which onboardingAnswer relies on when it falls back to the
// last one. Keep the array size equal to the number of entries: with fewer entries the tail would
// be value-initialised, and that tail is what large indexes get.
constexpr std::array<PaletteColor, 10> kOnboardingAnswers = {
    PaletteColor::hex6664C7, PaletteColor::hex615FBD, PaletteColor::hex5C5AB3, PaletteColor::hex52509F,
    PaletteColor::hex4C4B95, PaletteColor::hex47468B, PaletteColor::hex424181, PaletteColor::hex3D3C77,
    PaletteColor::hex333263, PaletteColor::hex2E2D60};

}  // namespace

// Resolving against a default trait collection is enough because a role has the same value in
// every appearance; a colour that varies with the traits would be frozen at the value for the
// default ones.
ui::UIColor Palette::fixed(const ui::UIColor& role) { return role.resolvedColor(ui::UITraitCollection{}); }

ui::UIColor Palette::text() { return of(PaletteColor::hexF1F1F1); }
ui::UIColor Palette::accent() { return of(PaletteColor::hex5957E4); }
// The translucent track is an entry of its own, so a new accent value does not carry over to it.
ui::UIColor Palette::accentTrack() { return of(PaletteColor::hex5957E4Alpha30); }
ui::UIColor Palette::tint() { return of(PaletteColor::hex8381F6); }
ui::UIColor Palette::muted() { return of(PaletteColor::hex5A658E); }
ui::UIColor Palette::link() { return of(PaletteColor::hex7581B0); }
ui::UIColor Palette::darkText() { return of(PaletteColor::hex333333); }
ui::UIColor Palette::placeholderText() { return of(PaletteColor::gray700); }
ui::UIColor Palette::white() { return of(PaletteColor::hexFFFFFF); }
ui::UIColor Palette::darkMark() { return of(PaletteColor::hex292929); }
ui::UIColor Palette::tag() { return of(PaletteColor::hex5699B2); }
ui::UIColor Palette::warning() { return of(PaletteColor::hexF69443); }
ui::UIColor Palette::red() { return of(PaletteColor::hexFF383C); }
ui::UIColor Palette::star() { return of(PaletteColor::hexFFB744); }
ui::UIColor Palette::pressedHighlight() { return of(PaletteColor::hexCCCCCC); }
ui::UIColor Palette::closeButton() { return of(PaletteColor::hexAAAAAAAlpha75); }
ui::UIColor Palette::disabledBorder() { return of(PaletteColor::hex666F91); }
ui::UIColor Palette::selectorMarker() { return of(PaletteColor::hex454884); }
ui::UIColor Palette::selectorText() { return of(PaletteColor::hex747E9D); }

ui::UIColor Palette::screenBackground() { return of(PaletteColor::hex172042); }
// The screen background's own hex value at zero alpha, so a fade between the two changes opacity
// without shifting the hue.
ui::UIColor Palette::screenBackgroundClear() { return of(PaletteColor::hex172042Alpha0); }
ui::UIColor Palette::storyTint() { return of(PaletteColor::hex1F1E47); }
ui::UIColor Palette::rowBackground() { return of(PaletteColor::hex292B5C); }
ui::UIColor Palette::rowPressed() { return of(PaletteColor::hex34336D); }
ui::UIColor Palette::separator() { return of(PaletteColor::hex3D4088); }
// Shares its entry with white().
ui::UIColor Palette::listSeparator() { return of(PaletteColor::hexFFFFFF); }
ui::UIColor Palette::divider() { return of(PaletteColor::hex3A3966); }
ui::UIColor Palette::hairline() { return of(PaletteColor::hexC4C4C4Alpha10); }
ui::UIColor Palette::imagePlaceholder() { return of(PaletteColor::hex5A658EAlpha15); }
ui::UIColor Palette::portraitPlaceholder() { return of(PaletteColor::gray879); }
ui::UIColor Palette::progressCard() { return of(PaletteColor::hex2C3170); }
ui::UIColor Palette::breathingBackground() { return of(PaletteColor::hex1E2A55); }
ui::UIColor Palette::whiteFill() { return of(PaletteColor::whiteAlpha10); }
// Unlike its neighbours, this comes from a dedicated theme manager function rather than a palette
// entry.
ui::UIColor Palette::blackFill() { return ThemeManager::blackAlpha08Color(); }
ui::UIColor Palette::faintBorder() { return of(PaletteColor::blackAlpha07); }
ui::UIColor Palette::rowHighlight() { return of(PaletteColor::gray850); }

// The same entry as tint(), and the dots of the other pages share theirs with rowPressed(), so
// these pairs change together.
ui::UIColor Palette::pageIndicatorCurrent() { return of(PaletteColor::hex8381F6); }
ui::UIColor Palette::pageIndicator() { return of(PaletteColor::hex34336D); }

ui::UIColor Palette::headerGradientStart() { return of(PaletteColor::hex4544A1Darker5); }
ui::UIColor Palette::headerGradientEnd() { return of(PaletteColor::hex542FB3Darker5); }
ui::UIColor Palette::personalisationGlow() { return of(PaletteColor::hex7977E5); }
ui::UIColor Palette::sleepGradientTop() { return of(PaletteColor::rgb122_275_533); }
ui::UIColor Palette::sleepGradientBottom() { return of(PaletteColor::rgb153_016_286); }

ui::UIColor Palette::onboardingAnswer(std::size_t index) {
    // The index is clamped to the last slot: 0 gives hex6664C7, 9 gives hex2E2D60, and 12 becomes
    // 9 and gives hex2E2D60 as well. The index is unsigned, so no lower bound is needed.
    return of(kOnboardingAnswers[std::min(index, kOnboardingAnswers.size() - 1)]);
}

ui::UIColor Palette::calendarBackground() { return of(PaletteColor::hex151D3B); }
ui::UIColor Palette::calendarLine() { return of(PaletteColor::hex202D5E); }
// Shares its entry with divider().
ui::UIColor Palette::timelineInactive() { return of(PaletteColor::hex3A3966); }
ui::UIColor Palette::rangeBand() { return of(PaletteColor::hex5699B2Alpha30); }

ui::UIColor Palette::sheetBackground() { return of(PaletteColor::hex212020); }
ui::UIColor Palette::sheetButton() { return of(PaletteColor::hex2C2C2E); }
// Shares its entry with darkMark(), so a change meant for the sheet header would also recolour
// marks on white buttons.
ui::UIColor Palette::sheetHeaderWithRow() { return of(PaletteColor::hex292929); }
ui::UIColor Palette::sheetSecondaryText() { return of(PaletteColor::hex999999); }
ui::UIColor Palette::sheetAccent() { return of(PaletteColor::hex66C4E7); }

}  // namespace zova
