/*
 * Builds cards, sections, pages and daily practices with short predictable texts, and wires a
 * content store to companion stores that a test can change directly. A test makes its content with
 * the builder functions, hands it to the store's apply, and then reads the result back, often as a
 * list of document ids. The companions share one settings object, so what one writes there is
 * visible to the others.
 */
#pragma once

// A small catalogue built in code, and a content store over stores of this test's own.
#include <memory>
#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"

namespace zova::catalogue {

using namespace AppDomain;

// Title and cover are derived from the document id, so a value copied from a card into another
// object can be traced to its source. The numeric id keeps its default, which lets tests tell a
// catalogue card from one built on request with a given id.
inline Card card(std::string documentId, CardType type, std::optional<std::string> longId = std::nullopt,
                 std::optional<double> released = std::nullopt) {
    Card card;
    // Copied rather than moved, because the next two lines still read the parameter.
    card.documentId = documentId;
    card.title = "Title of " + documentId;
    card.cover.url = "cover-" + documentId;
    card.type = type;
    card.itemLongId = std::move(longId);
    // Without a release time the field stays empty, which is different from a very old date.
    if (released) card.releasedAt = foundation::Date{*released};
    return card;
}

// The title comes from the long id: "s1" gives "Session s1". Leaving out the legacy id makes an
// item that can be found by long id alone.
inline CourseItem session(std::string longId, std::optional<std::int64_t> legacy = std::nullopt) {
    CourseSession session;
    session.itemLongId = longId;
    session.itemLegacyId = legacy;
    session.title = "Session " + longId;
    return CourseItem::session(session);
}

inline CourseItem article(std::string longId) {
    CourseArticle article;
    article.itemLongId = longId;
    article.title = "Article " + longId;
    return CourseItem::article(article);
}

// The items keep the order given, which matters to tests that check positions within the course.
inline Card course(std::string documentId, std::vector<CourseItem> items) {
    auto made = card(documentId, CardType::course);
    made.content = Content::course(std::move(items));
    return made;
}

// The type is passed in because music sets and sound sets share the same content and differ only
// in the card's type.
inline Card soundSet(std::string documentId, CardType type, std::vector<std::string> longIds) {
    auto made = card(documentId, type);
    std::vector<SoundSetItem> items;
    for (auto& id : longIds) {
        SoundSetItem item;
        item.itemLongId = id;
        item.title = "Sound " + id;
        items.push_back(item);
    }
    made.content = Content::soundSet(std::move(items));
    return made;
}

// A section refers to its cards by document id and does not hold them, so it may name cards that
// the catalogue lacks.
inline Section section(std::int64_t id, std::vector<std::string> cardIds,
                       std::optional<std::string> layout = {}, std::optional<std::string> linkedPage = {}) {
    Section section;
    section.id = id;
    std::vector<RelationOne> relations;
    // The numeric id is 0 in each relation, so only the document id can lead to the card.
    for (auto& cardId : cardIds) relations.push_back(RelationOne{0, cardId});
    // Assigned even when no ids are given, so the list is present and empty rather than absent.
    section.cards = std::move(relations);
    section.layout = std::move(layout);
    if (linkedPage) section.linkedPage = RelationOne{0, *linkedPage};
    return section;
}

// A page built without a key is valid input here, although the store does not keep it.
inline Page page(std::string documentId, std::optional<std::string> key, std::vector<Section> sections) {
    Page page;
    page.documentId = std::move(documentId);
    page.key = std::move(key);
    page.sections = std::move(sections);
    return page;
}

// The long id is what the daily store and the recents refer to, while the document id names the
// practice itself.
inline DailySession practice(std::string documentId, std::string longId) {
    DailySession practice;
    practice.documentId = documentId;
    practice.itemLongId = longId;
    practice.title = "Practice " + longId;
    practice.date = foundation::Date{1000};
    return practice;
}

// A content store whose companions are this fixture's, over fresh settings.
struct Stores {
    // Must be declared before the companions: members are initialised in order of declaration, and
    // several of those below are built from it.
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<NewContentStore> newContent = std::make_shared<NewContentStore>(settings);
    std::shared_ptr<DailySessionStore> daily = std::make_shared<DailySessionStore>(settings);
    std::shared_ptr<RecommendationsStore> recommendations = std::make_shared<RecommendationsStore>(settings);
    std::shared_ptr<FavoritesStore> favorites = std::make_shared<FavoritesStore>();
    std::shared_ptr<RecentContentStore> recents = std::make_shared<RecentContentStore>();
    std::shared_ptr<NewContentService> firstOnline = std::make_shared<NewContentService>(settings);
    // Read on each request by the lambda below, so a test can change the flag after the store has
    // been built.
    std::optional<std::string> articlesHideSingle;
    std::shared_ptr<ContentStore> content;

    explicit Stores(double firstOnlineAt = 5000) {
        // Written before the content store exists, so the threshold for new content is in place
        // when the first load is applied.
        settings->set(foundation::PropertyList(firstOnlineAt),
                      UserSettingsKey::firstOnlineTimestampSinceV1_1_83);
        // The reader lambda holds a pointer to this object. A `Stores` must therefore stay where
        // it is and outlive the use of its content store; a copy would still read the flag of the
        // original.
        ContentStore::Dependencies dependencies{newContent,
                                                daily,
                                                recommendations,
                                                favorites,
                                                recents,
                                                firstOnline,
                                                [this](std::string_view key) -> std::optional<std::string> {
                                                    if (key == "articles_hide_single")
                                                        return articlesHideSingle;
                                                    return std::nullopt;
                                                },
                                                {},
                                                {}};
        content = std::make_shared<ContentStore>(std::move(dependencies));
    }
};

// Keeps order and duplicates, so comparing the result also checks how the cards are sorted.
inline std::vector<std::string> documentIds(const std::vector<Card>& cards) {
    std::vector<std::string> ids;
    for (const auto& each : cards) ids.push_back(each.documentId);
    return ids;
}

}  // namespace zova::catalogue
