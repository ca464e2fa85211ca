// Today's practice and the recommendations from the back end's functions, and the recent items
// from the listening records.
#include <gtest/gtest.h>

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
#include "Services/MeditationStorage/RecommendationService.hpp"
#include "cloud/Functions.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "foundation/RunBlocking.hpp"

namespace zova {
namespace {

using cloudtest::Device;

struct Records final : IListenedActivityStore {
    std::vector<ListenedActivityModel> records;
    int reads = 0;
    void save(const ListenedActivityModel&, SaveCompletion) override {}
    void latestRecords(RecordsCompletion completion) const override {
        ++const_cast<Records*>(this)->reads;
        completion(records);
    }
};

void writeShared(const std::string& path, cloud::DocumentData data) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    cloud::backend::Write write;
    write.path = path;
    write.data = std::move(data);
    ASSERT_TRUE(server.commit(cloud::backend::Caller::backend(), {write}));
}

struct StorageFixture : ::testing::Test {
    Device device = Device::make("phone");
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<RecommendationsStore> recommended = std::make_shared<RecommendationsStore>(settings);
    std::shared_ptr<DailySessionStore> daily = std::make_shared<DailySessionStore>(settings);
    std::shared_ptr<RecentContentStore> recents = std::make_shared<RecentContentStore>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<RecommendationService> recommendations;
    std::shared_ptr<MeditationStorage> storage;
    std::vector<std::string> events;

    void SetUp() override {
        auto functions = cloud::Functions::functions(device.app);
        recommendations = std::make_shared<RecommendationService>(
            RecommendationService::Dependencies{functions, settings, recommended, nullptr});
        MeditationStorage::Dependencies dependencies;
        dependencies.settings = settings;
        auto favorites = std::make_shared<FavoritesStore>();
        dependencies.contentStore = std::make_shared<ContentStore>(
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
        dependencies.record = [this](const std::string& event, const std::string&, const std::string& value) {
            events.push_back(event + " " + value);
        };
        storage = std::make_shared<MeditationStorage>(std::move(dependencies));
    }
    bool fetchDaily(bool force) {
        bool done = false;
        storage->fetchDailyAndRecommendations(force, [&] { done = true; });
        return cloudtest::runUntil([&] { return done; });
    }
};

TEST_F(StorageFixture, TodaysPracticeAndRecommendationsComeFromTheBackEndsFunctions) {
    ASSERT_TRUE(fetchDaily(false)) << "before personalisation nothing is asked and it completes at once";
    EXPECT_FALSE(recommendations->isRecommendedLoaded().value());

    writeShared("var/recommendations", {{"items", cloud::Value(cloud::Value::Array{"r1", "r2"})}});
    writeShared("var/dailyPractice", {{"items", cloud::Value(cloud::Value::Array{"d1"})}});
    settings->personalizationCompleted.setWrappedValue(true);
    ASSERT_TRUE(fetchDaily(false));
    EXPECT_FALSE(daily->dailyItemLongId()) << "signed out: the functions refuse, and nothing changes";
    EXPECT_TRUE(storage->isDailyMeditationLoaded().value()) << "but waiting screens are released";
    EXPECT_TRUE(recommendations->isRecommendedLoaded().value());

    auto anonymous = cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    ASSERT_TRUE(fetchDaily(true));
    EXPECT_EQ(daily->dailyItemLongId(), "d1");
    EXPECT_EQ(recommended->recommendedDocumentIds(), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(events, std::vector<std::string>{"daily_meditation_changed d1"});
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(RecommendationsStore(std::make_shared<UserSettings>()).recommendedDocumentIds(),
              (std::vector<std::string>{"r1", "r2"}))
        << "the next launch shows the same list before asking";
}

TEST_F(StorageFixture, RecentItemsComeFromTheListeningRecordsNewestFirstEachOnce) {
    auto record = [](const char* id) {
        return ListenedActivityModel{id, "en", std::nullopt, {}, false, true, {}};
    };
    records->records = {record("b"), record("a"), record("b"), record("c")};
    foundation::runBlocking(storage->fetchUserActivityInfo(false), std::chrono::seconds(5));
    EXPECT_EQ(recents->recentItemLongIds(), (std::vector<std::string>{"b", "a", "c"}));
    foundation::runBlocking(storage->fetchUserActivityInfo(false), std::chrono::seconds(5));
    EXPECT_EQ(records->reads, 1) << "an unforced fetch after one that succeeded asks nothing";
}

}  // namespace
}  // namespace zova
