/*
 * Turns card types into their raw text and back through one table, and into a localised display
 * name through a switch.
 */
#include "Services/ContentAPI/Domain/CardType.hpp"

#include <array>
#include <utility>

#include "Core/Constants/StringLocalization.hpp"

namespace zova::AppDomain {
namespace {

// The rows must stand in the order of the enumerators, because rawValue() uses the enumerator's
// number as the index: soundSet is 3, so row 3 must hold "soundSet". A type added or moved in the
// enum needs the same change here.
constexpr std::array<std::pair<CardType, std::string_view>, 9> kRawValues{{
    {CardType::course, "course"},
    {CardType::session, "session"},
    {CardType::bedtimeStory, "bedtimeStory"},
    {CardType::soundSet, "soundSet"},
    {CardType::sound, "sound"},
    {CardType::musicSet, "musicSet"},
    {CardType::music, "music"},
    {CardType::article, "article"},
    {CardType::breathing, "breathing"},
}};

}  // namespace

std::string_view rawValue(CardType type) { return kRawValues[static_cast<std::size_t>(type)].second; }

std::optional<CardType> cardTypeFromRawValue(std::string_view text) {
    for (const auto& [type, raw] : kRawValues) {
        if (raw == text) return type;
    }
    return std::nullopt;
}

std::string localizedTypeName(CardType type) {
    switch (type) {
        case CardType::course:
            return localized("cards_course_type");
        case CardType::session:
            return localized("cards_meditation_type");
        case CardType::bedtimeStory:
            return localized("cards_bedtimestory_type");
        // A set and a single item share one display name, so the name cannot be turned back into a
        // type.
        case CardType::soundSet:
        case CardType::sound:
            return localized("cards_sounds_type");
        case CardType::musicSet:
        case CardType::music:
            return localized("cards_music_type");
        case CardType::article:
            return localized("cards_article_type");
        case CardType::breathing:
            return localized("cards_tool_type");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace zova::AppDomain
