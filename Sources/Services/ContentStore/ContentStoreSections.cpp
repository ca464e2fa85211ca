// The cards a section shows: the delivered relations of a page's sections, and the six special
// sections whose cards come from the user's own stores; and the home page the app builds.
#include <algorithm>
#include <unordered_set>

#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"

namespace zova {
namespace {

using AppDomain::Card;
using AppDomain::Section;
using AppDomain::SectionSpecial;

// Limits the distinct cards shown, not the ids looked at.
constexpr std::size_t kRecentCards = 5;

Section homeSection(std::int64_t id, SectionSpecial special, std::string title,
                    std::optional<std::string> subtitle, const char* layout) {
    Section section;
    section.id = id;
    section.special = special;
    section.title = std::move(title);
    section.subtitle = std::move(subtitle);
    // The list is present but empty: the cards are found through `special`, and where `cards`
    // falls back to `relationCards`, such a section shows nothing.
    section.cards = std::vector<AppDomain::RelationOne>{};
    section.layout = layout;
    return section;
}

}  // namespace

const std::vector<std::string>& ContentStore::sosDocumentIds() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order here is the order in which the section shows the cards.
    static const std::vector<std::string> ids{"m9044oik1d0bg2g0q6xovlit", "jp95l7wl0o1h9euk2ljadovt",
                                              "yxs3xyeu7ndt2tsxvcfz8971", "vy3netzg3uqfmj932zba9d5a",
                                              "wefdebjepyux5v7jg85ie7kc", "txwknf8dyajxjxnrex772hrf",
                                              "fxvfo7apnydo972pewus1tno"};
    return ids;
}

std::optional<AppDomain::Page> ContentStore::mainSections() const {
    // Without cards there is no home page at all, rather than one with empty sections.
    if (cards().empty()) return std::nullopt;
    // The ids 1 to 6 belong to the sections, not to their places: the daily practice keeps 3
    // whether it ends up second or third.
    auto recents =
        homeSection(1, SectionSpecial::recents, text("main_sections_recentlyListenedSetsSection_title"),
                    std::nullopt, "carousel");
    auto recommended = homeSection(2, SectionSpecial::recommendations,
                                   text("main_sections_recommendedSection_title"), std::nullopt, "carousel");
    auto daily =
        homeSection(3, SectionSpecial::dailyPractice, text("main_sections_meditationOfTheDaySection_title"),
                    text("main_sections_meditationOfTheDaySection_subtitle"), "landscapeList");
    auto sos = homeSection(4, SectionSpecial::sos, text("main_sections_sosMeditationsSection_title"),
                           text("main_sections_sosMeditationsSection_new_design_subtitle"), "carouselSmall");
    auto added = homeSection(5, SectionSpecial::newlyAdded, text("main_sections_newSetsSection_title"),
                             std::nullopt, "carousel");
    auto favourites = homeSection(6, SectionSpecial::favorites, text("main_sections_favouritesSection_title"),
                                  std::nullopt, "carouselSmall");
    AppDomain::Page page;
    page.id = 0;
    page.documentId = "home";
    page.key = "home";
    // Someone who has listened before sees today's practice right after what they played.
    if (!dependencies_.recentContentStore->recentItemLongIds().empty())
        page.sections = {recents, daily, recommended, sos, added, favourites};
    else
        page.sections = {recents, recommended, daily, sos, added, favourites};
    return page;
}

