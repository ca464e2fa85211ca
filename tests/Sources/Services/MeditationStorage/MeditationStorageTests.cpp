// Today's practice and the recommendations from the back end's functions, the account's listening
// values and the recent items from the listening records, and the number-of-users refresh.
#include <gtest/gtest.h>

#include <thread>

#include "../../../platform/cloud/CloudTestSupport.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "Services/MeditationStorage/RandomUsersService.hpp"
#include "Services/MeditationStorage/RecommendationService.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "Services/ReachabilityService/IReachabilityService.hpp"
#include "Services/TimerService/ITimerService.hpp"
#include "cloud/Functions.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "foundation/RunBlocking.hpp"

namespace zova {
namespace {

using cloudtest::Device;

// Answers from whatever list a test puts in `records`, handed over in the order given. The
// completion runs inside the call, so the answer is there before latestRecords returns. Saves are
// dropped, so nothing the storage does can change the list behind a test's back.
struct Records final : IListenedActivityStore {
    std::vector<ListenedActivityModel> records;
    int reads = 0;
    void save(const ListenedActivityModel&, SaveCompletion) override {}
    void latestRecords(RecordsCompletion completion) const override {
        // The interface makes latestRecords const, so counting needs the cast. It is well defined
        // because the fixture creates the object through make_shared<Records>, as a non-const one.
        ++const_cast<Records*>(this)->reads;
        completion(records);
    }
};

// Commits one document to the shared back end under the back end's own identity, so no device has
// to be signed in. A failed ASSERT_TRUE returns from this helper only: the test is marked failed,
// yet its body runs on, and later expectations may then fail just because the document is absent.
void writeShared(const std::string& path, cloud::DocumentData data) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    cloud::backend::Write write;
    write.path = path;
    write.data = std::move(data);
    ASSERT_TRUE(server.commit(cloud::backend::Caller::backend(), {write}));
}

// An account fetch answering with `account` (none: nobody to read), counting the reads.
struct AccountReads {
    // Empty at the start, so a test that sets nothing gets the "nobody to read" answer.
    std::optional<UserAccount> account;
    int reads = 0;
    // Raised by a separate callback from the one that raises `reads`; comparing the two shows
    // whether the rest is refreshed along with each read of the account.
    int otherActivityRefreshes = 0;
};

// A period counter that only remembers what it was told.
struct CountingTimer final : ITimerService {
    // Follows start and stop, so the storage sees a period as running from a start until the next
    // stop. No time passes here: a test ends a period by calling timerDidFinish on the storage
    // itself.
    TimerState current = TimerState::disabled();
    std::vector<double> starts;
    int stops = 0;
    TimerState state() const override { return current; }
    void setDelegate(std::weak_ptr<ITimerServiceDelegate>) override {}
    void start(double duration, TimerDurationSlot, TimerStart) override {
        // Keeps one entry per start, so the size is the number of periods begun and the values are
        // their lengths in seconds.
        starts.push_back(duration);
        current = TimerState::enabled(duration);
    }
    void pause() override {}
    void resume() override {}
    void stop() override {
        ++stops;
        current = TimerState::disabled();
    }
};

// The network answers at once with a fixed server date, off the main thread as the real one.
struct FixedReachability final : IReachabilityService {
    // Raised on the calling thread before the answering thread exists, so it counts the questions
    // asked, not the answers that have arrived.
    int checks = 0;
    void check(bool, double, Completion completion) override {
        ++checks;
        // The completion is captured by copy because the detached thread can outlive this call.
        // Nobody joins it, so a test has to wait for the effect with runUntil. The date is the
        // same each time, which keeps the user figures equal from one refresh to the next.
        std::thread([completion] {
            completion(true, std::string("Tue, 10 Mar 2026 10:55:30 GMT"));
        }).detach();
    }
};

// A debug log that keeps its traces.
struct TraceLog final : IDebugLogsService {
    // Holds what comes through trace() alone; log() is dropped, so the size of this list says
    // nothing about ordinary log lines.
    std::vector<std::string> traces;
    void log(std::string_view, std::optional<DebugLogKind>) override {}
    std::string logs() const override { return {}; }
    void trace(std::string_view line) override { traces.emplace_back(line); }
};

struct StorageFixture : ::testing::Test {
    Device device = Device::make("phone");
    // Members are initialised in the order they are declared, so the settings have to stand above
    // the stores that are constructed from them; below them, the stores would be handed a pointer
    // that is not yet initialised.
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<RecommendationsStore> recommended = std::make_shared<RecommendationsStore>(settings);
    std::shared_ptr<DailySessionStore> daily = std::make_shared<DailySessionStore>(settings);
    std::shared_ptr<RecentContentStore> recents = std::make_shared<RecentContentStore>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<FavoritesStore> favorites = std::make_shared<FavoritesStore>();
    // Held by shared pointer because the two account callbacks in SetUp keep their own copies. A
    // test that changes the account here therefore changes the next answer.
    std::shared_ptr<AccountReads> accountReads = std::make_shared<AccountReads>();
    std::shared_ptr<CountingTimer> timer = std::make_shared<CountingTimer>();
    std::shared_ptr<FixedReachability> reachability = std::make_shared<FixedReachability>();
    int numberOfUsersNotices = 0;
    std::vector<std::string> prefetched;
    std::shared_ptr<ContentStore> contentStore;
    std::shared_ptr<RecommendationService> recommendations;
    std::shared_ptr<MeditationStorage> storage;
    std::vector<std::string> events;
    std::shared_ptr<TraceLog> debugLogs = std::make_shared<TraceLog>();

