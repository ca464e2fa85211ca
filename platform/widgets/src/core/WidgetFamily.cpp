/*
 * Maps each widget family to its size and to its text name, and a name back to its family. Both
 * name lookups scan one table, so the two directions cannot disagree.
 */
#include "widgets/WidgetFamily.hpp"

#include <array>
#include <utility>

namespace widgets {
namespace {

// The length is spelled out, so adding a family means raising the 7 as well as adding a case to
// displaySize.
constexpr std::array<std::pair<WidgetFamily, std::string_view>, 7> names{{
    {WidgetFamily::systemSmall, "systemSmall"},
    {WidgetFamily::systemMedium, "systemMedium"},
    {WidgetFamily::systemLarge, "systemLarge"},
    {WidgetFamily::systemExtraLarge, "systemExtraLarge"},
    {WidgetFamily::accessoryCircular, "accessoryCircular"},
    {WidgetFamily::accessoryRectangular, "accessoryRectangular"},
    {WidgetFamily::accessoryInline, "accessoryInline"},
}};

}  // namespace

// The home-screen sizes of a phone 390 points wide; the extra-large family is a tablet's.
WidgetDisplaySize displaySize(WidgetFamily family) {
    switch (family) {
        case WidgetFamily::systemSmall:
            return {170, 170};
        case WidgetFamily::systemMedium:
            return {364, 170};
        case WidgetFamily::systemLarge:
            return {364, 382};
        case WidgetFamily::systemExtraLarge:
            return {715, 330};
        case WidgetFamily::accessoryCircular:
            return {76, 76};
        case WidgetFamily::accessoryRectangular:
            return {172, 76};
        case WidgetFamily::accessoryInline:
            return {257, 26};
    }
    // Reached only by a value outside the cases above, which gets the small family's size.
    return {170, 170};
}

std::string_view name(WidgetFamily family) {
    for (const auto& [candidate, text] : names) {
        if (candidate == family) return text;
    }
    return "systemSmall";
}

// The match is exact, including case: "systemLarge" is found, "systemlarge" is not. Unlike name,
// an unknown input gets no fallback family.
std::optional<WidgetFamily> widgetFamilyNamed(std::string_view text) {
    for (const auto& [family, candidate] : names) {
        if (candidate == text) return family;
    }
    return std::nullopt;
}

}  // namespace widgets
