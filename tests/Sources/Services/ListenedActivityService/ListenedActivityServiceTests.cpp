// What a finished listening does: the day streak (across days and time zones), the device's
// counters, and the record handed to the store.
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "foundation/TimeZone.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using foundation::Date;
using Streak = ListenedStreakService::StreakResult;

// Keeps records in the order they are saved and reports success at once, inside save itself, so a
// test can check the result as soon as the commit returns.
struct MemoryStore final : IListenedActivityStore {
    std::vector<ListenedActivityModel> saved;
    void save(const ListenedActivityModel& record, SaveCompletion completion) override {
        saved.push_back(record);
        if (completion) completion({});
    }
    void latestRecords(RecordsCompletion completion) const override { completion(saved); }
};

// Sets the time zone of the whole process for one scope. The destructor clears the override
// instead of putting back an earlier one, so these must not be nested.
struct ZoneOverride {
    explicit ZoneOverride(const char* identifier) {
        foundation::TimeZone::setCurrentOverride(foundation::TimeZone::withIdentifier(identifier));
    }
    ~ZoneOverride() { foundation::TimeZone::setCurrentOverride(std::nullopt); }
};

// By default dated 10:00 UTC on 2026-01-01, with no stretches; `completed` is what the tests vary.
ListenedActivityModel record(bool completed, Date date = Date{1767225600.0 + 3600 * 10}) {
    return ListenedActivityModel{"med-1", "en", "set-1", date, false, completed, {}};
}

TEST(ListenedStreakService, TheLastListeningDayDecides) {
    testsupport::ManualTime time;
    // Just after midnight UTC, so that one hour back is yesterday in UTC but still today in
    // Berlin, and New York has not yet left the 9th.
    constexpr double now = 1773102600;  // 2026-03-10 00:30 UTC
    time.clock().setDate(Date{now});
    struct Case {
        const char* zone;
        std::optional<double> last;  // the device's last listening day
        bool completed;
        Streak expected;
    };
    // With no last day a completed listening starts at 1 and an unfinished one at 0. After
    // yesterday, a completed one adds a day and an unfinished one changes nothing. After a gap of
    // three days a completed one restarts at 1.
    const Case cases[] = {
        {"UTC", std::nullopt, true, Streak::updateTo(1)},
        {"UTC", std::nullopt, false, Streak::updateTo(0)},
        {"UTC", now - 600, false, Streak::ignore()},     // today
        {"UTC", now - 3600, true, Streak::increment()},  // 23:30 yesterday
        {"UTC", now - 3600, false, Streak::ignore()},
        {"UTC", now - 3 * 86400, true, Streak::updateTo(1)},
        {"UTC", now + 86400, false, Streak::updateTo(0)},         // the clock went back
        {"Europe/Berlin", now - 3600, true, Streak::ignore()},    // 00:30 today in Berlin
        {"America/New_York", now - 600, true, Streak::ignore()},  // 20:20 and 20:30 on the 9th
        {"America/New_York", now - 86400, true, Streak::increment()},
    };
    for (const auto& c : cases) {
        ZoneOverride zone(c.zone);
        auto settings = std::make_shared<UserSettings>();
        // Rows without a last day rely on this: nothing from an earlier row may remain in the
        // settings.
        settings->resetTemporaryListening();
        if (c.last) settings->setTemporaryLastListenedActivity(Date{*c.last});
        ListenedStreakService service(settings);
        // The record is dated 2026-01-01 in every row, so the day compared with `last` is the
        // clock's and not the record's.
        EXPECT_EQ(service.streakResult(record(c.completed)), c.expected)
            << c.zone << " " << c.last.value_or(0);
    }
}

TEST(ListenedStreakService, TheDevicesDayWinsOverTheAccountsAndNoRecordCountsAsUnfinished) {
    testsupport::ManualTime time;
    ZoneOverride zone("UTC");
    const Date now = Date::now();
    auto settings = std::make_shared<UserSettings>();
    // The second argument supplies the account's last day, which is used while the device has
    // none.
    ListenedStreakService fromAccount(settings, [&] { return std::optional<Date>(now - 86400); });
    EXPECT_EQ(fromAccount.streakResult(record(true)), Streak::increment());
    EXPECT_EQ(fromAccount.streakResult(std::nullopt), Streak::ignore());
    settings->setTemporaryLastListenedActivity(now - 5 * 86400);  // older, but the device's own
    // Five days back breaks the streak; had the account's yesterday been used, the result would be
    // an increment.
    EXPECT_EQ(fromAccount.streakResult(record(true)), Streak::updateTo(1));
}

