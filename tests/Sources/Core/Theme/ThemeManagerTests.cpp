/*
 * Checks which colour the theme layer gives for each combination of theme and interface style.
 * Colours are dynamic, so a test first obtains one from `ThemeManager` and then resolves it under
 * traits of its own choosing before comparing components. The same approach covers role colours,
 * caller-supplied providers and fixed palette entries, and the last tests turn to the dynamic
 * wrapper and to lightening. Equality and identity are checked too, because callers may ask for
 * the same colour repeatedly.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Drawing/HexColor.hpp"
#include "Core/Theme/ColorLightening.hpp"
#include "Core/Theme/DynamicColor.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "foundation/FatalError.hpp"

using namespace zova;
using ui::CGColor;
using ui::UIUserInterfaceStyle;

namespace {

// Passes the traits explicitly, so the result does not depend on the appearance that happens to be
// current.
CGColor resolved(const ui::UIColor& color, UIUserInterfaceStyle style) {
    ui::UITraitCollection traits;
    traits.userInterfaceStyle = style;
    return color.resolvedColor(traits).cgColor();
}

CGColor hex(const char* text) { return colorWithHex(text).cgColor(); }

constexpr UIUserInterfaceStyle kLight = UIUserInterfaceStyle::light;
constexpr UIUserInterfaceStyle kDark = UIUserInterfaceStyle::dark;
// Expected to behave as light under the system theme, so a provider should test for dark and let
// everything else fall through.
constexpr UIUserInterfaceStyle kUnspecified = UIUserInterfaceStyle::unspecified;

}  // namespace

// Each role under both themes and all three interface styles, by every name screens use.
TEST(ThemeManager, RoleColorsFollowTheStyleOnlyUnderTheSystemTheme) {
    // `light` and `dark` are the values under the system theme; the dark theme must show `dark`
    // whatever the style. Rows with two equal values cannot tell the themes apart, but a row such
    // as listTextColor can, with 333333 against F1F1F1.
    struct Case {
        const char* name;
        ui::UIColor (*accessor)(Theme);
        const char* light;
        const char* dark;
    };
    const Case cases[] = {
        {"setBackgroundColor", &ThemeManager::setBackgroundColor, "172042", "172042"},
        {"listTextColor", &ThemeManager::listTextColor, "333333", "F1F1F1"},
        {"meditationListColor", &ThemeManager::meditationListColor, "999999", "5A658E"},
        {"meditationListSecondColor", &ThemeManager::meditationListSecondColor, "C0C0C2", "5A658E"},
        {"imageBackgroundColor", &ThemeManager::imageBackgroundColor, "5957E4", "5957E4"},
        {"secondaryTextColor", &ThemeManager::secondaryTextColor, "FFFFFF", "292B5C"},
        {"setReviewColor", &ThemeManager::setReviewColor, "5957E4", "8381F6"},
        {"favoriteTintColor", &ThemeManager::favoriteTintColor, "FF383C", "FF383C"},
        {"listAccentColor", &ThemeManager::listAccentColor, "3A3966", "3A3966"},
        {"descriptionTextColor", &ThemeManager::descriptionTextColor, "FFC632", "FFC632"},
        {"mutedTextColor", &ThemeManager::mutedTextColor, "AAAAAA", "AAAAAA"},
        {"setSecondaryBackgroundColor", &ThemeManager::setSecondaryBackgroundColor, "3D4088", "3D4088"},
        {"imageProviderBackgroundColor", &ThemeManager::imageProviderBackgroundColor, "172042", "172042"},
        {"setHeaderBackgroundColor", &ThemeManager::setHeaderBackgroundColor, "172042", "172042"},
        {"setScreenBackgroundColor", &ThemeManager::setScreenBackgroundColor, "172042", "172042"},
        {"favouriteTintColor", &ThemeManager::favouriteTintColor, "FF383C", "FF383C"},
        {"favouriteActiveColor", &ThemeManager::favouriteActiveColor, "FF383C", "FF383C"},
        {"listenedBackgroundColor", &ThemeManager::listenedBackgroundColor, "3A3966", "3A3966"},
        {"meditationListThirdColor", &ThemeManager::meditationListThirdColor, "3A3966", "3A3966"},
        {"ratingColor", &ThemeManager::ratingColor, "FFC632", "FFC632"},
        {"setDescriptionAccentColor", &ThemeManager::setDescriptionAccentColor, "FFC632", "FFC632"},
        {"imageAndTitleColor", &ThemeManager::imageAndTitleColor, "AAAAAA", "AAAAAA"},
        {"separatorColor", &ThemeManager::separatorColor, "3D4088", "3D4088"},
        {"meditationListSeparatorColor", &ThemeManager::meditationListSeparatorColor, "3D4088", "3D4088"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::UIColor system = c.accessor(Theme::system);
        const ui::UIColor dark = c.accessor(Theme::dark);
        ASSERT_TRUE(system.isDynamic());
        // Even the dark theme's colour is dynamic, although it shows a single value, so
        // `isDynamic` cannot be used to tell which theme a colour came from.
        ASSERT_TRUE(dark.isDynamic());
        EXPECT_EQ(resolved(system, kLight), hex(c.light));
        EXPECT_EQ(resolved(system, kUnspecified), hex(c.light));
        EXPECT_EQ(resolved(system, kDark), hex(c.dark));
        for (UIUserInterfaceStyle style : {kLight, kUnspecified, kDark})
            EXPECT_EQ(resolved(dark, style), hex(c.dark));
        // Made once: asking again gives an equal colour, so views can skip re-applying it.
        EXPECT_EQ(c.accessor(Theme::system), system);
        EXPECT_EQ(c.accessor(Theme::dark), dark);
    }
}

TEST(ThemeManager, AppWideThemeIsDarkSoItsColoursShowTheDarkValue) {
    const std::shared_ptr<ThemeManager> manager = ThemeManager::shared();
    EXPECT_EQ(manager, ThemeManager::shared());
    ASSERT_EQ(manager->theme(), Theme::dark);
    // Under light traits this text would be 333333 with the system theme, so F1F1F1 there shows
    // that the theme overrides the style.
    const ui::UIColor text = ThemeManager::listTextColor(manager->theme());
    EXPECT_EQ(resolved(text, kLight), hex("F1F1F1"));
    EXPECT_EQ(resolved(text, kDark), hex("F1F1F1"));
}

TEST(ThemeManager, ColorPicksTheProviderOfTheTheme) {
    // The two providers return three different colours between them, so each result tells both
    // which provider ran and which branch it took.
    const ThemeManager::Provider system = [](const ui::UITraitCollection& traits) {
        return traits.userInterfaceStyle == kDark ? ui::UIColor::white() : ui::UIColor::red();
    };
    const ThemeManager::Provider dark = [](const ui::UITraitCollection&) { return ui::UIColor::blue(); };

    const ui::UIColor followsStyle = ThemeManager::color(Theme::system, system, dark);
    EXPECT_EQ(resolved(followsStyle, kLight), ui::UIColor::red().cgColor());
    EXPECT_EQ(resolved(followsStyle, kDark), ui::UIColor::white().cgColor());
    const ui::UIColor alwaysDark = ThemeManager::color(Theme::dark, system, dark);
    EXPECT_EQ(resolved(alwaysDark, kLight), ui::UIColor::blue().cgColor());
    // A theme value outside the two cases behaves as the app-wide dark theme.
    EXPECT_EQ(resolved(ThemeManager::color(Theme(7), system, dark), kLight), ui::UIColor::blue().cgColor());
    // The built-in roles need the same fallback as caller-supplied providers: treated as the
    // system theme, the value 7 would give 333333 here.
    EXPECT_EQ(resolved(ThemeManager::listTextColor(Theme(7)), kLight), hex("F1F1F1"));

    // While this object lives, a fatal error is raised as an exception that the test can catch. In
    // both calls the null provider is the one the theme selects; a null in the other position is
    // not covered.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(ThemeManager::color(Theme::dark, system, nullptr), foundation::FatalErrorRaised);
    EXPECT_THROW(ThemeManager::color(Theme::system, nullptr, dark), foundation::FatalErrorRaised);
}

TEST(ThemeManager, PaletteEntriesShowOneValueInEveryAppearance) {
    struct Case {
        PaletteColor entry;
        CGColor expected;
    };
    const Case cases[] = {
        {PaletteColor::hex5957E4, hex("5957E4")},
        {PaletteColor::hex1F1E47, hex("1F1E47")},
        {PaletteColor::hex292929, hex("292929")},
        {PaletteColor::hexC4C4C4Alpha10, hex("C4C4C4").copy(0.1)},
        {PaletteColor::hex5A658EAlpha15, hex("5A658E").copy(0.15)},
        {PaletteColor::whiteAlpha70, {1, 1, 1, 0.7}},
        {PaletteColor::whiteAlpha20, {1, 1, 1, 0.2}},
        {PaletteColor::blackAlpha30, {0, 0, 0, 0.3}},
        {PaletteColor::gray879, {0.879, 0.879, 0.879, 1}},
        {PaletteColor::hex4544A1Darker5, {0x45 / 255.0 - 0.05, 0x44 / 255.0 - 0.05, 0xA1 / 255.0 - 0.05, 1}},
        {PaletteColor::hex542FB3Darker5, {0x54 / 255.0 - 0.05, 0x2F / 255.0 - 0.05, 0xB3 / 255.0 - 0.05, 1}},
    };
    // Palette entries take no theme, so one expected value has to hold for all three styles.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.entry));
        const ui::UIColor& color = ThemeManager::color(c.entry);
        ASSERT_TRUE(color.isDynamic());
        for (UIUserInterfaceStyle style : {kLight, kUnspecified, kDark}) {
            const CGColor value = resolved(color, style);
            // Components are compared with a tolerance because some entries come from arithmetic:
            // 0x45 / 255 - 0.05 is about 0.2206 and need not match to the last bit.
            EXPECT_NEAR(value.red, c.expected.red, 1e-9);
            EXPECT_NEAR(value.green, c.expected.green, 1e-9);
            EXPECT_NEAR(value.blue, c.expected.blue, 1e-9);
            EXPECT_NEAR(value.alpha, c.expected.alpha, 1e-9);
        }
    }
    // Every entry is a real colour: none falls back to the grey of an unreadable hex text.
    const CGColor grey = ui::UIColor::systemGray().cgColor();
    // Walks the entries by number, which relies on their values running from 0 to
    // `kPaletteColorCount` - 1 without gaps. An entry added to the enum is covered here without a
    // row of its own.
    for (std::size_t entry = 0; entry < kPaletteColorCount; ++entry) {
        SCOPED_TRACE(entry);
        const ui::UIColor& color = ThemeManager::color(PaletteColor(entry));
        EXPECT_NE(resolved(color, kLight), grey);
        // The provider gets default traits and the colour gets dark ones. They can agree because
        // an entry ignores its traits, and the check ties the two ways of reaching it together.
        EXPECT_EQ(ThemeManager::provider(PaletteColor(entry))(ui::UITraitCollection{}).cgColor(),
                  resolved(color, kDark));
        // Compares addresses, not values: repeated calls must return a reference to the same
        // stored object.
        EXPECT_EQ(&ThemeManager::color(PaletteColor(entry)), &color);
    }
}

TEST(ThemeManager, FixedBlackAndDynamicWrapper) {
    EXPECT_FALSE(ThemeManager::blackAlpha08Color().isDynamic());
    EXPECT_EQ(ThemeManager::blackAlpha08Color().cgColor(), (CGColor{0, 0, 0, 0.08}));

    // The wrapper must run the function at each resolution. If it kept the first answer, white
    // from the light check would come back in the dark check as well.
    const ui::UIColor wrapped = dynamicColor([](const ui::UITraitCollection& traits) {
        return traits.userInterfaceStyle == kDark ? ui::UIColor::black() : ui::UIColor::white();
    });
    ASSERT_TRUE(wrapped.isDynamic());
    EXPECT_EQ(resolved(wrapped, kLight), CGColor::white());
    EXPECT_EQ(resolved(wrapped, kDark), CGColor::black());
}

// The percentage is added as a fraction of the full range, not in proportion to the component: 50
// turns 0.8, 0.2, 0.4 into 1.3, 0.7, 0.9, and the first is capped at 1. Negative amounts darken
// and stop at 0. Alpha stays at 0.6 throughout.
TEST(ColorLightening, AddsThePercentageToEachComponentCappedAtOne) {
    const ui::UIColor base{0.8, 0.2, 0.4, 0.6};
    std::optional<ui::UIColor> lighter50 = lighter(base, 50);
    // The result is optional, so the test stops here if it is empty instead of dereferencing it.
    ASSERT_TRUE(lighter50);
    EXPECT_EQ(lighter50->cgColor(), (CGColor{1, 0.7, 0.9, 0.6}));

    std::optional<ui::UIColor> darker10 = lighter(base, -10);
    ASSERT_TRUE(darker10);
    const CGColor value = darker10->cgColor();
    // Taking 0.1 from a binary fraction can leave a tiny rounding error, so these components are
    // not compared exactly; alpha takes no part in the sum and is.
    EXPECT_NEAR(value.red, 0.7, 1e-9);
    EXPECT_NEAR(value.green, 0.1, 1e-9);
    EXPECT_NEAR(value.blue, 0.3, 1e-9);
    EXPECT_EQ(value.alpha, 0.6);
    // Far past black stays black.
    EXPECT_EQ(lighter(base, -100)->cgColor(), (CGColor{0, 0, 0, 0.6}));
    // A dynamic colour is read under the current traits, and the result is fixed.
    ui::UITraitCollection dark;
    dark.userInterfaceStyle = kDark;
    // Under dark traits the colour reads as black, so adding 20 gives 0 + 0.2 = 0.2. Had the light
    // half been read, white would have stayed at 1.
    dark.performAsCurrent([] {
        const ui::UIColor dynamic = ui::UIColor::dynamic(ui::UIColor::white(), ui::UIColor::black());
        const ui::UIColor result = *lighter(dynamic, 20);
        EXPECT_FALSE(result.isDynamic());
        EXPECT_NEAR(result.cgColor().red, 0.2, 1e-9);
    });
}