// A section without a special kind shows its delivered relations; a special one is filled anew
// from the stores at each call, so the result follows their current state.
std::vector<Card> ContentStore::cards(const Section& section) const {
    if (!section.special) return relationCards(section);
    switch (*section.special) {
        case SectionSpecial::dailyPractice:
            // With no practice set, or one that can't be found, the section falls back to its
            // delivered relations.
            if (auto card = dailyPracticeCard()) return {*card};
            return relationCards(section);
        case SectionSpecial::recommendations:
            // Goes to the overload that takes document ids, which keeps the store's order and
            // drops ids the catalogue doesn't hold.
            return cards(dependencies_.recommendationsStore->recommendedDocumentIds());
        case SectionSpecial::sos:
            return cards(sosDocumentIds());
        case SectionSpecial::newlyAdded:
            return cards(dependencies_.newContentStore->lastMaterialDocumentIds());
        case SectionSpecial::favorites:
            return favoriteCards();
        case SectionSpecial::recents:
            return recentCards();
    }
    // Reached only by a value that none of the cases names.
    return relationCards(section);
}

std::vector<Card> ContentStore::relationCards(const Section& section) const {
    std::vector<Card> found;
    if (!section.cards) return found;
    const bool hideArticles = articlesHideSingle();
    const auto& all = cards();
    for (const auto& relation : *section.cards) {
        auto card = all.find(relation.documentId);
        // A relation may point to a card that isn't in the catalogue; it is left out.
        if (card == all.end()) continue;
        if (hideArticles && card->second.type == AppDomain::CardType::article) continue;
        found.push_back(card->second);
    }
    return found;
}

std::optional<Card> ContentStore::dailyPracticeCard() const {
    const auto& id = dependencies_.dailySessionStore->dailyItemLongId();
    if (!id) return std::nullopt;
    // Searches cards, then nested items and practices. The -1 ends up on a card built for the
    // occasion; a catalogue card keeps its own id.
    return card(*id, std::nullopt, -1);
}

std::vector<Card> ContentStore::favoriteCards() const {
    std::vector<Card> found;
    const auto ids = dependencies_.favoritesStore->allFavoriteIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto card = this->card(ids[i].longId, ids[i].legacyId);
        // A built card gets minus its place in the id list, so the third favourite gets -3 and no
        // two built cards share an id. The cast comes before the minus because negating an
        // unsigned `size_t` would wrap.
        if (!card) card = nestedItemCard(ids[i].longId, ids[i].legacyId, -static_cast<std::int64_t>(i + 1));
        if (card) found.push_back(std::move(*card));
    }
    // `allFavoriteIds` puts legacy ids before long ones, so legacy 1, 2 and long a, b come out as
    // b, a, 2, 1.
    std::reverse(found.begin(), found.end());  // the last added first
    return found;
}

std::vector<Card> ContentStore::recentCards() const {
    std::vector<Card> found;
    // Document ids already shown: two sessions of one course both resolve to that course, which
    // then appears once, at its first place.
    std::unordered_set<std::string> taken;
    std::int64_t counter = 0;
    for (const auto& longId : dependencies_.recentContentStore->recentItemLongIds()) {
        if (taken.size() >= kRecentCards) break;
        // Goes up for ids that give no card too, so `-counter` is different for each id looked at.
        ++counter;
        // The two-argument overload finds catalogue cards alone. The three-argument one would
        // build a card for the session itself, and the course would not be reached.
        auto card = this->card(longId, std::nullopt);
        if (!card) card = parentCard(longId, std::nullopt);  // a course's session shows the course
        if (!card) card = dailySessionCard(longId, -counter);
        // `insert` reports false for a document id already taken, which drops the repeat without
        // using up one of the five places.
        if (card && taken.insert(card->documentId).second) found.push_back(std::move(*card));
    }
    return found;
}

std::vector<Card> ContentStore::firstSectionCards() const {
    std::vector<Card> found;
    for (const auto& [key, page] : pages()) {
        // `front()` on an empty vector is undefined, so pages without sections are passed over.
        if (page.sections.empty()) continue;
        auto first = relationCards(page.sections.front());
        // Moves out of the local copies, not out of the catalogue. Repeats stay: a card in the
        // first section of two pages appears twice.
        found.insert(found.end(), std::make_move_iterator(first.begin()),
                     std::make_move_iterator(first.end()));
    }
    return found;
}

}  // namespace zova