    void SetUp() override {
        auto functions = cloud::Functions::functions(device.app);
        // Given the same `recommended` store as the content store below, so ids fetched by the
        // service show up in both places.
        recommendations = std::make_shared<RecommendationService>(
            RecommendationService::Dependencies{functions, settings, recommended, nullptr});
        MeditationStorage::Dependencies dependencies;
        dependencies.settings = settings;
        // The fixture keeps the very content store it passes on: the prefetching test loads the
        // catalogue through this pointer and expects the storage to see the cards.
        dependencies.contentStore = contentStore = std::make_shared<ContentStore>(
            ContentStore::Dependencies{std::make_shared<NewContentStore>(settings),
                                       daily,
                                       recommended,
                                       favorites,
                                       recents,
                                       std::make_shared<NewContentService>(settings),
                                       {},
                                       {},
                                       {}});
        dependencies.dailySessionStore = daily;
        dependencies.favoritesStore = favorites;
        dependencies.recentContentStore = recents;
        dependencies.recommendationService = recommendations;
        dependencies.functions = functions;
        dependencies.listenedActivity = records;
        // Answers inside the call with the account as it is at that moment, so a test can swap or
        // reset it between two fetches.
        dependencies.fetchAccount = [reads =
                                         accountReads](std::function<void(std::optional<UserAccount>)> done) {
            ++reads->reads;
            done(reads->account);
        };
        dependencies.refreshOtherActivity = [reads = accountReads] { ++reads->otherActivityRefreshes; };
        dependencies.serverTimeTimer = timer;
        dependencies.randomUsers = std::make_shared<RandomUsersService>(device.db, settings);
        dependencies.reachability = reachability;
        dependencies.numberOfUsersStore = std::make_shared<NumberOfUsersStore>(*settings);
        dependencies.numberOfUsersChanged = [this] { ++numberOfUsersNotices; };
        // Covers are only noted as text, never loaded. The list is not cleared between calls, so
        // counts add up over a test.
        dependencies.prefetchImages = [this](std::vector<foundation::URL> covers) {
            for (const auto& cover : covers) prefetched.push_back(cover.absoluteString());
        };
        // The middle argument is left out; an entry is the event and its value with a space
        // between, as in "daily_meditation_changed d1".
        dependencies.record = [this](const std::string& event, const std::string&, const std::string& value) {
            events.push_back(event + " " + value);
        };
        dependencies.debugLogs = debugLogs;
        // Comes last because the dependencies are moved away here; a field set after this line
        // would not reach the storage.
        storage = std::make_shared<MeditationStorage>(std::move(dependencies));
    }
    // Starts the fetch and runs the loop until its completion is called. True means that it
    // completed, not that it succeeded: the refused fetch of a signed-out user returns true as
    // well, so callers have to check the stores for the result.
    bool fetchDaily(bool force) {
        bool done = false;
        storage->fetchDailyAndRecommendations(force, [&] { done = true; });
        return cloudtest::runUntil([&] { return done; });
    }
};

// Goes through three states of one user in turn: not personalised, personalised but signed out,
// and signed in. Each step relies on what the one before left behind, so their order matters.
TEST_F(StorageFixture, TodaysPracticeAndRecommendationsComeFromTheBackEndsFunctions) {
    ASSERT_TRUE(fetchDaily(false)) << "before personalisation nothing is asked and it completes at once";
    EXPECT_FALSE(recommendations->isRecommendedLoaded().value());

    // Both lists exist before the signed-out fetch, so its lack of a result cannot be put down to
    // missing documents.
    writeShared("var/recommendations", {{"items", cloud::Value(cloud::Value::Array{"r1", "r2"})}});
    writeShared("var/dailyPractice", {{"items", cloud::Value(cloud::Value::Array{"d1"})}});
    // Opens the gate that let the first fetch complete without asking anything.
    settings->personalizationCompleted.setWrappedValue(true);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(fetchDaily(false));
    // Reading the captured text also ends the capture, so only the fetch just above is held to
    // silence.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "the refusal is a trace, not terminal output";
    EXPECT_FALSE(daily->dailyItemLongId()) << "signed out: the functions refuse, and nothing changes";
    EXPECT_TRUE(storage->isDailyMeditationLoaded().value()) << "but waiting screens are released";
    ASSERT_EQ(debugLogs->traces.size(), 1u);
    // Only the opening words are fixed; the text of the error that follows is free to change.
    EXPECT_TRUE(debugLogs->traces[0].starts_with("Fetching the meditation of the day failed: "))
        << debugLogs->traces[0];
    // This flag was false after the fetch that asked nothing; a fetch that was refused sets it
    // too, so a screen waiting on it does not hang.
    EXPECT_TRUE(recommendations->isRecommendedLoaded().value());

    auto anonymous = cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    // Forced, so the step does not depend on whether the refused fetch counts as already done.
    ASSERT_TRUE(fetchDaily(true));
    // The shared list has a single id, which makes the day's choice certain whatever the date of
    // the run.
    EXPECT_EQ(daily->dailyItemLongId(), "d1");
    EXPECT_EQ(recommended->recommendedDocumentIds(), (std::vector<std::string>{"r1", "r2"}));
    // One event over all three fetches: neither the one that asked nothing nor the refused one
    // reported a change.
    EXPECT_EQ(events, std::vector<std::string>{"daily_meditation_changed d1"});
    // Lets work still queued on the main loop run before the stored list is read back.
    foundation::RunLoop::main().runUntilIdle();
    // A new store over new settings shares no objects with the fixture, so the ids it shows must
    // have been persisted and not merely held in memory.
    EXPECT_EQ(RecommendationsStore(std::make_shared<UserSettings>()).recommendedDocumentIds(),
              (std::vector<std::string>{"r1", "r2"}))
        << "the next launch shows the same list before asking";
}

// A new install's back end holds no shared lists until it is given the shipped ones; then a new
// user gets today's practice and recommended cards from the catalogue the app ships.
TEST_F(StorageFixture, ANewBackEndAnswersWithTheShippedPracticesAndRecommendations) {
    std::vector<std::string> warnings;
    // Runs before any sign-in, so handing over the shipped lists does not depend on a user being
    // there.
    SharedListsProvisioning::provision(cloud::Functions::functions(device.app),
                                       [&](const std::string& text) { warnings.push_back(text); });
    auto anonymous = cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    settings->personalizationCompleted.setWrappedValue(true);
    ASSERT_TRUE(fetchDaily(false));
    // The message is evaluated only when the expectation fails, so front() is not reached while
    // the vector is empty.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    const std::vector<std::string> shippedPractices{
        "7a22c4e0-e317-5ecf-912c-fb6454a96ddd", "dd06bcc5-81cf-5187-901f-1dd1c8d293be",
        "8043c53e-0b1d-559b-a81c-a6a0f69a7a85", "1d37b462-7aa6-505f-9ede-d4f682824c99"};
    // Guards the dereference in the next check. That check accepts any of the four ids, since the
    // test does not fix which one the day brings.
    ASSERT_TRUE(daily->dailyItemLongId());
    EXPECT_NE(std::find(shippedPractices.begin(), shippedPractices.end(), *daily->dailyItemLongId()),
              shippedPractices.end());
    EXPECT_EQ(recommended->recommendedDocumentIds().size(), 6u);
}