struct CommitFixture : ::testing::Test {
    testsupport::ManualTime time;
    ZoneOverride zone{"UTC"};
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    // What each commit reported, in order: the streak result and whether the listening counted as
    // a session.
    std::vector<std::pair<Streak, bool>> told;
    std::shared_ptr<ListenedActivityService> service;

    void SetUp() override {
        ListenedActivityService::Dependencies dependencies;
        dependencies.settings = settings;
        dependencies.store = store;
        dependencies.committed = [this](const auto&, Streak result, bool counted) {
            told.emplace_back(result, counted);
        };
        service = std::make_shared<ListenedActivityService>(std::move(dependencies));
    }
    // Carries the same id as record(). The kind matters at commit: regular content counts, music
    // does not.
    static PlayerItem item(MeditationKind kind = MeditationKind::regular()) {
        PlayerItem item;
        item.itemLongId = "med-1";
        item.kind = kind;
        return item;
    }
};

TEST_F(CommitFixture, ACompletedSessionCountsOnceAndBecomesOneRecord) {
    // Assigning through the returned reference opens the record; the commit takes it from there
    // and leaves the place empty.
    service->listenedActivityModel() = record(true);
    service->commitListenedActivity(item());
    EXPECT_EQ(settings->temporarySessionsCount(), 1);
    EXPECT_EQ(settings->temporaryLastListenedStreak(), 1);
    EXPECT_EQ(settings->temporaryLastListenedActivity(), record(true).date);
    ASSERT_EQ(store->saved.size(), 1u);
    EXPECT_TRUE(store->saved[0].completed);
    EXPECT_FALSE(service->listenedActivityModel());
    EXPECT_EQ(told, (std::vector<std::pair<Streak, bool>>{{Streak::updateTo(1), true}}));

    // The next day a second completed session extends the streak.
    time.clock().setDate(Date::now() + 86400);
    // The streak grows because the day stored by the first commit, 2026-01-01, is now yesterday.
    service->listenedActivityModel() = record(true, Date::now());
    service->commitListenedActivity(item());
    EXPECT_EQ(settings->temporarySessionsCount(), 2);
    EXPECT_EQ(settings->temporaryLastListenedStreak(), 2);
    EXPECT_EQ(store->saved.size(), 2u);

    service->commitListenedActivity(item());  // nothing open: nothing counted or written
    EXPECT_EQ(settings->temporarySessionsCount(), 2);
    EXPECT_EQ(store->saved.size(), 2u);
    // The callback runs even with nothing open: the commit before it was counted, so a false here
    // is a new entry.
    EXPECT_FALSE(told.back().second);
}

TEST_F(CommitFixture, UnfinishedMusicAndAnonymousRecords) {
    service->listenedActivityModel() = record(false);
    service->commitListenedActivity(item());
    EXPECT_EQ(settings->temporarySessionsCount(), 0);
    // With no last day and an unfinished record the result is updateTo(0); the last day stays
    // unset, so this listening cannot carry a streak on.
    EXPECT_EQ(settings->temporaryLastListenedStreak(), 0) << "the streak result is still applied";
    EXPECT_FALSE(settings->temporaryLastListenedActivity());
    EXPECT_EQ(store->saved.size(), 1u);

    service->listenedActivityModel() = record(true);
    service->commitListenedActivity(item(MeditationKind::music()));
    EXPECT_EQ(settings->temporarySessionsCount(), 0) << "music counts for nothing";
    EXPECT_FALSE(settings->temporaryLastListenedActivity());
    EXPECT_EQ(store->saved.size(), 2u) << "but is kept";
    EXPECT_EQ(told.back(), std::make_pair(Streak::ignore(), false));

    auto nameless = record(true);
    nameless.meditationId.reset();
    service->listenedActivityModel() = nameless;
    service->commitListenedActivity(item());
    EXPECT_EQ(store->saved.size(), 2u) << "a record without its content id is never written";
    // The record is dropped, not left open, although nothing was written.
    EXPECT_FALSE(service->listenedActivityModel());
}

}  // namespace
}  // namespace zova
