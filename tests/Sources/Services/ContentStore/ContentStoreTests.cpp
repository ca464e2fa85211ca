// The catalogue in memory: what one load leaves in the store, the home page it builds and the
// new-content state it derives.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"
#include "reactive/ObservationTracking.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using namespace catalogue;
using Special = SectionSpecial;

// Each section must have a special kind, as the optional is read without a check. That holds for
// the built home page but not for ordinary delivered sections.
std::vector<Special> specials(const Page& page) {
    std::vector<Special> order;
    for (const auto& each : page.sections) order.push_back(*each.special);
    return order;
}

TEST(ContentStore, TheHomePageHasSixSectionsAndPutsTodaysPracticeSecondForListeners) {
    Stores stores;
    EXPECT_FALSE(stores.content->mainSections()) << "no cards, no home page";
    stores.content->apply(
        {{},
         {card("a", CardType::session)},
         {},
         {page("delivered-home", "home", {section(9, {"a"})}), page("keyless", std::nullopt, {})}});
    auto home = stores.content->pages().at("home");
    EXPECT_EQ(home.documentId, "home") << "a delivered home page never survives";
    EXPECT_EQ(specials(home),
              (std::vector<Special>{Special::recents, Special::recommendations, Special::dailyPractice,
                                    Special::sos, Special::newlyAdded, Special::favorites}));
    const std::vector<std::string> layouts{"carousel",      "carousel", "landscapeList",
                                           "carouselSmall", "carousel", "carouselSmall"};
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        EXPECT_EQ(home.sections[i].layout, layouts[i]) << i;
        // Compares with an empty list, which an absent list would not equal.
        EXPECT_EQ(home.sections[i].cards, std::vector<RelationOne>{}) << "present and empty";
    }
    // Two pages were delivered, but the home page was replaced by the built one and the other has
    // no key, so one is left.
    EXPECT_EQ(stores.content->pages().size(), 1u) << "a page without a key is not kept";

    // Recent ids that resolve to nothing still change the order.
    stores.recents->setRecentItemLongIds({"gone"});
    EXPECT_EQ(specials(*stores.content->mainSections()),
              (std::vector<Special>{Special::recents, Special::dailyPractice, Special::recommendations,
                                    Special::sos, Special::newlyAdded, Special::favorites}));
    EXPECT_TRUE(stores.content->recentCards().empty());

    // An empty load is a valid one: it clears the store and takes the home page with it.
    stores.content->apply({});
    EXPECT_FALSE(stores.content->pages().contains("home")) << "no cards: no home page";
}

TEST(ContentStore, ALaterLoadReplacesEverythingAndEqualContentNotifiesNoOne) {
    Stores stores;
    auto first = card("a", CardType::session);
    // Shares its document id with the first card, so the two compete for one place in the store.
    auto second = first;
    second.title = "later";
    stores.content->apply({{}, {first, second}, {}, {}});
    EXPECT_EQ(stores.content->cards().at("a").title, "later") << "the later of equal ids wins";

    int told = 0;
    // One registration serves both loads below. The first brings equal content and does not
    // trigger it, so it is still waiting when the second one really changes the cards.
    reactive::withObservationTracking([&] { (void)stores.content->cards(); }, [&] { ++told; });
    stores.content->apply({{}, {second}, {}, {}});
    EXPECT_EQ(told, 0);
    stores.content->apply({{}, {card("b", CardType::session)}, {}, {}});
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(stores.content->cards().contains("a")) << "nothing of the previous load is merged";
}