// documents() either turns the file's text into path and data pairs or answers with an error text.
// The table covers the refusals, the two good files after it the results with and without quotes.
TEST(SharedListsProvisioning, AShippedFileThatIsNotListsOfIdsAndQuotePicturesIsRefused) {
    // `why` is looked for inside the error, so the words around it may change. A missing list and
    // an empty one are refused with the same words: `{"dailyPractice": ["d"]}` lacks the
    // recommendations and reads "is not a list", just like `"dailyPractice": []`. In the last row
    // only the second day is bad, which is enough to refuse the whole file.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"dailyPractice": ["d"]})", "\"recommendations\" is not a list"},
        {R"({"dailyPractice": [], "recommendations": ["r"]})", "\"dailyPractice\" is not a list"},
        {R"({"dailyPractice": ["d", 3], "recommendations": ["r"]})", "other than an id"},
        {R"({"dailyPractice": ["d"], "recommendations": [""]})", "other than an id"},
        {R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": []})", "not a list of days"},
        {R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": {"en": "a"}})",
         "not a list of days"},
        {R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": ["a"]})", "not language codes"},
        {R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": [{}]})", "not language codes"},
        {R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": [{"en": 3}]})",
         "not language codes"},
        {R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": [{"en": "a"}, {"": "b"}]})",
         "not language codes"},
    };
    for (const auto& c : cases) {
        const auto documents = SharedListsProvisioning::documents(c.text);
        // Has to be an ASSERT: the next line reads error(), which must not be touched when the
        // result holds a value.
        ASSERT_FALSE(documents) << c.text;
        EXPECT_NE(documents.error().find(c.why), std::string::npos) << c.text << ": " << documents.error();
    }
    const auto good =
        SharedListsProvisioning::documents(R"({"dailyPractice": ["d"], "recommendations": ["r", "s"]})");
    ASSERT_TRUE(good);
    // The comparison covers paths, ids and order: practices first, then recommendations. A file
    // without "dailyQuote" is valid and simply yields no third document.
    EXPECT_EQ(*good, (SharedListsProvisioning::Documents{
                         {"var/dailyPractice", {{"items", cloud::Value(cloud::Value::Array{"d"})}}},
                         {"var/recommendations", {{"items", cloud::Value(cloud::Value::Array{"r", "s"})}}}}));
    const auto withQuotes = SharedListsProvisioning::documents(
        R"({"dailyPractice": ["d"], "recommendations": ["r"], "dailyQuote": [{"en": "a", "ja": "b"}, {"en": "c"}]})");
    ASSERT_TRUE(withQuotes);
    ASSERT_EQ(withQuotes->size(), 3u);
    // The quotes come last, one map of language code to picture per day. Days need not offer the
    // same languages: the first has "en" and "ja", the second "en" alone.
    EXPECT_EQ(withQuotes->back(),
              (std::pair<std::string, cloud::DocumentData>{
                  "var/dailyQuote",
                  {{"items",
                    cloud::Value(cloud::Value::Array{
                        cloud::Value(cloud::Value::Map{{"en", cloud::Value("a")}, {"ja", cloud::Value("b")}}),
                        cloud::Value(cloud::Value::Map{{"en", cloud::Value("c")}})})}}}));
}

