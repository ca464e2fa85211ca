#pragma once

#include <cstddef>

namespace zova {

// The fixed entries of the app's palette: each resolves to one value whatever the traits.
// Screens name their colours by these entries; the value is in the name (six hexadecimal
// digits, then an opacity in per cent where it is not opaque).
enum class PaletteColor {
    hex5957E4,
    hex5699B2,
    hexF69443,
    hex34336D,
    hex5452AF,
    hex3A3966,
    hex2C2C2E,
    hex66C4E7,
    hex999999,
    hex212020,
    hex292B5C,
    hex8381F6,
    hexAAAAAA,
    hex172042,
    hex151D3B,
    hex202D5E,
    hexFF383C,
    hexFFC632,
    hex4F5041,
    hexF1F1F1,
    hex5A658E,
    hex7581B0,
    hex575757,
    hex333333,
    hexD6D6D6,
    hex1F1E47,
    hex454884,
    hexFFFFFF,
    hex747E9D,
    hex230847,
    hex001B42,
    hex00CC8F,
    hexE6E6E6,
    hex292929,
    hex3D4088,
    hexFFB744,
    hexCCCCCC,
    hex7977E5,
    hex1E2A55,
    // The onboarding answers' backgrounds, from the lightest to the darkest.
    hex6664C7,
    hex615FBD,
    hex5C5AB3,
    hex52509F,
    hex4C4B95,
    hex47468B,
    hex424181,
    hex3D3C77,
    hex333263,
    hex2E2D60,
    hex666F91,
    hex2C3170,
    hexC4C4C4Alpha10,
    hex5699B2Alpha30,
    hex2038AAAlpha50,
    hex5A658EAlpha15,
    hex5957E4Alpha30,
    hexAAAAAAAlpha75,
    // The screen background fully transparent (a gradient's clear stop in that colour).
    hex172042Alpha0,
    whiteAlpha70,
    whiteAlpha30,
    whiteAlpha20,
    whiteAlpha10,
    blackAlpha30,
    // Red, green and blue 0.879, opaque.
    gray879,
    // Red, green and blue 0.85 and 0.7, opaque; black at alpha 0.07.
    gray850,
    gray700,
    blackAlpha07,
    // The night sky's two stops, by their red, green and blue in thousandths.
    rgb122_275_533,
    rgb153_016_286,
    // The colour made 5 per cent darker (each of red, green and blue less 0.05).
    hex4544A1Darker5,
    hex542FB3Darker5,
};

inline constexpr std::size_t kPaletteColorCount = std::size_t(PaletteColor::hex542FB3Darker5) + 1;

}  // namespace zova
