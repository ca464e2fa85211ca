// The content store's lookups: by document id (hash lookups), and by long or legacy id, which
// walk the catalogue and, for items inside a course or a set, every course and set.
#include <algorithm>

#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/LongLegacyItemId.hpp"

namespace zova {
namespace {

using AppDomain::Card;
using AppDomain::CardType;

// Takes loose ids so that the walks below share one rule, `isSameItem`. Differing long ids don't
// rule a match out: ("a", 7) and ("b", 7) match by the legacy id. A query with neither id matches
// nothing, so a lookup with it walks to the end and comes back empty.
bool matches(const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId,
             const std::optional<std::string>& itemLong, std::optional<std::int64_t> itemLegacy) {
    return isSameItem(LongLegacyItemId{longId, legacyId}, LongLegacyItemId{itemLong, itemLegacy});
}

// A card standing for an item inside `parent`.
Card nestedCard(const Card& parent, std::int64_t id, std::optional<std::string> longId,
                std::optional<std::int64_t> legacyId, std::string title) {
    // `type` and `content` are left for the caller to set. The document id is the parent's, so two
    // items of one course give cards with the same `documentId`; the item ids and `id` tell them
    // apart.
    Card card;
    card.id = id;
    card.documentId = parent.documentId;
    card.itemLongId = std::move(longId);
    card.itemLegacyId = legacyId;
    card.title = std::move(title);
    card.subtitle = parent.title;
    card.cover = parent.cover;
    card.description = parent.description;
    card.releasedAt = parent.releasedAt;
    card.parentDocumentId = parent.documentId;
    return card;
}

}  // namespace

std::optional<AppDomain::Person> ContentStore::person(std::string_view documentId) const {
    const auto& all = persons();
    // The map is keyed by `std::string` with the default hash, which can't look up a
    // `string_view`, hence the temporary string.
    auto found = all.find(std::string(documentId));
    if (found == all.end()) return std::nullopt;
    return found->second;
}

std::optional<AppDomain::Page> ContentStore::page(std::string_view documentId) const {
    // The map is keyed by page key, not by document id, so finding a page by document id takes a
    // walk.
    for (const auto& [key, page] : pages()) {
        if (page.documentId == documentId) return page;
    }
    return std::nullopt;
}

// The result follows the order of the given ids. An unknown id is skipped and a repeated one gives
// its card twice, so positions in the result need not line up with those in `documentIds`.
std::vector<Card> ContentStore::cards(const std::vector<std::string>& documentIds) const {
    std::vector<Card> found;
    const auto& all = cards();
    for (const auto& id : documentIds) {
        if (auto card = all.find(id); card != all.end()) found.push_back(card->second);
    }
    return found;
}

// Compares the cards' own item ids and doesn't look inside courses or sets; `nestedItemCard` does
// that. The map has no fixed order, so if two cards matched, either could be returned.
std::optional<Card> ContentStore::card(const std::optional<std::string>& longId,
                                       std::optional<std::int64_t> legacyId) const {
    for (const auto& [documentId, card] : cards()) {
        if (matches(longId, legacyId, card.itemLongId, card.itemLegacyId)) return card;
    }
    return std::nullopt;
}

// Returns copies of the course's card and the session, with the session's place among the sessions
// of that course.
std::optional<std::tuple<Card, AppDomain::CourseSession, std::size_t>> ContentStore::courseSession(
    const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId) const {
    for (const auto& [documentId, card] : cards()) {
        const auto* items = card.content ? card.content->courseItems() : nullptr;
        if (!items) continue;
        std::size_t index = 0;
        for (const auto& item : *items) {
            const auto* session = item.asSession();
            if (!session) continue;
            if (matches(longId, legacyId, session->itemLongId, session->itemLegacyId))
                return std::tuple{card, *session, index};
            // Counts sessions alone, because articles were skipped above: in a course of article,
            // session A, session B, the index of B is 1, not 2.
            ++index;
        }
    }
    return std::nullopt;
}

std::optional<std::tuple<Card, AppDomain::CourseArticle, std::size_t>> ContentStore::courseArticle(
    const std::optional<std::string>& longId) const {
    for (const auto& [documentId, card] : cards()) {
        const auto* items = card.content ? card.content->courseItems() : nullptr;
        if (!items) continue;
        std::size_t index = 0;
        for (const auto& item : *items) {
            const auto* article = item.asArticle();
            if (!article) continue;
            // Both legacy ids are passed as empty, so the long id alone decides; without a long id
            // no article is found.
            if (matches(longId, std::nullopt, article->itemLongId, std::nullopt))
                return std::tuple{card, *article, index};
            // Here the articles are counted and the sessions skipped, so this index isn't a
            // position in the whole course either.
            ++index;
        }
    }
    return std::nullopt;
}

std::optional<std::tuple<Card, AppDomain::SoundSetItem, std::size_t>> ContentStore::soundSetItem(
    const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId) const {
    for (const auto& [documentId, card] : cards()) {
        const auto* items = card.content ? card.content->soundSetItems() : nullptr;
        if (!items) continue;
        // No item is skipped in a set, so unlike in the two course lookups the index is the
        // position in the full list.
        for (std::size_t index = 0; index < items->size(); ++index) {
            const auto& item = (*items)[index];
            if (matches(longId, legacyId, item.itemLongId, item.itemLegacyId))
                return std::tuple{card, item, index};
        }
    }
    return std::nullopt;
}

// Tries sessions, articles, sound set items and then daily practices, and builds a card for the
// first match. `id` becomes the id of that built card, so the caller must choose one that doesn't
// clash with its other cards.
std::optional<Card> ContentStore::nestedItemCard(const std::optional<std::string>& longId,
                                                 std::optional<std::int64_t> legacyId,
                                                 std::int64_t id) const {
    if (auto found = courseSession(longId, legacyId)) {
        const auto& [parent, session, index] = *found;
        auto card = nestedCard(parent, id, session.itemLongId, session.itemLegacyId, session.title);
        card.type = CardType::session;
        // The content is this session's recordings, not the course the parent card holds.
        card.content = AppDomain::Content::session(session.recordings);
        return card;
    }
    if (auto found = courseArticle(longId)) {
        const auto& [parent, article, index] = *found;
        auto card = nestedCard(parent, id, article.itemLongId, std::nullopt, article.title);
        card.type = CardType::article;
        card.content = AppDomain::Content::article(article.article);
        return card;
    }
    if (auto found = soundSetItem(longId, legacyId)) {
        const auto& [parent, item, index] = *found;
        auto card = nestedCard(parent, id, item.itemLongId, item.itemLegacyId, item.title);
        // The item has no type of its own here, so the parent decides: an item of a music set
        // becomes music, an item of any other set becomes a sound.
        card.type = parent.type == CardType::musicSet ? CardType::music : CardType::sound;
        card.content = AppDomain::Content::sound(item.sound);
        return card;
    }
    // Practices are looked up by long id alone, so a query with just a legacy id ends without a
    // card.
    if (longId) return dailySessionCard(*longId, id);
    return std::nullopt;
}

std::optional<Card> ContentStore::card(const std::optional<std::string>& longId,
                                       std::optional<std::int64_t> legacyId, std::int64_t id) const {
    // A catalogue card wins and keeps its own id; the `id` argument is used just for a card built
    // from a nested item or practice.
    if (auto found = card(longId, legacyId)) return found;
    return nestedItemCard(longId, legacyId, id);
}

// Follows the same order as `nestedItemCard` but returns the whole course or set. Practices have
// no parent, so their ids give nothing here, as do ids of top-level cards that match no nested
// item.
std::optional<Card> ContentStore::parentCard(const std::optional<std::string>& longId,
                                             std::optional<std::int64_t> legacyId) const {
    if (auto found = courseSession(longId, legacyId)) return std::get<0>(*found);
    if (auto found = courseArticle(longId)) return std::get<0>(*found);
    if (auto found = soundSetItem(longId, legacyId)) return std::get<0>(*found);
    return std::nullopt;
}

std::optional<AppDomain::DailySession> ContentStore::dailySession(const std::string& longId) const {
    for (const auto& [documentId, practice] : dailySessions()) {
        if (practice.itemLongId == longId) return practice;
    }
    return std::nullopt;
}

std::optional<Card> ContentStore::dailySessionCard(const std::string& longId, std::int64_t id) const {
    auto practice = dailySession(longId);
    if (!practice) return std::nullopt;
    Card card;
    card.id = id;
    // A practice stands on its own: the document id is the practice's, and `parentDocumentId`
    // isn't set, unlike in `nestedCard`.
    card.documentId = practice->documentId;
    card.itemLongId = practice->itemLongId;
    card.title = practice->title;
    card.subtitle = practice->subtitle;
    card.cover = practice->cover;
    card.type = CardType::session;
    card.content = AppDomain::Content::session(practice->recordings);
    card.releasedAt = practice->date;
    return card;
}

// The order is that of the hash map and so unspecified; a caller that needs a stable order must
// sort.
std::vector<Card> ContentStore::bedtimeStoryCards() const {
    std::vector<Card> found;
    for (const auto& [documentId, card] : cards()) {
        if (card.type == CardType::bedtimeStory) found.push_back(card);
    }
    return found;
}

std::vector<Card> ContentStore::soundCards() const {
    std::vector<Card> found;
    for (const auto& [documentId, card] : cards()) {
        // Music and music sets are separate types and are left out.
        if (card.type == CardType::sound || card.type == CardType::soundSet) found.push_back(card);
    }
    return found;
}

std::optional<Card> ContentStore::fixedCard() const {
    const auto& all = cards();
    auto found = all.find(std::string(fixedCardDocumentId));
    if (found == all.end()) return std::nullopt;
    return found->second;
}

}  // namespace zova
