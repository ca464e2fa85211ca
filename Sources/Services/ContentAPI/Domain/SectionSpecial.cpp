/*
 * Maps each special row to its raw text and back through one table.
 */
#include "Services/ContentAPI/Domain/SectionSpecial.hpp"

#include <array>
#include <utility>

namespace zova::AppDomain {
namespace {

// Entries must stand in enum order, as rawValue uses the case's number as index: sos is 2 and
// reads the third entry. A new case needs its entry at the same position and a larger array size.
constexpr std::array<std::pair<SectionSpecial, std::string_view>, 6> kRawValues{{
    {SectionSpecial::dailyPractice, "dailyPractice"},
    {SectionSpecial::recommendations, "recommendations"},
    {SectionSpecial::sos, "sos"},
    {SectionSpecial::newlyAdded, "newlyAdded"},
    {SectionSpecial::favorites, "favorites"},
    {SectionSpecial::recents, "recents"},
}};

}  // namespace

std::string_view rawValue(SectionSpecial value) { return kRawValues[static_cast<std::size_t>(value)].second; }

std::optional<SectionSpecial> sectionSpecialFromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kRawValues) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

}  // namespace zova::AppDomain