TEST_F(StorageFixture, RecentItemsComeFromTheListeningRecordsNewestFirstEachOnce) {
    auto record = [](const char* id) {
        return ListenedActivityModel{id, "en", std::nullopt, {}, false, true, {}};
    };
    // Newest first, with "b" listened to twice. The first "b" keeps its place and the later one is
    // dropped, so b, a, b, c becomes b, a, c.
    records->records = {record("b"), record("a"), record("b"), record("c")};
    // An account has to come back for the fetch to count as succeeded; without one the unforced
    // fetch below would ask again.
    accountReads->account = UserAccount{};
    foundation::runBlocking(storage->fetchUserActivityInfo(false), std::chrono::seconds(5));
    EXPECT_EQ(recents->recentItemLongIds(), (std::vector<std::string>{"b", "a", "c"}));
    foundation::runBlocking(storage->fetchUserActivityInfo(false), std::chrono::seconds(5));
    EXPECT_EQ(records->reads, 1) << "an unforced fetch after one that succeeded asks nothing";
    EXPECT_EQ(accountReads->reads, 1);
    foundation::runBlocking(storage->fetchUserActivityInfo(true), std::chrono::seconds(5));
    EXPECT_EQ(records->reads, 2) << "a forced one asks again";
    EXPECT_EQ(accountReads->reads, 2);
    EXPECT_EQ(accountReads->otherActivityRefreshes, 2) << "each read of the account refreshes the rest";
}