TEST(ContentStore, NewMaterialIsWhatWasReleasedAfterTheFirstDayOnline) {
    // Cards count as new only when released after 5000; the releases below lie on, just after and
    // well before that moment.
    Stores stores(5000);
    // Released late enough to be new, so only the coming-soon flag can keep it out.
    auto soon = card("soon", CardType::session, std::nullopt, 9000);
    soon.comingSoon = true;
    stores.content->apply(
        {{},
         {card("exact", CardType::session, std::nullopt, 5000),
          card("later", CardType::session, std::nullopt, 5001), soon,
          card("old", CardType::session, std::nullopt, 10), card("undated", CardType::session),
          card("story-1", CardType::bedtimeStory), card("story-2", CardType::bedtimeStory),
          card("essay", CardType::article)},
         {},
         {page("p-sleep", "sleep", {section(1, {"essay", "story-1"}), section(2, {"story-2"})})}});
    auto fresh = stores.newContent->newMaterialDocumentIds();
    // Sorted so that the check does not depend on the order of the ids.
    std::sort(fresh.begin(), fresh.end());
    EXPECT_EQ(fresh, (std::vector<std::string>{"later", "story-1"}))
        << "released exactly then is not new; coming soon never is; the first sleep story is";
    // The first story on the sleep page had no date and was given 5000 + 1, just late enough to
    // count as new. The essay before it is not a story and is skipped, and the second story stays
    // undated.
    EXPECT_EQ(stores.content->cards().at("story-1").releasedAt, foundation::Date{5001});
    EXPECT_FALSE(stores.content->cards().at("story-2").releasedAt);
    // That story is marked as presented from the start, so only "later" is still waiting to be
    // presented, although both are unseen.
    EXPECT_TRUE(stores.newContent->presentedMaterialDocumentIds().at("story-1"));
    EXPECT_EQ(stores.newContent->notPresentedNewIds(), std::vector<std::string>{"later"});
    EXPECT_EQ(stores.newContent->numberOfNotSeenNewCards().value(), 2);
    auto latest = stores.newContent->lastMaterialDocumentIds();
    ASSERT_EQ(latest.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(latest.begin(), latest.begin() + 4),
              (std::vector<std::string>{"later", "story-1", "exact", "old"}))
        << "the dated ones newest first";
    EXPECT_NE(latest[4], "later") << "then one of those without a date or coming soon";

    stores.newContent->markSeen(stores.content->cards().at("later"));
    EXPECT_EQ(stores.newContent->numberOfNotSeenNewCards().value(), 1);
    // Once seen, the card is no longer new for the user but still ranks among the latest five. The
    // unseen story is in that list too, and being unseen takes precedence.
    EXPECT_EQ(stores.newContent->noveltyType("later"), NewContentType::topOfLastPublished);
    EXPECT_EQ(stores.newContent->noveltyType("story-1"), NewContentType::newForUser);
    EXPECT_EQ(stores.newContent->noveltyType("no-such-card"), NewContentType::notNew);
}

TEST(NewContentService, TheFirstOnlineMomentIsTakenOnceAndKept) {
    // Declared first so that the service takes its moment from the controlled clock, which makes
    // the exact comparison below possible.
    testsupport::ManualTime time;
    auto settings = std::make_shared<UserSettings>();
    // A stored value of the wrong type is treated as missing, so the current time is taken
    // instead.
    settings->set(foundation::PropertyList("not a number"),
                  UserSettingsKey::firstOnlineTimestampSinceV1_1_83);
    NewContentService service(settings);
    const double first = service.firstOnlineTimestamp();
    EXPECT_EQ(first, foundation::Date::now().timeIntervalSince1970);
    time.clock().advance(std::chrono::hours(30));
    // New settings and a new service, 30 hours later, still give the first moment, so it was read
    // from storage and not taken again.
    EXPECT_EQ(NewContentService(std::make_shared<UserSettings>()).firstOnlineTimestamp(), first);
}

TEST(NewContentStore, SeenAndPresentedCardsAreRememberedAcrossLaunches) {
    auto settings = std::make_shared<UserSettings>();
    {
        // The inner scope ends the first store before the second is created, as at the end of a
        // launch.
        NewContentStore store(settings);
        store.markSeen(card("x", CardType::session));  // seen before it was ever new
        store.markPresented(card("y", CardType::session));
        // Lets work queued on the main run loop finish before the first store goes away.
        foundation::RunLoop::main().runUntilIdle();
    }
    NewContentStore relaunched(std::make_shared<UserSettings>());
    // Both ids become new only now, after the marks were made, and the marks still apply.
    relaunched.setNewMaterialDocumentIds({"x", "y"});
    EXPECT_EQ(relaunched.noveltyType("x"), NewContentType::notNew);
    EXPECT_EQ(relaunched.notSeenNewIds(), std::vector<std::string>{"y"});
    // Seen and presented are tracked apart: x was seen but not presented, and y the other way
    // round.
    EXPECT_TRUE(relaunched.notPresentedNewIds() == std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace zova
