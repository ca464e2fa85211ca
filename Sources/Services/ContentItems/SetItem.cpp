/*
 * Pairs one entry of a set with its shared set card and answers for whichever of the three entry
 * types it holds. Fields common to all three are read by visiting the variant; the rest branch on
 * the type. Opening an entry either makes an article reader item directly or passes the entry to
 * the player item builder, which calls back into the getters here.
 */
#include "Services/ContentItems/SetItem.hpp"

#include "Services/ContentItems/AudioVersions.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/ContentMinutes.hpp"
#include "Services/ContentItems/PlayableContent.hpp"

namespace zova {

// The card pointer must not be null, since the getters dereference it without a check.
SetItem::SetItem(std::shared_ptr<const AppDomain::Card> setCard, Item item)
    : setCard_(std::move(setCard)), item_(std::move(item)) {}

SetItem SetItem::courseSession(std::shared_ptr<const AppDomain::Card> setCard,
                               AppDomain::CourseSession item) {
    return SetItem(std::move(setCard), std::move(item));
}
SetItem SetItem::courseArticle(std::shared_ptr<const AppDomain::Card> setCard,
                               AppDomain::CourseArticle item) {
    return SetItem(std::move(setCard), std::move(item));
}
SetItem SetItem::soundSetItem(std::shared_ptr<const AppDomain::Card> setCard, AppDomain::SoundSetItem item) {
    return SetItem(std::move(setCard), std::move(item));
}

std::int64_t SetItem::id() const {
    return std::visit([](const auto& entry) { return entry.id; }, item_);
}

// Course articles carry no legacy id, so they can be matched by long id alone.
LongLegacyItemId SetItem::longLegacyId() const {
    if (const auto* session = asCourseSession()) return {session->itemLongId, session->itemLegacyId};
    if (const auto* article = asCourseArticle()) return {article->itemLongId, std::nullopt};
    // With the other two alternatives ruled out, the pointer cannot be null here.
    const auto& sound = *asSoundSetItem();
    return {sound.itemLongId, sound.itemLegacyId};
}

// The reference points into this entry and lasts only as long as it does; the lambda's explicit
// return type prevents a copy.
const std::string& SetItem::title() const {
    return std::visit([](const auto& entry) -> const std::string& { return entry.title; }, item_);
}

AppDomain::CardType SetItem::contentType() const {
    switch (itemCase()) {
        case Case::courseSession:
            return AppDomain::CardType::session;
        case Case::courseArticle:
            return AppDomain::CardType::article;
        case Case::soundSetItem:
            break;
    }
    return AppDomain::CardType::music;
}

std::optional<MeditationKind> SetItem::kind() const {
    // A special text that names no known kind is ignored, and the session falls through to the set
    // card's kind like one with no special at all.
    if (const auto* session = asCourseSession(); session && session->special) {
        if (auto special = MeditationKind::fromRawValue(*session->special)) return special;
    }
    return AppDomain::meditationKind(*setCard_);
}

std::int64_t SetItem::duration() const {
    if (const auto* session = asCourseSession()) {
        // Later recordings don't count: with recordings of 10.8 and 20 minutes the entry shows 10.
        // The empty check must come before front().
        return session->recordings.empty() ? 0 : wholeMinutes(session->recordings.front().duration);
    }
    if (const auto* article = asCourseArticle()) return wholeMinutes(article->article.duration);
    return wholeMinutes(asSoundSetItem()->sound.duration);
}

// Articles match neither branch and leave the list empty.
std::vector<PlayerAudio> SetItem::audios() const {
    std::vector<PlayerAudio> versions;
    if (const auto* session = asCourseSession()) {
        for (const auto& recording : session->recordings)
            versions.push_back(AudioVersions::fromRecording(recording));
    } else if (const auto* sound = asSoundSetItem()) {
        versions.push_back(AudioVersions::fromSound(sound->sound));
    }
    return versions;
}

std::vector<foundation::URL> SetItem::mediaURLs() const {
    std::vector<foundation::URL> urls;
    if (const auto* session = asCourseSession()) {
        for (const auto& recording : session->recordings) {
            // An address that doesn't parse is skipped without a placeholder, so this list can be
            // shorter than the audio versions and their indexes need not line up.
            if (auto url = foundation::URL::make(recording.audio.url)) urls.push_back(*std::move(url));
        }
    } else if (const auto* sound = asSoundSetItem()) {
        if (auto url = foundation::URL::make(sound->sound.audio.url)) urls.push_back(*std::move(url));
    }
    return urls;
}

// Articles must be caught first, because the player item builder would accept one and produce an
// item with nothing to play.
PlayableContent SetItem::playableContent() const {
    if (const auto* article = asCourseArticle()) {
        return PlayableContent::articleItem(ArticleReaderItem::fromCourseArticle(*setCard_, *article));
    }
    return PlayableContent::playerItem(PlayerItem::fromSetItem(*this));
}

}  // namespace zova
