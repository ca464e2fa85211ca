// The account service over the embedded back end: two devices of one user (two client folders,
// one back-end file) see each other's changes, counters and lists add up, offline changes are
// kept and sent after a restart, and nothing is written without a signed-in user.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/Query.hpp"
#include "cloud/User.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"

using cloud::FirestoreSource;
using zova::UserAccount;
using zova::UserAccountService;
using Failure = std::optional<foundation::Error>;

namespace {

struct Phone {
    cloudtest::Device device;
    std::shared_ptr<UserAccountService> service;

    static Phone make(const std::string& name, std::optional<std::filesystem::path> folder = std::nullopt) {
        auto device = cloudtest::Device::make(name, std::move(folder));
        auto service = UserAccountService::make({device.auth, device.db, nullptr, nullptr, std::nullopt, {}});
        return Phone{std::move(device), std::move(service)};
    }
    std::optional<UserAccount> fetch(FirestoreSource source = FirestoreSource::server) {
        return cloudtest::wait<std::optional<UserAccount>>(
            [&](auto done) { service->fetchAccount(source, std::move(done)); });
    }
    Failure write(const UserAccount& account) {
        return cloudtest::wait<Failure>([&](auto done) { service->writeChanges(account, std::move(done)); });
    }
};

zova::ListenedActivityModel listening(const std::string& id, bool completed) {
    zova::ListenedActivityModel record;
    record.meditationId = id;
    record.date = foundation::Date{1'767'225'600};
    record.completed = completed;
    record.addNonInterruptibleSession({foundation::Date{1'767'225'000}, foundation::Date{1'767'225'600}});
    return record;
}

}  // namespace

TEST(UserAccountService, TwoDevicesOfOneUserAddUpAndSeeEachOthersChanges) {
    auto phone = Phone::make("phone");
    auto tablet = Phone::make("tablet");
    phone.device.signUp("acc@example.com", "secret-acc-1");
    tablet.device.signIn("acc@example.com", "secret-acc-1");

    // Both devices count a session and change favourites at the same time.
    for (auto* device : {&phone, &tablet}) {
        ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) {
            device->service->recordSession(listening(device == &phone ? "m-phone" : "m-tablet", true),
                                           zova::ListenedStreakService::StreakResult::increment(), true,
                                           std::move(done));
        }));
    }
    auto favourite = tablet.service->freshAccount();
    favourite.waitingToBeUnionisedFavouriteIds = std::vector<std::string>{"fav-long", "42"};
    ASSERT_FALSE(tablet.write(favourite));
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) {
        phone.service->markFavourite(std::string("fav-long"), std::nullopt, false, std::move(done));
    }));
    ASSERT_FALSE(
        cloudtest::wait<Failure>([&](auto done) { phone.device.db->waitForPendingWrites(std::move(done)); }));

    for (auto* device : {&phone, &tablet}) {
        const auto account = device->fetch();
        ASSERT_TRUE(account);
        EXPECT_EQ(account->fetchedSessionsCount, 2);
        EXPECT_EQ(account->fetchedListenedSeconds, 1200);
        EXPECT_EQ(account->fetchedLastListenedStreak, 2);
        EXPECT_EQ(account->fetchedLastListenedActivity, foundation::Date{1'767'225'600});
        std::vector<std::string> listened = account->fetchedListenedLongIDs;
        std::ranges::sort(listened);
        EXPECT_EQ(listened, (std::vector<std::string>{"m-phone", "m-tablet"}));
        EXPECT_EQ(account->fetchedFavouriteLegacyIDs, std::vector<std::int64_t>{42});
        EXPECT_TRUE(account->fetchedFavouriteLongIDs.empty());
        EXPECT_EQ(device->service->accountStore()->fetchedUserAccount(), account);
    }
}

TEST(UserAccountService, AnUnfinishedListeningAddsOnlyItsSecondsAndTheStreak) {
    auto phone = Phone::make("phone");
    phone.device.signUp("part@example.com", "secret-part-1");
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) {
        phone.service->recordSession(listening("m1", false),
                                     zova::ListenedStreakService::StreakResult::updateTo(0), true,
                                     std::move(done));
    }));
    const auto account = phone.fetch();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->fetchedListenedSeconds, 600);
    EXPECT_EQ(account->fetchedSessionsCount, 0);
    EXPECT_EQ(account->fetchedLastListenedStreak, 0);
    EXPECT_FALSE(account->fetchedLastListenedActivity);
    EXPECT_TRUE(account->fetchedListenedLongIDs.empty());
}

TEST(UserAccountService, ChangesMadeOfflineAreKeptAndSentAfterARestart) {
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "offline-phone";
    std::string uid;
    {
        auto phone = Phone::make("offline-phone", folder);
        uid = phone.device.signUp("off@example.com", "secret-off-1")->uid();
        cloudtest::ServerOffline offline;
        auto change = phone.service->freshAccount();
        change.waitingToBeIncrementedListenedSeconds = 90;
        change.waitingToBeUnionisedListenedIds = std::vector<std::string>{"offline-1"};
        phone.service->writeChanges(change);
        // The device's own cache shows the change at once.
        const auto cached = phone.fetch(FirestoreSource::cache);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->fetchedListenedSeconds, 90);
        cloudtest::wait<Failure>([&](auto done) { phone.device.db->disableNetwork(std::move(done)); });
    }
    auto relaunched = Phone::make("offline-phone-again", folder);
    ASSERT_TRUE(relaunched.device.auth->currentUser());
    ASSERT_FALSE(cloudtest::wait<Failure>(
        [&](auto done) { relaunched.device.db->waitForPendingWrites(std::move(done)); }));
    auto other = Phone::make("other");
    other.device.signIn("off@example.com", "secret-off-1");
    const auto account = other.fetch();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->authUID, uid);
    EXPECT_EQ(account->fetchedListenedSeconds, 90);
    EXPECT_EQ(account->fetchedListenedLongIDs, std::vector<std::string>{"offline-1"});
}

