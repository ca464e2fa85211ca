/*
 * Derives from a card what the app plays, lists and loads. setItems flattens a course or sound set
 * into entries, and playerItems, mediaURLs and narratorDocumentIds all build on it, so whatever it
 * leaves out is missing from them too. playableContent instead handles the card as a single item.
 */
#include "Services/ContentItems/CardDerivations.hpp"

#include <algorithm>
#include <memory>

#include "Services/ContentItems/PlayableContent.hpp"
#include "Services/ContentItems/RemoteConfigValues.hpp"
#include "Services/ContentItems/SetItem.hpp"

namespace zova::AppDomain {

std::optional<MeditationKind> meditationKind(const Card& card) {
    if (!card.content) return std::nullopt;
    switch (card.content->kind()) {
        case Content::Kind::course:
        case Content::Kind::session:
            return MeditationKind::regular();
        case Content::Kind::article:
            return std::nullopt;
        case Content::Kind::bedtimeStory:
            return MeditationKind::sleepStory();
        case Content::Kind::soundSet:
        case Content::Kind::sound:
            return MeditationKind::music();
        case Content::Kind::breathing:
            return MeditationKind::breathing();
    }
    // The switch has no default, so a compiler can warn about an unhandled kind; such a value
    // would end here with none.
    return std::nullopt;
}

// Entries keep the content's order. A card without content, or with content that is neither a
// course nor a sound set, gives an empty list.
std::vector<SetItem> setItems(const Card& card) {
    std::vector<SetItem> entries;
    if (!card.content) return entries;
    // Copied once, and the same pointer is handed to each entry, so a course of 20 sessions does
    // not copy its card 20 times here.
    auto shared = std::make_shared<const Card>(card);
    if (const auto* items = card.content->courseItems()) {
        for (const auto& item : *items) {
            if (const auto* session = item.asSession()) {
                entries.push_back(SetItem::courseSession(shared, *session));
            } else if (const auto* article = item.asArticle()) {
                // Read anew for every article, so a change of the remote value shows at once.
                if (RemoteConfigValues::stringValue(RemoteConfigValues::articlesHideCourseKey) == "true")
                    continue;
                entries.push_back(SetItem::courseArticle(shared, *article));
            }
        }
    } else if (const auto* sounds = card.content->soundSetItems()) {
        for (const auto& sound : *sounds) entries.push_back(SetItem::soundSetItem(shared, sound));
    }
    return entries;
}

// One item per entry, in the same order.
std::vector<PlayerItem> playerItems(const Card& card) {
    std::vector<PlayerItem> items;
    for (const auto& entry : setItems(card)) items.push_back(PlayerItem::fromSetItem(entry));
    return items;
}

std::vector<foundation::URL> mediaURLs(const Card& card) {
    std::vector<foundation::URL> urls;
    for (const auto& entry : setItems(card)) {
        // Kept in a local because both move iterators must come from the same vector; its URLs can
        // be moved out as it ends with this turn.
        auto entryURLs = entry.mediaURLs();
        urls.insert(urls.end(), std::make_move_iterator(entryURLs.begin()),
                    std::make_move_iterator(entryURLs.end()));
    }
    return urls;
}

std::vector<std::string> narratorDocumentIds(const Card& card) {
    std::vector<std::string> ids;
    // Sound sets also yield entries, but only courses have sessions with narrators to collect.
    if (!card.content || card.content->kind() != Content::Kind::course) return ids;
    for (const auto& entry : setItems(card)) {
        const auto* session = entry.asCourseSession();
        if (session == nullptr) continue;
        for (const auto& recording : session->recordings) {
            // Recordings without a narrator are skipped and repeats dropped in order of first
            // appearance: narrators a, b, a, c give a, b, c.
            if (recording.narrator &&
                std::find(ids.begin(), ids.end(), recording.narrator->documentId) == ids.end()) {
                ids.push_back(recording.narrator->documentId);
            }
        }
    }
    return ids;
}

std::optional<PlayableContent> playableContent(const Card& card) {
    if (!card.content) return std::nullopt;
    // Articles are taken first, as they go to the reader; other content is left to fromSingleCard,
    // which may give no item.
    if (const auto* article = card.content->asArticle()) {
        return PlayableContent::articleItem(ArticleReaderItem::fromArticleCard(card, *article));
    }
    if (auto item = PlayerItem::fromSingleCard(card)) return PlayableContent::playerItem(std::move(*item));
    return std::nullopt;
}

}  // namespace zova::AppDomain
