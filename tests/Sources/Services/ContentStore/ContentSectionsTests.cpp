// The cards each section shows, and the red badges per tab and per section.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"
#include "Services/ContentStore/RedNewCountsStore.hpp"

namespace zova {
namespace {

using namespace catalogue;

// The relations stand for cards delivered with the section. Most kinds take their cards from
// elsewhere, so they are usually left empty.
Section special(SectionSpecial kind, std::vector<std::string> relations = {}) {
    auto made = section(50, std::move(relations));
    made.special = kind;
    return made;
}

TEST(ContentSections, SpecialSectionsComeFromTheUsersStores) {
    Stores stores;
    const auto& sos = ContentStore::sosDocumentIds();
    std::vector<Card> cards{course("course-1", {session("c1-a"), session("c1-b")}),
                            course("course-2", {session("c2-a")}), card("one", CardType::session, "one-long"),
                            card("two", CardType::session, "two-long"),
                            card("essay", CardType::article, "essay-long")};
    // Starts at 1 so that the first SOS id has no card, which shows that a missing one is passed
    // over and the rest keep their fixed order.
    for (std::size_t i = 1; i < sos.size(); ++i)
        cards.push_back(card(sos[i], CardType::session));  // not the first
    stores.content->apply({{}, cards, {practice("practice", "daily-long")}, {}});
    const auto& content = *stores.content;

    EXPECT_EQ(documentIds(content.cards(special(SectionSpecial::sos))),
              std::vector<std::string>(sos.begin() + 1, sos.end()));

    // Ids are listed from the oldest to the latest addition, so the section shows them reversed.
    stores.favorites->setFavoriteItemLongIds({"one-long", "two-long"});
    stores.favorites->setFavoriteItemLegacyIds({404});
    EXPECT_EQ(documentIds(content.cards(special(SectionSpecial::favorites))),
              (std::vector<std::string>{"two", "one"}))
        << "the last added first; a favourite that names nothing is passed over";

    stores.recents->setRecentItemLongIds(
        {"c1-a", "one-long", "daily-long", "c1-b", "c2-a", "two-long", "essay-long", "never"});
    // Traced through the list: c1-a gives course-1, one-long gives one, daily-long gives the
    // practice, c1-b is course-1 again and is dropped, c2-a gives course-2 and two-long gives two.
    // That makes five, so the essay is not reached.
    auto recent = content.cards(special(SectionSpecial::recents));
    EXPECT_EQ(documentIds(recent),
              (std::vector<std::string>{"course-1", "one", "practice", "course-2", "two"}))
        << "at most five, a course once however many of its sessions were played";
    // A card built for a recent item gets its place in the list as a negative id, here the third
    // place.
    EXPECT_EQ(recent[2].id, -3) << "the third id looked at";

    // The delivered card "one" is shown only until the daily store names a practice, which then
    // replaces it.
    auto delivered = special(SectionSpecial::dailyPractice, {"one"});
    EXPECT_EQ(documentIds(content.cards(delivered)), std::vector<std::string>{"one"})
        << "no practice of the day yet";
    stores.daily->setDailyItemLongId("daily-long");
    EXPECT_EQ(documentIds(content.cards(delivered)), std::vector<std::string>{"practice"});

    // The recommended order is kept, articles included, and the unknown id is skipped.
    stores.recommendations->setRecommendedDocumentIds({"two", "unknown", "essay"});
    EXPECT_EQ(documentIds(content.cards(special(SectionSpecial::recommendations))),
              (std::vector<std::string>{"two", "essay"}));
}

TEST(ContentSections, TheSingleArticleFlagHidesArticlesOfDeliveredSectionsOnly) {
    Stores stores;
    stores.content->apply(
        {{}, {card("essay", CardType::article, "essay-long"), card("one", CardType::session)}, {}, {}});
    // Makes the essay a favourite too, so one card can be followed through both a delivered
    // section and a special one.
    stores.favorites->setFavoriteItemLongIds({"essay-long"});
    const auto plain = section(1, {"essay", "one"});
    struct Case {
        std::optional<std::string> flag;
        std::vector<std::string> shown;
    };
    for (const auto& c :
         {Case{std::nullopt, {"essay", "one"}}, Case{"TRUE", {"essay", "one"}}, Case{"true", {"one"}}}) {
        // Takes effect on the next read without another load, because the flag is looked up when
        // cards are requested. Only the exact text "true" hides the article.
        stores.articlesHideSingle = c.flag;
        EXPECT_EQ(documentIds(stores.content->cards(plain)), c.shown) << c.flag.value_or("none");
        EXPECT_EQ(stores.content->favoriteCards().size(), 1u) << "special sections keep their articles";
    }
}

struct BadgeFixture : ::testing::Test {
    // With the first online moment at 100, a card released at 200 is new and one released at 50 is
    // not.
    Stores stores{100};
    std::vector<Card> cards;
    std::vector<Page> pages;

