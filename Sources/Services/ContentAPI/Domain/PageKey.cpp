/*
 * Translates page keys to text by table index and text back to page keys by a linear search of the
 * same table.
 */
#include "Services/ContentAPI/Domain/PageKey.hpp"

#include <array>
#include <utility>

namespace zova::AppDomain {
namespace {

// Each row's position must equal its enumerator's number, since rawValue indexes without
// comparing; a new key needs its row and the array size raised.
constexpr std::array<std::pair<PageKey, std::string_view>, 7> kRawValues{{
    {PageKey::home, "home"},
    {PageKey::sounds, "sounds"},
    {PageKey::sleep, "sleep"},
    {PageKey::library, "library"},
    {PageKey::alcohol, "alcohol"},
    {PageKey::smoking, "smoking"},
    {PageKey::gambling, "gambling"},
}};

}  // namespace

std::string_view rawValue(PageKey value) { return kRawValues[static_cast<std::size_t>(value)].second; }

// The match is exact, so "Home" gives nothing.
std::optional<PageKey> pageKeyFromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kRawValues) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

}  // namespace zova::AppDomain
