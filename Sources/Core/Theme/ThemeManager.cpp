/*
 * Builds the app's colours once into two tables and hands them out by position. A role colour goes
 * from a pair of hex strings through two providers to one dynamic colour per theme; a palette
 * entry goes from its value through a fixed provider to a stored pair of provider and dynamic
 * colour. The role and palette accessors are plain lookups in these tables, which are filled on
 * first use and not changed afterwards. Positions come from enum values, so the order of the cases
 * and the order of the rows must change together.
 */
#include "Core/Theme/ThemeManager.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "Core/Drawing/HexColor.hpp"
#include "Core/Runtime/NoDestructor.hpp"
#include "Core/Theme/ColorLightening.hpp"
#include "foundation/FatalError.hpp"

namespace zova {
namespace {

using Provider = ThemeManager::Provider;

// The role colours, in one table so each is made once per theme.
enum class Role {
    setBackground,
    imageProviderBackground,
    listText,
    meditationList,
    meditationListSecond,
    imageBackground,
    secondaryText,
    setReview,
    favoriteTint,
    listAccent,
    descriptionText,
    mutedText,
    setSecondaryBackground,
    setHeaderBackground,  // built from `setBackground`, not from values
};
// Relies on setHeaderBackground staying the last case. That gives 14 roles, of which the first 13
// take their values from the table below.
constexpr std::size_t kRoleCount = std::size_t(Role::setHeaderBackground) + 1;

struct RoleValues {
    std::string_view light;
    std::string_view dark;
};

// Row n belongs to the Role case with value n: row 2, 333333 and F1F1F1, is listText. Too few rows
// would still compile, leaving empty strings at the end, so a new role needs its row at the
// matching position.
constexpr std::array<RoleValues, kRoleCount - 1> kRoleValues = {{
    {"172042", "172042"},
    {"172042", "172042"},
    {"333333", "F1F1F1"},
    {"999999", "5A658E"},
    {"C0C0C2", "5A658E"},
    {"5957E4", "5957E4"},
    {"FFFFFF", "292B5C"},
    {"5957E4", "8381F6"},
    {"FF383C", "FF383C"},
    {"3A3966", "3A3966"},
    {"FFC632", "FFC632"},
    {"AAAAAA", "AAAAAA"},
    {"3d4088", "3d4088"},
}};

// Gives the table column. Any value other than system lands in column 1, the same split as in
// ThemeManager::color, so both agree on an unexpected theme.
constexpr std::size_t index(Theme theme) { return theme == Theme::system ? 0 : 1; }

// The closure owns its copy of the colour, so the provider depends on nothing outside itself.
Provider fixedProvider(ui::UIColor value) {
    return [value = std::move(value)](const ui::UITraitCollection&) { return value; };
}

// Reads the style even where both values are equal, as every system provider does.
Provider systemProvider(ui::UIColor light, ui::UIColor dark) {
    // With listText's pair, a dark style gives F1F1F1, and a light or unspecified one gives
    // 333333.
    return [light = std::move(light), dark = std::move(dark)](const ui::UITraitCollection& traits) {
        return traits.userInterfaceStyle == ui::UIUserInterfaceStyle::dark ? dark : light;
    };
}

using RoleTable = std::array<std::array<ui::UIColor, 2>, kRoleCount>;

RoleTable makeRoleTable() {
    RoleTable table;
    for (std::size_t role = 0; role < kRoleValues.size(); ++role) {
        const ui::UIColor light = colorWithHex(kRoleValues[role].light);
        const ui::UIColor dark = colorWithHex(kRoleValues[role].dark);
        // Both providers are passed each time and color keeps the one for the theme, so the dark
        // column never looks at the traits.
        for (Theme theme : {Theme::system, Theme::dark})
            table[role][index(theme)] =
                ThemeManager::color(theme, systemProvider(light, dark), fixedProvider(dark));
    }
    // Has to run after the loop above, because it reads the finished setBackground colours. The
    // colour it wraps is itself dynamic, so the header's provider returns a colour that is still
    // resolved against the traits.
    for (Theme theme : {Theme::system, Theme::dark}) {
        const ui::UIColor background = table[std::size_t(Role::setBackground)][index(theme)];
        table[std::size_t(Role::setHeaderBackground)][index(theme)] =
            ui::UIColor::dynamic(fixedProvider(background));
    }
    return table;
}

ui::UIColor roleColor(Role role, Theme theme) {
    // Initialisation of a local static runs once even when threads race to the first call; later
    // calls only index the table.
    static const NoDestructor<RoleTable> table(makeRoleTable());
    return table.get()[std::size_t(role)][index(theme)];
}

// The lightening helper returns an optional, and the plain colour stands in when there is none.
// For 4544A1, red is 69/255, about 0.271, and becomes about 0.221.
ui::UIColor darkened(std::string_view hex) {
    const ui::UIColor plain = colorWithHex(hex);
    return lighter(plain, -5).value_or(plain);
}

// The opaque entries' values, in the order of their cases.
constexpr std::array<std::string_view, 51> kOpaqueValues = {
    "5957E4", "5699B2", "F69443", "34336D", "5452AF", "3A3966", "2C2C2E", "66C4E7", "999999",
    "212020", "292B5C", "8381F6", "AAAAAA", "172042", "151D3B", "202D5E", "FF383C", "FFC632",
    "4F5041", "F1F1F1", "5A658E", "7581B0", "575757", "333333", "D6D6D6", "1f1e47", "454884",
    "FFFFFF", "747E9D", "230847", "001B42", "00CC8F", "E6E6E6", "292929", "3D4088", "FFB744",
    "CCCCCC", "7977E5", "1E2A55", "6664C7", "615FBD", "5C5AB3", "52509F", "4C4B95", "47468B",
    "424181", "3D3C77", "333263", "2E2D60", "666F91", "2C3170",
};
// Ties the last opaque case to the last string, so a case inserted before it without a string
// stops the build. Two swapped rows would still pass.
static_assert(std::size_t(PaletteColor::hex2C3170) + 1 == kOpaqueValues.size());

ui::UIColor paletteValue(PaletteColor entry) {
    // Opaque entries hold positions 0 to 50, so the position doubles as the index of the string.
    // The first entry to reach the switch is hexC4C4C4Alpha10, at 51.
    if (std::size_t(entry) < kOpaqueValues.size()) return colorWithHex(kOpaqueValues[std::size_t(entry)]);
    using enum PaletteColor;
    switch (entry) {
        case hexC4C4C4Alpha10:
            return colorWithHex("C4C4C4").withAlphaComponent(0.1);
        case hex5699B2Alpha30:
            return colorWithHex("5699B2").withAlphaComponent(0.3);
        case hex2038AAAlpha50:
            return colorWithHex("2038AA").withAlphaComponent(0.5);
        case hex5A658EAlpha15:
            return colorWithHex("5A658E").withAlphaComponent(0.15);
        case hex5957E4Alpha30:
            return colorWithHex("5957E4").withAlphaComponent(0.3);
        case hexAAAAAAAlpha75:
            return colorWithHex("AAAAAA").withAlphaComponent(0.75);
        case hex172042Alpha0:
            return colorWithHex("172042").withAlphaComponent(0);
        case whiteAlpha70:
            return ui::UIColor::white(1, 0.7);
        case whiteAlpha30:
            return ui::UIColor::white(1, 0.3);
        case whiteAlpha20:
            return ui::UIColor::white(1, 0.2);
        case whiteAlpha10:
            return ui::UIColor::white(1, 0.1);
        case blackAlpha30:
            return ui::UIColor::white(0, 0.3);
        case gray879:
            return {0.879, 0.879, 0.879, 1};
        case gray850:
            return {0.85, 0.85, 0.85, 1};
        case gray700:
            return ui::UIColor::white(0.7, 1);
        case blackAlpha07:
            return {0, 0, 0, 0.07};
        case rgb122_275_533:
            return {0.122, 0.275, 0.533, 1};
        case rgb153_016_286:
            return {0.153, 0.016, 0.286, 1};
        case hex4544A1Darker5:
            return darkened("4544A1");
        case hex542FB3Darker5:
            return darkened("542FB3");
        // A palette case added without a value compiles and ends in the fatal error below. As the
        // whole table is built at once, that happens on the first palette lookup, whichever entry
        // was asked for.
        default:
            break;
    }
    foundation::fatalError("ThemeManager: no such palette entry");
}

struct PaletteEntry {
    Provider provider;
    ui::UIColor color;
};
using PaletteTable = std::array<PaletteEntry, kPaletteColorCount>;

PaletteTable makePaletteTable() {
    PaletteTable table;
    for (std::size_t entry = 0; entry < kPaletteColorCount; ++entry) {
        // One provider is both stored and wrapped, so a call site that makes its own dynamic
        // colour gets the same value as the shared one.
        Provider provider = fixedProvider(paletteValue(PaletteColor(entry)));
        table[entry] = {provider, ui::UIColor::dynamic(provider)};
    }
    return table;
}

const PaletteEntry& paletteEntry(PaletteColor entry) {
    static const NoDestructor<PaletteTable> table(makePaletteTable());
    const auto position = std::size_t(entry);
    // The conversion to an unsigned type turns a negative value into a very large one, so this
    // single comparison covers both ends of the range.
    foundation::precondition(position < kPaletteColorCount, "ThemeManager: no such palette entry");
    return table.get()[position];
}

}  // namespace

std::shared_ptr<ThemeManager> ThemeManager::shared() {
    // The constructor is private, so std::make_shared could not call it; the object is created
    // here, inside a member, instead.
    static const NoDestructor<std::shared_ptr<ThemeManager>> instance(
        std::shared_ptr<ThemeManager>(new ThemeManager));
    return instance.get();
}

ui::UIColor ThemeManager::color(Theme theme, Provider system, Provider dark) {
    // Both are checked although only one is kept, so a missing provider is caught under either
    // theme.
    foundation::precondition(system && dark, "ThemeManager::color needs both providers");
    return ui::UIColor::dynamic(theme == Theme::system ? std::move(system) : std::move(dark));
}

ui::UIColor ThemeManager::setBackgroundColor(Theme theme) { return roleColor(Role::setBackground, theme); }
ui::UIColor ThemeManager::listTextColor(Theme theme) { return roleColor(Role::listText, theme); }
ui::UIColor ThemeManager::meditationListColor(Theme theme) { return roleColor(Role::meditationList, theme); }
ui::UIColor ThemeManager::meditationListSecondColor(Theme theme) {
    return roleColor(Role::meditationListSecond, theme);
}
ui::UIColor ThemeManager::imageBackgroundColor(Theme theme) {
    return roleColor(Role::imageBackground, theme);
}
ui::UIColor ThemeManager::secondaryTextColor(Theme theme) { return roleColor(Role::secondaryText, theme); }
ui::UIColor ThemeManager::setReviewColor(Theme theme) { return roleColor(Role::setReview, theme); }
ui::UIColor ThemeManager::favoriteTintColor(Theme theme) { return roleColor(Role::favoriteTint, theme); }
ui::UIColor ThemeManager::listAccentColor(Theme theme) { return roleColor(Role::listAccent, theme); }
ui::UIColor ThemeManager::descriptionTextColor(Theme theme) {
    return roleColor(Role::descriptionText, theme);
}
ui::UIColor ThemeManager::mutedTextColor(Theme theme) { return roleColor(Role::mutedText, theme); }
ui::UIColor ThemeManager::setSecondaryBackgroundColor(Theme theme) {
    return roleColor(Role::setSecondaryBackground, theme);
}
ui::UIColor ThemeManager::imageProviderBackgroundColor(Theme theme) {
    return roleColor(Role::imageProviderBackground, theme);
}
ui::UIColor ThemeManager::setHeaderBackgroundColor(Theme theme) {
    return roleColor(Role::setHeaderBackground, theme);
}

ThemeManager::Provider ThemeManager::provider(PaletteColor entry) { return paletteEntry(entry).provider; }

const ui::UIColor& ThemeManager::color(PaletteColor entry) { return paletteEntry(entry).color; }

const ui::UIColor& ThemeManager::blackAlpha08Color() {
    static const NoDestructor<ui::UIColor> color(ui::UIColor::white(0, 0.08));
    return color.get();
}

}  // namespace zova
