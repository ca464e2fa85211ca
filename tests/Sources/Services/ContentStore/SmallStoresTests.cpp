// The stores beside the catalogue: what each keeps across launches, and the listened marks.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"
#include "Services/ContentStore/RatedContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "foundation/RunLoop.hpp"
#include "reactive/ObservationTracking.hpp"

namespace zova {
namespace {

using namespace catalogue;

// Runs the work waiting on the main loop, so that settings written before it can be read back
// through another UserSettings.
void settle() { foundation::RunLoop::main().runUntilIdle(); }

// A relaunch is played by scope: the first settings object and its stores are gone at the closing
// brace, so the values read afterwards can come only from what was persisted.
TEST(SmallStores, RatedDailyAndRecommendedSurviveARelaunch) {
    {
        auto settings = std::make_shared<UserSettings>();
        RatedContentStore rated(settings);
        rated.markRated("r1");
        rated.markRated("r1");
        // Without a long id there is nothing to add to the list of long ids, so the legacy id 42
        // leaves it unchanged.
        rated.markRated(std::nullopt, 42);
        EXPECT_EQ(rated.ratedItemLongIds(), std::vector<std::string>{"r1"}) << "once, and only by long id";
        DailySessionStore(settings).setDailyItemLongId("today");
        RecommendationsStore(settings).setRecommendedDocumentIds({});
        settle();
    }
    auto settings = std::make_shared<UserSettings>();
    EXPECT_EQ(RatedContentStore(settings).ratedItemLongIds(), std::vector<std::string>{"r1"});
    EXPECT_EQ(DailySessionStore(settings).dailyItemLongId(), "today");
    EXPECT_EQ(settings->recommendedDocumentIds.wrappedValue(), std::vector<std::string>{})
        << "an empty list stays a list, not absent";

    DailySessionStore daily(settings);
    daily.setDailyItemLongId(std::nullopt);
    settle();
    // Clearing the daily id is persisted too: a further settings object finds no value, not the
    // old "today".
    EXPECT_FALSE(std::make_shared<UserSettings>()->meditationOfTheDayLongID.wrappedValue());
}

TEST(SmallStores, EqualWritesNotifyNoOneButTheRecentSubjectHearsEveryWrite) {
    RecentContentStore recents;
    int told = 0;
    int sent = 0;
    // Subscribing delivers the current value at once, so the count is already 1 before the loop.
    auto subscription = recents.recentItemLongIdsProperty().sink([&](const auto&) { ++sent; });
    for (int i = 0; i < 2; ++i) {
        // Tracking is set up again on each pass, so the second write does have an observer. It
        // writes the same list, {"a"}, which is why told stays at 1 while the subject is still
        // sent the value.
        reactive::withObservationTracking([&] { (void)recents.recentItemLongIds(); }, [&] { ++told; });
        recents.setRecentItemLongIds({"a"});
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(sent, 3) << "the current value, then both writes";

    FavoritesStore favorites;
    favorites.setFavoriteItemLegacyIds({1, 2});
    favorites.setFavoriteItemLongIds({"x"});
    // The long id is not in the list, but legacy id 2 is, and one match is enough.
    EXPECT_TRUE(favorites.isFavorite({"not-listed", 2})) << "the legacy id is the fall-back";
    EXPECT_FALSE(favorites.isFavorite({std::nullopt, std::nullopt}));
    // Legacy ids come first, then long ids, and each entry has just the half it was stored with.
    EXPECT_EQ(favorites.allFavoriteIds(),
              (std::vector<LongLegacyItemId>{{std::nullopt, 1}, {std::nullopt, 2}, {"x", std::nullopt}}));
}

TEST(ListenedContentStore, LongIdsFirstThenLegacyIds) {
    ListenedContentStore listened;
    listened.setListenedItemLongIds({"s1", "a1"});
    listened.setListenedItemLegacyIds({22});
    EXPECT_FALSE(listened.isListened(std::nullopt));
    EXPECT_TRUE(listened.isListened(LongLegacyItemId{"other", 22}));
    // s1 and a1 match by long id and s2 by legacy id 22, while a2 matches neither list and the
    // unknown item is not counted, which gives 3.
    auto items = std::vector<CourseItem>{session("s1"), session("s2", 22), article("a1"), article("a2"),
                                         CourseItem::unknown()};
    EXPECT_EQ(listened.listenedCount(items), 3);
    EXPECT_EQ(listened.listenedCount({CourseItem::unknown()}), 0);
    // a2 has not been listened to, so one open item is enough to make the whole course unfinished.
    EXPECT_FALSE(listened.isEveryItemListened(course("c", items)));
    EXPECT_TRUE(listened.isEveryItemListened(course("c", {session("s1"), article("a1")})));
    EXPECT_TRUE(listened.isEveryItemListened(card("single", CardType::session))) << "nothing to listen to";
}

}  // namespace
}  // namespace zova
