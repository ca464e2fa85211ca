/*
 * Loads people, cards, daily practices and pages together, publishes them as observable maps, and
 * derives the home page and the new and latest card lists from them. A load is applied only if all
 * four parts succeed, it is not older than the applied one and the language is unchanged. Public
 * getters report each read to the registrar and writes go through it under the same key, while the
 * internal steps read the fields directly. Applying has a fixed order, since later steps use what
 * earlier ones stored.
 */
#include "Services/ContentStore/ContentStore.hpp"

#include <algorithm>

#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/StrapiRepository.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/ObservedValue.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/ChildTask.hpp"

namespace zova {
namespace {

template <class T>
std::unordered_map<std::string, T> keyedByDocumentId(std::vector<T> items) {
    std::unordered_map<std::string, T> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        // The key is copied out first because moving the item would also empty its documentId.
        auto key = item.documentId;
        keyed.insert_or_assign(std::move(key), std::move(item));  // a later one replaces an earlier
    }
    return keyed;
}

}  // namespace

ContentStore::ContentStore(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

const std::unordered_map<std::string, AppDomain::Card>& ContentStore::cards() const {
    registrar_.access(cardsKey);
    return cards_;
}

const std::unordered_map<std::string, AppDomain::Person>& ContentStore::persons() const {
    registrar_.access(personsKey);
    return persons_;
}

const std::unordered_map<std::string, AppDomain::Page>& ContentStore::pages() const {
    registrar_.access(pagesKey);
    return pages_;
}

const std::unordered_map<std::string, AppDomain::DailySession>& ContentStore::dailySessions() const {
    registrar_.access(dailySessionsKey);
    return dailySessions_;
}

// Replaces the whole map, so people absent from the list are dropped.
void ContentStore::setPeople(const std::vector<AppDomain::Person>& people) {
    assignObserved(registrar_, personsKey, persons_, keyedByDocumentId(people));
}

foundation::Task<std::expected<bool, foundation::Error>> ContentStore::fetchContent(FetchPolicy policy) {
    co_await foundation::resumeOn(foundation::mainExecutor());
    // Remembered now so that a switch of language during the load can be noticed before applying.
    const auto language = AppConfiguration::currentLanguage();
    auto repository = std::make_shared<StrapiRepository>();
    // All four loads are started before the first await, so they can overlap instead of running
    // one after another.
    auto people = foundation::asyncLet(repository->fetchPeople("people.json", "people", policy));
    auto cards = foundation::asyncLet(repository->fetchCards("cards.json", "cards", policy));
    auto daily = foundation::asyncLet(
        repository->fetchDailyPractices("daily-practices.json", "daily-practices", policy));
    auto pages = foundation::asyncLet(repository->fetchPages("pages.json", "pages", policy));

    // Awaited in order; the first failure cancels the loads not yet awaited, which end before
    // this does (they use the repository).
    std::optional<foundation::Error> failure;
    auto peopleResult = co_await people.value();
    if (!peopleResult) failure = peopleResult.error();
    if (failure) cards.cancel();
    auto cardsResult = co_await cards.value();
    // Checking for an earlier failure first keeps the original error; a cancelled load's own error
    // must not replace it.
    if (!failure && !cardsResult) failure = cardsResult.error();
    if (failure) daily.cancel();
    auto dailyResult = co_await daily.value();
    if (!failure && !dailyResult) failure = dailyResult.error();
    if (failure) pages.cancel();
    auto pagesResult = co_await pages.value();
    if (!failure && !pagesResult) failure = pagesResult.error();
    // From here on nothing suspends, so the staleness check and the apply run as one uninterrupted
    // stretch.
    co_await foundation::resumeOn(foundation::mainExecutor());
    if (failure) co_return std::unexpected(std::move(*failure));

    // Worked out before the staleness check because a load that is dropped still reports whether
    // it brought new data.
    const bool isNewData =
        peopleResult->isNewData || cardsResult->isNewData || dailyResult->isNewData || pagesResult->isNewData;
    // An older load, or one of a language left meanwhile, never replaces what is shown.
    if (repository->generation() < appliedGeneration_ || AppConfiguration::currentLanguage() != language)
        co_return isNewData;
    // Recorded so that slower, older loads are turned away: once 5 is applied, a late 4 is
    // dropped, while another 5 would pass.
    appliedGeneration_ = repository->generation();
    apply(Loaded{std::move(peopleResult->value), std::move(cardsResult->value), std::move(dailyResult->value),
                 std::move(pagesResult->value)});
    co_return isNewData;
}

void ContentStore::apply(Loaded loaded) {
    std::unordered_map<std::string, AppDomain::Page> pages;
    for (auto& page : loaded.pages) {
        if (!page.key) continue;  // a page is found by its key: one without is not kept
        auto key = *page.key;
        pages.insert_or_assign(std::move(key), std::move(page));
    }
    assignObserved(registrar_, personsKey, persons_, keyedByDocumentId(std::move(loaded.people)));
    assignObserved(registrar_, cardsKey, cards_, keyedByDocumentId(std::move(loaded.cards)));
    assignObserved(registrar_, dailySessionsKey, dailySessions_,
                   keyedByDocumentId(std::move(loaded.dailyPractices)));
    registrar_.withMutation(pagesKey, [&] { pages_ = std::move(pages); });

    // Must follow the storing of cards and pages, which it searches, and precede the two list
    // updates below, which read the release date it changes.
    promoteFirstSleepStory();
    auto home = mainSections();
    registrar_.withMutation(pagesKey, [&] {
        // The home page is always the app's own, never a delivered one.
        if (home)
            pages_.insert_or_assign("home", std::move(*home));
        else
            pages_.erase("home");
    });
    updateNewMaterial();
    updateLatestMaterial();
}

// Follows the sleep page's own order of sections and cards and stops at the first match. If the
// relations are a card that isn't loaded, a session and then two bedtime stories, only the first
// story is promoted. Without a sleep page nothing changes.
void ContentStore::promoteFirstSleepStory() {
    auto sleep = pages_.find("sleep");
    if (sleep == pages_.end()) return;
    for (const auto& section : sleep->second.sections) {
        if (!section.cards) continue;
        for (const auto& relation : *section.cards) {
            auto found = cards_.find(relation.documentId);
            if (found == cards_.end() || found->second.type != AppDomain::CardType::bedtimeStory) continue;
            // One second after the first day online: always new, never announced.
            const double promoted = dependencies_.newContentService->firstOnlineTimestamp() + 1;
            registrar_.withMutation(cardsKey, [&] { found->second.releasedAt = foundation::Date{promoted}; });
            dependencies_.newContentStore->markPresented(found->second);
            return;
        }
    }
}

// Collects released cards dated strictly after the first day online. With a threshold of 1000, a
// card at 1000 is left out and the promoted story at 1001 is included. Coming-soon and undated
// cards never count.
void ContentStore::updateNewMaterial() {
    const double threshold = dependencies_.newContentService->firstOnlineTimestamp();
    std::vector<std::string> fresh;
    for (const auto& [documentId, card] : cards_) {
        if (card.comingSoon || !card.releasedAt) continue;
        if (card.releasedAt->timeIntervalSince1970 > threshold) fresh.push_back(documentId);
    }
    dependencies_.newContentStore->setNewMaterialDocumentIds(std::move(fresh));
    // The scheduler is optional; without one the list is still updated and only the reminder is
    // left out.
    if (!dependencies_.scheduleNewContentReminder) return;
    const auto now = foundation::Date::now();
    // Aims at 21:17:00 today and falls back to the present moment if the calendar can't form that
    // time.
    const auto evening = foundation::Calendar::current().dateBySettingHour(21, 17, 0, now).value_or(now);
    dependencies_.scheduleNewContentReminder(evening);
}

void ContentStore::updateLatestMaterial() {
    std::vector<const AppDomain::Card*> sorted;
    sorted.reserve(cards_.size());
    // Pointers avoid copying the cards and stay valid because the map isn't changed before they
    // are last used.
    for (const auto& entry : cards_) sorted.push_back(&entry.second);
    auto dated = [](const AppDomain::Card* card) { return card->releasedAt && !card->comingSoon; };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const AppDomain::Card* a, const AppDomain::Card* b) {
        // Undated and coming-soon cards sort to the front, then the dated ones from oldest to
        // newest. Reading backwards gives the newest first: dates 10, 30 and 20 plus one
        // coming-soon card yield 30, 20, 10, then the coming-soon card. Such cards therefore
        // appear only when fewer than five are dated.
        if (dated(a) != dated(b)) return !dated(a);
        return dated(a) && a->releasedAt->timeIntervalSince1970 < b->releasedAt->timeIntervalSince1970;
    });
    std::vector<std::string> latest;
    for (auto it = sorted.rbegin(); it != sorted.rend() && latest.size() < 5; ++it)
        latest.push_back((*it)->documentId);
    dependencies_.newContentStore->setLastMaterialDocumentIds(std::move(latest));
}

bool ContentStore::articlesHideSingle() const {
    if (!dependencies_.remoteValue) return false;
    // Only the exact text "true" hides them; a missing value or any other spelling counts as
    // false.
    return dependencies_.remoteValue("articles_hide_single") == std::optional<std::string>("true");
}

// Without a localizer the key itself is returned, so callers still get some text.
std::string ContentStore::text(std::string_view key) const {
    return dependencies_.localized ? dependencies_.localized(key) : std::string(key);
}

}  // namespace zova
