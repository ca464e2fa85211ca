/*
 * Converts between the enum and its text with one table, indexed in one direction and searched in
 * the other.
 */
#include "Services/ContentAPI/Domain/Gender.hpp"

#include <array>
#include <utility>

namespace zova::AppDomain {
namespace {

// Rows must stay in enumerator order, because rawValue uses the enum's number as the index.
constexpr std::array<std::pair<Gender, std::string_view>, 2> kRawValues{{
    {Gender::male, "male"},
    {Gender::female, "female"},
}};

}  // namespace

std::string_view rawValue(Gender value) { return kRawValues[static_cast<std::size_t>(value)].second; }

std::optional<Gender> genderFromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kRawValues) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

}  // namespace zova::AppDomain
