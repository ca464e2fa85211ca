/*
 * Listening time is followed from clock ticks to the places that keep it. The accountant turns
 * ticks into stretches; recordListening ends the current stretch and passes it to the seconds
 * counter, the open record and the health service, markSessionCompleted marks the record
 * completed, and closeListeningRecord hands it to the store. The fixture's accountant and activity
 * service share one settings object, and time moves only when a test advances the manual clock.
 * The last test drives HealthKitService alone against a recording health store whose answers it
 * changes between saves.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "RecordingHealthStore.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/HealthKitService/HealthKitService.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "Services/ListeningAccounting/ListeningAccountant.hpp"
#include "foundation/NotificationCenter.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using State = MeditationPlayablePlayingState;

// Keeps the samples and never calls the completion, so nothing checked here may depend on the save
// being confirmed.
struct SamplesHealthKit : IHealthKitService {
    void requestAuthorization(std::function<void(bool)> completion) override { completion(false); }
    std::vector<MindfulSessionSample> samples;
    void saveMindfulSession(MindfulSessionSample sample, Completion) override { samples.push_back(sample); }
};

struct MemoryListenedActivityStore final : IListenedActivityStore {
    std::vector<ListenedActivityModel> saved;
    void save(const ListenedActivityModel& record, SaveCompletion completion) override {
        saved.push_back(record);
        if (completion) completion({});
    }
    void latestRecords(RecordsCompletion completion) const override {
        if (completion) completion(saved);
    }
};

// Passing nullopt gives an item without a long id. The set card's documentId is what ends up as
// the record's setId.
PlayerItem sleepStory(std::optional<std::string> longId = "story-1") {
    PlayerItem item;
    item.itemLongId = std::move(longId);
    item.itemLegacyId = 42;
    item.kind = MeditationKind::sleepStory();
    AppDomain::Card set;
    set.documentId = "set-9";
    item.setCard = set;
    return item;
}

// Members are initialised in the order they are declared, so the accountant has to stay below the
// settings, the services and the counter it uses.
struct AccountingFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<MemoryListenedActivityStore> records = std::make_shared<MemoryListenedActivityStore>();
    std::shared_ptr<ListenedActivityService> activity =
        std::make_shared<ListenedActivityService>(settings, records);
    std::shared_ptr<SamplesHealthKit> health = std::make_shared<SamplesHealthKit>();
    int finishedTold = 0;
    ListeningAccountant accountant{{settings, activity, health}, true, [this] { ++finishedTold; }};

    void listen(int seconds, State state = State::playing) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the tick, so 60 rounds cover exactly the span from the start
            // to 60 seconds later.
            time.clock().advance(std::chrono::seconds(1));
            accountant.tick(state);
        }
    }
};

TEST_F(AccountingFixture, StretchesGoToTheCounterTheRecordAndTheHealthStore) {
    const auto item = sleepStory();
    const auto begin = foundation::Date::now();
    // Timeline in seconds from `begin`: playing 0 to 60, paused to 65, playing to 95,
    // pseudoPlaying to 98, playing to 108. Only the playing parts count: 60 + 30 + 10 = 100.
    listen(60);
    accountant.recordListening(item);
    listen(5, State::paused);
    listen(30);
    accountant.recordListening(item);
    accountant.recordListening(item);  // a second pause finds nothing
    listen(3, State::pseudoPlaying);
    listen(10);
    accountant.recordListening(item);

    EXPECT_EQ(settings->temporarySecondsOfListening(), 100);
    EXPECT_EQ(accountant.sessionSeconds(), 100);
    // Recording a stretch empties the current count, while the session total goes on growing.
    EXPECT_EQ(accountant.currentListeningSeconds(), 0);
    ASSERT_TRUE(activity->listenedActivityModel().has_value());
    const auto& record = *activity->listenedActivityModel();
    // Four calls but three stretches, since the repeated call had no seconds to record.
    ASSERT_EQ(record.nonInterruptibleSessions.size(), 3u);
    EXPECT_EQ(record.nonInterruptibleSessions[0].startDate, begin);
    EXPECT_EQ(record.nonInterruptibleSessions[0].endDate, begin + 60.0);
    EXPECT_EQ(record.nonInterruptibleSessions[2].endDate - record.nonInterruptibleSessions[2].startDate,
              10.0);
    EXPECT_EQ(record.date, record.nonInterruptibleSessions[2].endDate) << "the end of the latest stretch";
    EXPECT_EQ(record.meditationId, "story-1");
    EXPECT_EQ(record.setId, "set-9");
    EXPECT_TRUE(record.fromDaily);
    EXPECT_FALSE(record.completed);
    EXPECT_TRUE(record.language.has_value());
    ASSERT_EQ(health->samples.size(), 3u);
    // The pause moves the start: 60 + 5 = 65, and 30 seconds of playing end at 95.
    EXPECT_EQ(health->samples[1], (MindfulSessionSample{begin + 65.0, begin + 95.0, 0}));
}

TEST_F(AccountingFixture, SleepStoryPlayedToItsEnd) {
    const auto item = sleepStory();
    std::vector<std::string> posted;
    auto observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        UserSettings::meditationMarkedAsListenedNotification,
        [&](const foundation::Notification&) { posted.push_back("listened"); });
    listen(1200);
    accountant.recordListening(item);
    // Called after recordListening, so the 1200 seconds are already in the record when it is
    // marked completed.
    accountant.markSessionCompleted(item);
    EXPECT_TRUE(accountant.didFullSession());
    EXPECT_EQ(finishedTold, 1);
    EXPECT_EQ(settings->temporaryListenedSessionsLongIDs(), std::vector<std::string>{"story-1"});
    EXPECT_EQ(posted.size(), 1u);

    accountant.closeListeningRecord(item);
    EXPECT_FALSE(activity->listenedActivityModel().has_value());
    ASSERT_EQ(records->saved.size(), 1u);
    EXPECT_TRUE(records->saved[0].completed);
    EXPECT_EQ(records->saved[0].nonInterruptibleSessions.size(), 1u);
    // Closing found no unrecorded seconds, so no second stretch or sample was made.
    EXPECT_EQ(health->samples.size(), 1u);
    EXPECT_EQ(settings->temporarySessionsCount(), 1);

    accountant.closeListeningRecord(item);
    EXPECT_EQ(records->saved.size(), 1u) << "nothing open, nothing written";
}

TEST_F(AccountingFixture, CompletingTwiceKeepsTheFirstRecord) {
    const auto item = sleepStory();
    // No listening has been recorded, so this call opens the record itself.
    accountant.markSessionCompleted(item);
    const auto firstDate = activity->listenedActivityModel()->date;
    time.clock().advance(std::chrono::seconds(30));
    accountant.markSessionCompleted(item);
    // The second call comes 30 seconds later, yet it neither moves the date nor lists the id
    // twice.
    EXPECT_EQ(activity->listenedActivityModel()->date, firstDate);
    EXPECT_TRUE(activity->listenedActivityModel()->completed);
    EXPECT_EQ(settings->temporaryListenedSessionsLongIDs().size(), 1u);
}

TEST_F(AccountingFixture, ItemWithoutLongIdStillOpensARecord) {
    // With no id there is nothing to add to the list of listened sessions, but the record is still
    // opened, with its meditationId unset.
    accountant.markSessionCompleted(sleepStory(std::nullopt));
    ASSERT_TRUE(activity->listenedActivityModel().has_value());
    EXPECT_FALSE(activity->listenedActivityModel()->meditationId.has_value());
    EXPECT_TRUE(settings->temporaryListenedSessionsLongIDs().empty());
}

TEST_F(AccountingFixture, MusicIsNotCountedAsASession) {
    auto music = sleepStory();
    music.kind = MeditationKind::music();
    accountant.markSessionCompleted(music);
    accountant.closeListeningRecord(music);
    EXPECT_EQ(settings->temporarySessionsCount(), 0);
    EXPECT_EQ(records->saved.size(), 1u) << "the record is still handed over";
}

// The save goes off the main thread; wait for it.
void save(HealthKitService& service, MindfulSessionSample sample) {
    std::promise<void> done;
    // The completion has to come for refused and failed saves too, otherwise the wait below would
    // never end. Capturing the local promise by reference works because this function does not
    // return before then.
    service.saveMindfulSession(sample, [&] { done.set_value(); });
    done.get_future().wait();
}

struct LinesDebugLog : IDebugLogsService {
    // log() can be called from the thread that does the saving, so the lines are guarded.
    std::mutex mutex;
    std::vector<std::string> lines;
    void log(std::string_view message, std::optional<DebugLogKind>) override {
        std::lock_guard lock(mutex);
        lines.emplace_back(message);
    }
    std::string logs() const override { return {}; }
};

TEST(HealthKitService, SavesOnlyWhenAllowedAvailableAndAuthorised) {
    auto settings = std::make_shared<UserSettings>();
    auto store = std::make_shared<RecordingHealthStore>();
    auto debugLog = std::make_shared<LinesDebugLog>();
    HealthKitService service(store, settings, debugLog);
    testing::internal::CaptureStderr();
    const MindfulSessionSample sample{foundation::Date{100}, foundation::Date{160}, 0};

    save(service, sample);  // the setting never set counts as on
    EXPECT_EQ(store->samples().size(), 1u);

    settings->set(foundation::PropertyList(false), UserSettingsKey::isHealthKitSyncEnabled);
    save(service, sample);
    EXPECT_EQ(store->samples().size(), 1u);

    settings->set(foundation::PropertyList(true), UserSettingsKey::isHealthKitSyncEnabled);
    store->setAuthorizationStatus(IHealthStore::AuthorizationStatus::sharingDenied);
    save(service, sample);
    // Authorisation is restored first, so that the next save can be stopped only by the store
    // being unavailable.
    store->setAuthorizationStatus(IHealthStore::AuthorizationStatus::sharingAuthorized);
    store->setAvailable(false);
    save(service, sample);
    EXPECT_EQ(store->samples().size(), 1u);

    store->setAvailable(true);
    store->setSaveError(foundation::Error{"health", 1, "disk full", {}});
    save(service, sample);  // reported, not retried
    store->setSaveError(std::nullopt);
    save(service, sample);
    // Of six saves only the first and the last are kept: three were refused and one failed.
    EXPECT_EQ(store->samples(), (std::vector<MindfulSessionSample>{sample, sample}));
    // The outcomes go to the debug log, never to standard error.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Three lines for six saves: the one that failed is logged, the three that were refused are
    // not.
    EXPECT_EQ(debugLog->lines,
              (std::vector<std::string>{"New data was saved to HealthKit",
                                        "New data failed to be saved to HealthKit with error = disk full",
                                        "New data was saved to HealthKit"}));
}

}  // namespace
}  // namespace zova
