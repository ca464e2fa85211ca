/*
 * Builds the player's item from either a set entry or a single card, then answers questions about
 * its audio versions. Both builders fill the same fields, but each sets only its own one of the
 * two card fields, which tells the origins apart. The queries work on the audio list in its stored
 * order, so that order decides ties and the final fallback.
 */
#include "Services/ContentItems/PlayerItem.hpp"

#include <algorithm>

#include "Services/ContentAPI/Domain/Gender.hpp"
#include "Services/ContentItems/AudioVersions.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"

namespace zova {
namespace {

// No narrator and a narrator without a gender give the same empty result.
std::optional<AppDomain::Gender> genderOf(const PlayerAudio& audio) {
    return audio.mentor ? audio.mentor->gender : std::nullopt;
}

}  // namespace

PlayerItem PlayerItem::fromSetItem(const SetItem& setItem) {
    PlayerItem item;
    const auto ids = setItem.longLegacyId();
    item.itemLongId = ids.longId;
    item.itemLegacyId = ids.legacyId;
    item.title = setItem.title();
    item.subtitle = setItem.setCard().title;
    item.contentType = setItem.contentType();
    item.cover = setItem.setCard().cover;
    // An entry whose kind can't be told still plays, as a regular one; a single card in that
    // position is refused instead.
    item.kind = setItem.kind().value_or(MeditationKind::regular());
    item.audios = setItem.audios();
    item.setCard = setItem.setCard();
    item.availability = MeditationAvailability::available;
    return item;
}

// Settles the audio versions first, then the kind, and fills an item only when both steps let the
// card through.
std::optional<PlayerItem> PlayerItem::fromSingleCard(const AppDomain::Card& card) {
    if (!card.content) return std::nullopt;
    const auto& content = *card.content;
    std::vector<PlayerAudio> audios;
    switch (content.kind()) {
        case AppDomain::Content::Kind::session:
        case AppDomain::Content::Kind::bedtimeStory:
            // The dereference relies on the switch: these two kinds are the ones read as having
            // recordings.
            for (const auto& recording : *content.recordings())
                audios.push_back(AudioVersions::fromRecording(recording));
            break;
        case AppDomain::Content::Kind::sound:
            audios.push_back(AudioVersions::fromSound(*content.asSound()));
            break;
        // Breathing has no audio file, so its item is valid with an empty version list, and
        // callers must not count on a first version.
        case AppDomain::Content::Kind::breathing:
            break;
        case AppDomain::Content::Kind::course:
        case AppDomain::Content::Kind::soundSet:
        case AppDomain::Content::Kind::article:
            return std::nullopt;
    }
    auto kind = AppDomain::meditationKind(card);
    if (!kind) return std::nullopt;
    PlayerItem item;
    item.itemLongId = card.itemLongId;
    item.itemLegacyId = card.itemLegacyId;
    item.title = card.title;
    item.subtitle = card.subtitle;
    item.contentType = card.type;
    item.cover = card.cover;
    item.kind = *kind;
    item.audios = std::move(audios);
    item.singleCard = card;
    item.availability =
        card.comingSoon ? MeditationAvailability::notAvailableComingSoon : MeditationAvailability::available;
    return item;
}

// Runs up to three passes from strict to loose, and each returns the first hit in list order. With
// versions A/10, B/10 and B/20 (gender/minutes), a choice of B and 15 gives B/10, and a choice of
// A and 20 gives A/10, because gender outranks length.
std::optional<PlayerAudio> PlayerItem::preferredAudio(const AudioChoice& choice) const {
    const auto& gender = choice.gender;
    const auto length = choice.length;
    auto first = [this](auto matches) -> std::optional<PlayerAudio> {
        auto found = std::find_if(audios.begin(), audios.end(), matches);
        if (found == audios.end()) return std::nullopt;
        return *found;
    };
    if (auto both = first([&](const PlayerAudio& a) { return genderOf(a) == gender && a.length == length; }))
        return both;
    if (auto byGender = first([&](const PlayerAudio& a) { return genderOf(a) == gender; })) return byGender;
    if (auto byLength = first([&](const PlayerAudio& a) { return a.length == length; })) return byLength;
    // Reached when neither gender nor length matches; only an item without versions gives nothing.
    if (audios.empty()) return std::nullopt;
    return audios.front();
}

std::vector<AppDomain::Person> PlayerItem::mentors() const {
    std::vector<AppDomain::Person> people;
    for (const auto& audio : audios) {
        // Narrators are compared as whole values, so two records that differ in any compared field
        // both stay.
        if (audio.mentor && std::find(people.begin(), people.end(), *audio.mentor) == people.end()) {
            people.push_back(*audio.mentor);
        }
    }
    return people;
}

std::vector<PlayerAudio> PlayerItem::audiosOf(const std::optional<AppDomain::Person>& mentor) const {
    std::vector<PlayerAudio> versions;
    std::copy_if(audios.begin(), audios.end(), std::back_inserter(versions),
                 [&](const PlayerAudio& audio) { return audio.mentor == mentor; });
    // Stability keeps the stored order among equal lengths: 20, 10 (first), 10 (second) becomes 10
    // (first), 10 (second), 20.
    std::stable_sort(versions.begin(), versions.end(),
                     [](const PlayerAudio& lhs, const PlayerAudio& rhs) { return lhs.length < rhs.length; });
    return versions;
}

}  // namespace zova
