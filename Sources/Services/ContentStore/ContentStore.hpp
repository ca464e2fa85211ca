#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/ContentAPI/Client/FetchPolicy.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"
#include "foundation/Task.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class DailySessionStore;
class FavoritesStore;
class NewContentService;
class NewContentStore;
class RecentContentStore;
class RecommendationsStore;

// The catalogue in memory: every card, person and daily practice by document id and every page
// by its key, as one load delivered them, with the home page built from the user's own stores.
// The collections are observable; everything runs on the main thread. The queries of the
// sections and the lookups by id live in ContentStoreSections.cpp and ContentStoreLookups.cpp.
class ContentStore {
public:
    static constexpr reactive::PropertyKey cardsKey{"cards"};
    static constexpr reactive::PropertyKey personsKey{"persons"};
    static constexpr reactive::PropertyKey pagesKey{"pages"};
    static constexpr reactive::PropertyKey dailySessionsKey{"dailySessions"};
    // The card the white-noise shortcut plays.
    static constexpr std::string_view fixedCardDocumentId = "q2wbb0i5map24fl4exa7z2gm";

    struct Dependencies {
        std::shared_ptr<NewContentStore> newContentStore;
        std::shared_ptr<DailySessionStore> dailySessionStore;
        std::shared_ptr<RecommendationsStore> recommendationsStore;
        std::shared_ptr<FavoritesStore> favoritesStore;
        std::shared_ptr<RecentContentStore> recentContentStore;
        std::shared_ptr<NewContentService> newContentService;
        // A remote-configuration value by key ("articles_hide_single"); none: no value.
        std::function<std::optional<std::string>(std::string_view)> remoteValue;
        // Schedules the new-content reminder for the given time (none: nothing is scheduled).
        std::function<void(foundation::Date)> scheduleNewContentReminder;
        // The texts of the home page's section titles (none: the key itself).
        std::function<std::string(std::string_view)> localized;
    };

    explicit ContentStore(Dependencies dependencies);
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    const std::unordered_map<std::string, AppDomain::Card>& cards() const;
    const std::unordered_map<std::string, AppDomain::Person>& persons() const;
    const std::unordered_map<std::string, AppDomain::Page>& pages() const;
    const std::unordered_map<std::string, AppDomain::DailySession>& dailySessions() const;
    const Dependencies& dependencies() const { return dependencies_; }

    // Loads the four lists at once and, when all four arrived, replaces the catalogue in one step
    // and derives the home page and the new-content state. True when any list was new data. A
    // failure (the first in the order people, cards, practices, pages) changes nothing; so does
    // a load older than the one applied last, or one in another language than the app's now.
    foundation::Task<std::expected<bool, foundation::Error>> fetchContent(FetchPolicy policy);

    // The loaded lists in, as one load's result (the step `fetchContent` ends with).
    struct Loaded {
        std::vector<AppDomain::Person> people;
        std::vector<AppDomain::Card> cards;
        std::vector<AppDomain::DailySession> dailyPractices;
        std::vector<AppDomain::Page> pages;
    };
    void apply(Loaded loaded);

    // Sections.
    std::optional<AppDomain::Page> mainSections() const;
    std::vector<AppDomain::Card> cards(const AppDomain::Section& section) const;
    std::vector<AppDomain::Card> relationCards(const AppDomain::Section& section) const;
    std::optional<AppDomain::Card> dailyPracticeCard() const;
    std::vector<AppDomain::Card> favoriteCards() const;
    std::vector<AppDomain::Card> recentCards() const;
    std::vector<AppDomain::Card> firstSectionCards() const;
    static const std::vector<std::string>& sosDocumentIds();

    // Lookups.
    std::optional<AppDomain::Person> person(std::string_view documentId) const;
    std::optional<AppDomain::Page> page(std::string_view documentId) const;
    std::vector<AppDomain::Card> cards(const std::vector<std::string>& documentIds) const;
    std::optional<AppDomain::Card> card(const std::optional<std::string>& longId,
                                        std::optional<std::int64_t> legacyId) const;
    std::optional<std::tuple<AppDomain::Card, AppDomain::CourseSession, std::size_t>> courseSession(
        const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId) const;
    std::optional<std::tuple<AppDomain::Card, AppDomain::CourseArticle, std::size_t>> courseArticle(
        const std::optional<std::string>& longId) const;
    std::optional<std::tuple<AppDomain::Card, AppDomain::SoundSetItem, std::size_t>> soundSetItem(
        const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId) const;
    std::optional<AppDomain::Card> nestedItemCard(const std::optional<std::string>& longId,
                                                  std::optional<std::int64_t> legacyId,
                                                  std::int64_t id) const;
    std::optional<AppDomain::Card> card(const std::optional<std::string>& longId,
                                        std::optional<std::int64_t> legacyId, std::int64_t id) const;
    std::optional<AppDomain::Card> parentCard(const std::optional<std::string>& longId,
                                              std::optional<std::int64_t> legacyId) const;
    std::optional<AppDomain::DailySession> dailySession(const std::string& longId) const;
    std::optional<AppDomain::Card> dailySessionCard(const std::string& longId, std::int64_t id) const;
    std::vector<AppDomain::Card> bedtimeStoryCards() const;
    std::vector<AppDomain::Card> soundCards() const;
    std::optional<AppDomain::Card> fixedCard() const;

    // Kept for the content items: replaces only the people.
    void setPeople(const std::vector<AppDomain::Person>& people);

private:
    void promoteFirstSleepStory();
    void updateNewMaterial();
    void updateLatestMaterial();
    bool articlesHideSingle() const;
    std::string text(std::string_view key) const;

    Dependencies dependencies_;
    reactive::ObservationRegistrar registrar_;
    std::unordered_map<std::string, AppDomain::Card> cards_;
    std::unordered_map<std::string, AppDomain::Person> persons_;
    std::unordered_map<std::string, AppDomain::Page> pages_;
    std::unordered_map<std::string, AppDomain::DailySession> dailySessions_;
    std::uint64_t appliedGeneration_ = 0;
};

template <>
struct LocatorEntry<ContentStore> {
    static constexpr std::string_view name = "ContentStore";
};

}  // namespace zova