    Card fresh(const std::string& id) { return card(id, CardType::session, std::nullopt, 200); }
    // Loads the current cards and pages again before counting, so a test can change either one and
    // simply call this again. The result holds the counts per tab, without those per section.
    RedNewCountsStore::TabCounts count() {
        stores.content->apply({{}, cards, {}, pages});
        return RedNewCountsStore::countRedNew(
                   {TabPage::main, TabPage::sleep, TabPage::music, TabPage::profile, TabPage::library}, 5,
                   *stores.content, *stores.newContent)
            .first;
    }
};

TEST_F(BadgeFixture, ACardCountsOnTheFirstTabItIsOnAndNeverOnceSeen) {
    cards = {fresh("new-1"), fresh("new-2"), card("old", CardType::session, std::nullopt, 50)};
    pages = {page("sleep-doc", "sleep", {section(1, {"new-1", "old"}, "landscapeList")})};
    // The home page shows the new-sets section (the latest five), where new-1 is too.
    auto counts = count();
    // The main tab is passed first, yet new-1 goes to the sleep tab, so the order of the argument
    // does not decide which tab gets a shared card.
    EXPECT_EQ(counts.at(TabPage::sleep), 1);
    EXPECT_EQ(counts.at(TabPage::main), 1) << "new-2 only: new-1 was counted on the sleep tab";
    EXPECT_FALSE(counts.contains(TabPage::music)) << "no page, no entry";
    EXPECT_FALSE(counts.contains(TabPage::profile));

    // The seen mark lives in the new-content store and so survives the reload inside the next
    // count.
    stores.newContent->markSeen(cards[0]);
    counts = count();
    // The tab keeps its entry with 0, since its page still exists; a tab without a page has no
    // entry.
    EXPECT_EQ(counts.at(TabPage::sleep), 0);
}

TEST_F(BadgeFixture, SectionsCountWhatThePageDoesNotShowAndLinkedPagesOnce) {
    for (int i = 1; i <= 7; ++i)
        cards.push_back(card("c" + std::to_string(i), CardType::session, std::nullopt, 50));
    // Index 5 is c6, the only new card among the seven. The card "deep" is new as well but appears
    // only on the linked page.
    cards[5] = fresh("c6");
    cards.push_back(fresh("deep"));
    const auto carousel = section(1, {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}, "carousel");
    const auto firstLink = section(2, {}, std::nullopt, "sub-doc");
    const auto secondLink = section(3, {}, std::nullopt, "sub-doc");
    // The sub-page also links to itself, so following links has to end at a page already visited.
    pages = {page("library-doc", "library", {carousel, firstLink, secondLink}),
             page("sub-doc", "sub", {section(4, {"deep"}), section(5, {}, std::nullopt, "sub-doc")})};
    // The comma expression applies the content first and then yields the store, so the count sees
    // this catalogue. The outer parentheses keep it a single argument.
    auto [tabs, sections] = RedNewCountsStore::countRedNew(
        {TabPage::library}, 5, (stores.content->apply({{}, cards, {}, pages}), *stores.content),
        *stores.newContent);
    EXPECT_EQ(sections.at(carousel), 1) << "the sixth card is beyond what the carousel shows";
    EXPECT_EQ(sections.at(firstLink), 1);
    EXPECT_EQ(sections.at(secondLink), 0) << "a shared sub-page counts once";
    // The tab total is the sum of its sections: 1 for the carousel, 1 for the first link and 0 for
    // the second.
    EXPECT_EQ(tabs.at(TabPage::library), 2) << "a page linking to itself ends";

    auto withSixthVisible = carousel;
    // Without c1 the new card c6 moves from sixth to fifth place, which the carousel does show, so
    // it needs no badge.
    withSixthVisible.cards->erase(withSixthVisible.cards->begin());
    // The changed section has to go into the page as well, because the counts are looked up by the
    // section that was loaded.
    pages[0].sections[0] = withSixthVisible;
    auto again = RedNewCountsStore::countRedNew(
        {TabPage::library}, 5, (stores.content->apply({{}, cards, {}, pages}), *stores.content),
        *stores.newContent);
    EXPECT_EQ(again.second.at(withSixthVisible), 0);
}

}  // namespace
}  // namespace zova