// Covers three answers in turn: no account, a full account, and no account again after values were
// taken.
TEST_F(StorageFixture, TheAccountsListeningValuesAreTakenAndTheDevicesLatestCleared) {
    auto fetch = [&](bool force) {
        foundation::runBlocking(storage->fetchUserActivityInfo(force), std::chrono::seconds(5));
    };
    fetch(false);
    EXPECT_EQ(accountReads->reads, 1);
    EXPECT_FALSE(storage->lastFetchedUserAccount()) << "nobody to read: nothing taken";
    fetch(false);
    EXPECT_EQ(accountReads->reads, 2) << "nothing fetched yet: an unforced fetch asks again";
    EXPECT_EQ(accountReads->otherActivityRefreshes, 2) << "also when no account came back";

    // Values the device holds for itself. They differ from the account's on purpose, streak 3
    // against 2 and sessions 4 against 5, so the checks below can tell which source answered.
    settings->setTemporaryLastListenedActivity(foundation::Date::now());
    settings->set(foundation::PropertyList(3), UserSettingsKey::temporaryLastListenedStreak);
    settings->set(foundation::PropertyList(4), UserSettingsKey::temporarySessionsCount);
    UserAccount account;
    account.authUID = "u1";
    account.fetchedListenedLongIDs = {"l1", "l2"};
    account.fetchedFavouriteLongIDs = {"f1"};
    account.fetchedFavouriteLegacyIDs = {7};
    account.fetchedListenedSeconds = 600;
    account.fetchedSessionsCount = 5;
    account.fetchedLastListenedActivity = foundation::Date::now();
    account.fetchedLastListenedStreak = 2;
    accountReads->account = account;
    // Unforced is enough here, because the earlier fetches brought no account and so do not count
    // as done.
    fetch(false);
    EXPECT_EQ(storage->lastFetchedUserAccount(), account);
    EXPECT_EQ(storage->fetchedListenedLongIDs(), (std::vector<std::string>{"l1", "l2"}));
    EXPECT_EQ(favorites->favoriteItemLongIds(), (std::vector<std::string>{"f1"}));
    EXPECT_EQ(favorites->favoriteItemLegacyIds(), (std::vector<std::int64_t>{7}));
    EXPECT_EQ(storage->fetchedListenedSeconds(), 600);
    EXPECT_EQ(storage->fetchedSessionsCount(), 5);
    EXPECT_EQ(storage->lastListenedStreak(), 2) << "the device's latest streak is now in the account";
    EXPECT_FALSE(settings->temporaryLastListenedActivity());
    EXPECT_EQ(settings->temporaryLastListenedStreak(), 0);
    EXPECT_EQ(settings->temporarySessionsCount(), 4) << "counters wait for their own confirmed upload";

    accountReads->account.reset();
    // Forced because an account has been fetched by now: an unforced call would be skipped, and
    // the check below would pass without testing anything.
    fetch(true);
    EXPECT_EQ(storage->fetchedSessionsCount(), 5) << "no account this time: the values fetched stay";
}

