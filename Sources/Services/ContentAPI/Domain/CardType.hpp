#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CodingTraits.hpp"

namespace zova::AppDomain {

// What a card is. The raw value is the case name; matching is exact (case-sensitive).
enum class CardType { course, session, bedtimeStory, soundSet, sound, musicSet, music, article, breathing };

std::string_view rawValue(CardType type);
std::optional<CardType> cardTypeFromRawValue(std::string_view text);
// The localised display name of the type ("cards_course_type" …).
std::string localizedTypeName(CardType type);

}  // namespace zova::AppDomain

template <>
struct foundation::RawValueCoding<zova::AppDomain::CardType> {
    using RawValue = std::string;
    static std::optional<zova::AppDomain::CardType> fromRawValue(const std::string& raw) {
        return zova::AppDomain::cardTypeFromRawValue(raw);
    }
    static std::string rawValue(zova::AppDomain::CardType type) {
        return std::string(zova::AppDomain::rawValue(type));
    }
};

template <>
struct std::hash<zova::AppDomain::CardType> {
    std::size_t operator()(zova::AppDomain::CardType type) const noexcept {
        return std::hash<std::string_view>{}(zova::AppDomain::rawValue(type));
    }
};
