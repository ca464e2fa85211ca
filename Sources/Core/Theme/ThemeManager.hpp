#pragma once

#include <memory>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Theme/PaletteColor.hpp"
#include "Core/Theme/Theme.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// The app's palette and the one place that answers which theme is in force.
//
// Every colour handed out here is dynamic: the platform asks for its value whenever the
// traits change. A role colour has a light and a dark value; under `Theme::system` it shows the
// dark value when the traits' interface style is dark and the light value otherwise (also when
// unspecified), under `Theme::dark` always the dark value. Palette entries show one value in
// every appearance. Any other `Theme` value behaves as `dark`, the app-wide theme.
//
// Role colours and palette entries are made once and then shared, so asking twice gives equal
// colours and views can skip re-applying an unchanged one. Safe from any thread: providers are
// pure and the tables are built once.
class ThemeManager {
public:
    using Provider = ui::UIColor::Provider;

    // Made on first use (once, even when first uses race) and never released.
    static std::shared_ptr<ThemeManager> shared();

    ThemeManager(const ThemeManager&) = delete;
    ThemeManager& operator=(const ThemeManager&) = delete;

    // The app-wide theme: always dark, so colours built from it show their dark value in both
    // interface styles. Set-family views return to it when they are reused.
    Theme theme() const { return Theme::dark; }

    // A dynamic colour that resolves through `system` under the system theme and through `dark`
    // under the dark theme. Both providers must be set.
    static ui::UIColor color(Theme theme, Provider system, Provider dark);

    // Role colours (light / dark value).
    static ui::UIColor setBackgroundColor(Theme theme);           // 172042 / 172042
    static ui::UIColor listTextColor(Theme theme);                // 333333 / F1F1F1
    static ui::UIColor meditationListColor(Theme theme);          // 999999 / 5A658E
    static ui::UIColor meditationListSecondColor(Theme theme);    // C0C0C2 / 5A658E
    static ui::UIColor imageBackgroundColor(Theme theme);         // 5957E4 / 5957E4
    static ui::UIColor secondaryTextColor(Theme theme);           // FFFFFF / 292B5C
    static ui::UIColor setReviewColor(Theme theme);               // 5957E4 / 8381F6
    static ui::UIColor favoriteTintColor(Theme theme);            // FF383C / FF383C
    static ui::UIColor listAccentColor(Theme theme);              // 3A3966 / 3A3966
    static ui::UIColor descriptionTextColor(Theme theme);         // FFC632 / FFC632
    static ui::UIColor mutedTextColor(Theme theme);               // AAAAAA / AAAAAA
    static ui::UIColor setSecondaryBackgroundColor(Theme theme);  // 3D4088 / 3D4088
    // The set background again: with its own pair of providers (the colour given to the custom
    // image-view provider of the article view) …
    static ui::UIColor imageProviderBackgroundColor(Theme theme);
    // … and one level deeper, a dynamic colour whose provider returns `setBackgroundColor` of
    // the theme (the set header's background).
    static ui::UIColor setHeaderBackgroundColor(Theme theme);

    // The same roles under the names some screens use for them.
    static ui::UIColor setScreenBackgroundColor(Theme theme) { return setBackgroundColor(theme); }
    static ui::UIColor favouriteTintColor(Theme theme) { return favoriteTintColor(theme); }
    static ui::UIColor favouriteActiveColor(Theme theme) { return favoriteTintColor(theme); }
    static ui::UIColor listenedBackgroundColor(Theme theme) { return listAccentColor(theme); }
    static ui::UIColor meditationListThirdColor(Theme theme) { return listAccentColor(theme); }
    static ui::UIColor ratingColor(Theme theme) { return descriptionTextColor(theme); }
    static ui::UIColor setDescriptionAccentColor(Theme theme) { return descriptionTextColor(theme); }
    static ui::UIColor imageAndTitleColor(Theme theme) { return mutedTextColor(theme); }
    static ui::UIColor separatorColor(Theme theme) { return setSecondaryBackgroundColor(theme); }
    static ui::UIColor meditationListSeparatorColor(Theme theme) {
        return setSecondaryBackgroundColor(theme);
    }

    // A palette entry's provider, for call sites that make their own dynamic colour, and the
    // entry's shared dynamic colour.
    static Provider provider(PaletteColor entry);
    static const ui::UIColor& color(PaletteColor entry);

    // Black at alpha 0.08: the one app-wide colour that is fixed, not dynamic.
    static const ui::UIColor& blackAlpha08Color();

private:
    ThemeManager() = default;
};

template <>
struct LocatorEntry<ThemeManager> {
    static constexpr std::string_view name = "ThemeManager";
};

}  // namespace zova