TEST_F(StorageFixture, TheNumberOfUsersIsRefreshedEveryFiveMinutes) {
    // Written before the first refresh, so the count is there when it is first read.
    writeShared("var/shared", {{"userCount", cloud::Value(std::int64_t{100000})}});
    ASSERT_TRUE((cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); })));
    storage->refreshNumberOfUsers();
    // The date arrives on another thread, so the start of the period has to be waited for. It is
    // also the last thing the test needs before looking at the figures.
    ASSERT_TRUE(cloudtest::runUntil([&] { return !timer->starts.empty(); }));
    // 300 seconds are the five minutes between two refreshes.
    EXPECT_EQ(timer->starts, std::vector<double>{300});
    EXPECT_TRUE(storage->meditateNowUsers() && storage->meditateWithYouUsers());
    EXPECT_EQ(numberOfUsersNotices, 1);

    // The period's end refreshes again and starts the next; the same figures tell nobody.
    storage->timerDidFinish();
    // The stop sets the timer back to disabled, which is what lets the next refresh start a
    // period. The last step shows the other side: while the state is enabled, no start follows.
    EXPECT_EQ(timer->stops, 1);
    ASSERT_TRUE(cloudtest::runUntil([&] { return timer->starts.size() == 2; }));
    EXPECT_EQ(reachability->checks, 2);
    // The date and the count are unchanged, so the figures come out the same and the notice stays
    // at one.
    EXPECT_EQ(numberOfUsersNotices, 1);

    // A refresh asked for while a period counts does not start a second one.
    storage->refreshNumberOfUsers();
    // A start that must not happen cannot be waited for, so the test waits for the third network
    // check and then drains the main loop before it counts the starts.
    ASSERT_TRUE(cloudtest::runUntil([&] { return reachability->checks == 3; }));
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(timer->starts.size(), 2u);
}

// After a sign-in on a second device the records made on the first become "Continue listening"
// at once, not only at the next launch's data load (which skips an activity already read).
TEST_F(StorageFixture, RecentListeningIsReadAgainOnRequestEachContentOnce) {
    // Puts an earlier list in place, as after a load that has already happened. Its id is absent
    // from the result below, so the records replace that list and are not added to it.
    storage->setFetchedResentsLongIDs(std::vector<std::string>{"anonymous-1"});
    for (const auto* id : {"m-new", "m-old", "m-new"}) {
        ListenedActivityModel record;
        record.meditationId = id;
        records->records.push_back(record);
    }
    storage->refreshRecentListening();
    // Three records hold two different ids. The earlier list had just one, so a size of two marks
    // the arrival of the new one.
    ASSERT_TRUE(cloudtest::runUntil([&] { return recents->recentItemLongIds().size() == 2; }));
    EXPECT_EQ(recents->recentItemLongIds(), (std::vector<std::string>{"m-new", "m-old"}));
    EXPECT_EQ(records->reads, 1);
}

TEST_F(StorageFixture, PrefetchingWarmsTheCoverOfEveryCardOfTheCatalogue) {
    storage->prefetchCardImages();
    EXPECT_TRUE(prefetched.empty()) << "no catalogue yet: nothing to fetch";
    // Asserted because the comparison after it means nothing without a loaded catalogue.
    ASSERT_TRUE(foundation::runBlocking(contentStore->fetchContent(FetchPolicy::bundleOnly()),
                                        std::chrono::seconds(30)));
    storage->prefetchCardImages();
    // The first call added nothing, so the total belongs to the second: one cover for each card,
    // with shared covers not merged.
    EXPECT_EQ(prefetched.size(), contentStore->cards().size());
    // Needed beside the count, which would also match if both sides were zero.
    EXPECT_FALSE(prefetched.empty());
}

}  // namespace
}  // namespace zova
