#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentItems/AudioChoice.hpp"
#include "Services/ContentItems/PlayerAudio.hpp"
#include "Services/ContentStore/MeditationAvailability.hpp"
#include "Services/ContentStore/MeditationKind.hpp"

namespace zova {

class SetItem;

// What the player plays: a card of its own (`singleCard`) or an entry of a set (`setCard`),
// with its audio versions, one per narrator and length.
struct PlayerItem {
    std::optional<std::string> itemLongId;
    std::optional<std::int64_t> itemLegacyId;
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<AppDomain::CardType> contentType;
    AppDomain::Media cover;
    MeditationKind kind = MeditationKind::regular();
    std::vector<PlayerAudio> audios;
    std::optional<AppDomain::Card> singleCard;
    std::optional<AppDomain::Card> setCard;
    MeditationAvailability availability = MeditationAvailability::available;

    // Of a set entry: the entry's ids, title and versions, the set card's title and cover.
    static PlayerItem fromSetItem(const SetItem& setItem);
    // Of a session, bedtime-story, sound or breathing card; nothing for other content.
    static std::optional<PlayerItem> fromSingleCard(const AppDomain::Card& card);

    // The version to start with, by the chosen narrator gender and length: both matching, then
    // the gender, then the length, then the first version.
    std::optional<PlayerAudio> preferredAudio(const AudioChoice& choice) const;
    // The distinct narrators of the versions, in order of first appearance.
    std::vector<AppDomain::Person> mentors() const;
    // The versions of `mentor` (none: the versions without one), shortest first, stable.
    std::vector<PlayerAudio> audiosOf(const std::optional<AppDomain::Person>& mentor) const;

    friend bool operator==(const PlayerItem&, const PlayerItem&) = default;
};

}  // namespace zova

template <>
struct std::hash<zova::PlayerItem> {
    std::size_t operator()(const zova::PlayerItem& item) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(item.itemLongId)
            .add(item.itemLegacyId)
            .add(item.title)
            .add(item.subtitle)
            .add(item.contentType)
            .add(item.cover)
            .add(item.kind)
            .add(item.audios)
            .add(item.singleCard)
            .add(item.setCard)
            .add(item.availability)
            .value();
    }
};