TEST(UserAccountService, NothingIsReadOrWrittenWithoutItsSignedInUser) {
    auto phone = Phone::make("nobody");
    EXPECT_FALSE(phone.fetch());
    EXPECT_TRUE(phone.service->isAnonymous());
    EXPECT_EQ(phone.service->authProviders(),
              std::vector<UserAccountService::AuthProvider>{UserAccountService::AuthProvider::none});
    auto change = phone.service->freshAccount();
    EXPECT_EQ(change.path(), "users/nil");
    change.waitingToBeIncrementedListenedSeconds = 5;
    EXPECT_TRUE(phone.write(change));

    phone.device.signUp("own@example.com", "secret-own-1");
    EXPECT_EQ(phone.service->authProviders(),
              std::vector<UserAccountService::AuthProvider>{UserAccountService::AuthProvider::email});
    // A record of another user is not written into this user's session.
    UserAccount someoneElse;
    someoneElse.authUID = "someone-else";
    someoneElse.waitingToBeIncrementedListenedSeconds = 5;
    EXPECT_TRUE(phone.write(someoneElse));
}

TEST(UserAccountService, DeviceCountersAreClearedByWhatTheStoreTook) {
    auto phone = Phone::make("counters");
    phone.device.signUp("cnt@example.com", "secret-cnt-1");
    auto settings = std::make_shared<zova::UserSettings>();
    auto service =
        UserAccountService::make({phone.device.auth, phone.device.db, nullptr, settings, std::nullopt, {}});
    settings->set(foundation::PropertyList(std::int64_t{0}), zova::UserSettingsKey::sessionsCount);
    settings->set(foundation::PropertyList(std::int64_t{30}), zova::UserSettingsKey::secondsOfListening);
    {
        // Refused by the store (no user): the counters stay for the next attempt.
        auto signedOut =
            UserAccountService::make({nullptr, phone.device.db, nullptr, settings, std::nullopt, {}});
        EXPECT_TRUE(
            cloudtest::wait<Failure>([&](auto done) { signedOut->syncListeningCounters(std::move(done)); }));
        EXPECT_EQ(settings->secondsOfListening(), 30);
    }
    ASSERT_FALSE(
        cloudtest::wait<Failure>([&](auto done) { service->syncListeningCounters(std::move(done)); }));
    EXPECT_EQ(settings->secondsOfListening(), 0);
    EXPECT_EQ(settings->sessionsCount(), 0);
    const auto account = phone.fetch();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->fetchedListenedSeconds, 30);
    EXPECT_EQ(account->fetchedSessionsCount, 0);
}

namespace {

// What the back end itself holds, past every client cache.
bool onServer(const std::string& path) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    if (!database) return false;
    cloud::backend::DocumentServer server(*database);
    auto document = server.get(cloud::backend::Caller::backend(), path);
    return document && *document;
}

}  // namespace

TEST(UserAccountService, DeletingTheAccountDeletesItsCloudDataAndNoOneElses) {
    auto other = Phone::make("other-user");
    const auto otherUid = other.device.signUp("keep@example.com", "secret-keep-1")->uid();
    ASSERT_FALSE(other.device.set("users/" + otherUid, {{"lang", "en"}}));
    ASSERT_FALSE(other.device.set("moods/keep", {{"authUID", otherUid}}));

    auto phone = Phone::make("leaving");
    const auto uid = phone.device.signUp("gone@example.com", "secret-gone-1")->uid();
    ASSERT_FALSE(
        cloudtest::wait<Failure>([&](auto done) { phone.service->syncUserDocument(std::move(done)); }));
    ASSERT_FALSE(
        phone.device.set("users/" + uid + "/listenedActivity/1", {{"date", cloud::Timestamp(1, 0)}}));
    ASSERT_FALSE(phone.device.set("moods/gone", {{"authUID", uid}}));
    // A query made its index: deletion takes that too, so a later user of the id starts clean.
    using Answer = std::expected<cloud::QuerySnapshot, foundation::Error>;
    const auto answer = cloudtest::wait<Answer>([&](auto done) {
        phone.device.db->collection("users/" + uid + "/listenedActivity")
            .order("date", true)
            .getDocuments(std::move(done));
    });
    ASSERT_TRUE(answer);
    ASSERT_TRUE(onServer("users/" + uid));

    ASSERT_FALSE(cloudtest::wait<Failure>(
        [&](auto done) { phone.device.auth->currentUser()->deleteUser(std::move(done)); }));
    EXPECT_FALSE(onServer("users/" + uid));
    EXPECT_FALSE(onServer("users/" + uid + "/listenedActivity/1"));
    EXPECT_FALSE(onServer("moods/gone"));
    EXPECT_TRUE(onServer("users/" + otherUid));
    EXPECT_TRUE(onServer("moods/keep"));
}
