// The account service over the embedded back end: two devices of one user (two client folders,
// one back-end file) see each other's changes, counters and lists add up, offline changes are
// kept and sent after a restart, and nothing is written without a signed-in user.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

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
using SignInAnswer = std::expected<cloud::AuthDataResult, foundation::Error>;

extern char** environ;

namespace {

struct Phone {
    cloudtest::Device device;
    std::shared_ptr<UserAccountService> service;

    static Phone make(const std::string& name, std::optional<std::filesystem::path> folder = std::nullopt) {
        auto device = cloudtest::Device::make(name, std::move(folder));
        auto service =
            UserAccountService::make({device.auth, device.db, nullptr, nullptr, std::nullopt, {}, {}});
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

TEST(UserAccountService, ResetListenedRemovesLongAndLegacyIdsAndKeepsTheRest) {
    auto phone = Phone::make("reset-phone");
    phone.device.signUp("reset@example.com", "secret-reset-1");
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) {
        phone.service->markListened({"m-a", "m-b", "42", "7"}, std::move(done));
    }));
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) {
        phone.service->resetListened(
            {{std::string("m-a"), 42}, {std::nullopt, 9}, {std::string("m-x"), std::nullopt}},
            std::move(done));
    }));
    const auto account = phone.fetch();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->fetchedListenedLongIDs, std::vector<std::string>{"m-b"});
    EXPECT_EQ(account->fetchedListenedLegacyIDs, std::vector<std::int64_t>{7});
}

TEST(UserAccountService, AUnionAndARemovalPendingForOneListAreBothWritten) {
    auto phone = Phone::make("union-removal-phone");
    phone.device.signUp("union@example.com", "secret-union-1");
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) {
        phone.service->markListened({"m-kept", "m-old"}, std::move(done));
    }));
    auto change = *phone.fetch();
    change.waitingToBeUnionisedListenedIds = std::vector<std::string>{"m-new", "m-both"};
    change.waitingToBeRemovedListenedIds = std::vector<std::string>{"m-both", "m-old"};
    change.waitingToBeUnionisedFavouriteIds = std::vector<std::string>{"f-new"};
    change.waitingToBeRemovedFavouriteIds = std::vector<std::string>{"f-gone"};
    ASSERT_FALSE(phone.write(change));
    const auto account = phone.fetch();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->fetchedListenedLongIDs, (std::vector<std::string>{"m-kept", "m-new"}));
    EXPECT_EQ(account->fetchedFavouriteLongIDs, std::vector<std::string>{"f-new"});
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
    auto service = UserAccountService::make(
        {phone.device.auth, phone.device.db, nullptr, settings, std::nullopt, {}, {}});
    settings->set(foundation::PropertyList(std::int64_t{0}), zova::UserSettingsKey::sessionsCount);
    settings->set(foundation::PropertyList(std::int64_t{30}), zova::UserSettingsKey::secondsOfListening);
    {
        // Refused by the store (no user): the counters stay for the next attempt.
        auto signedOut =
            UserAccountService::make({nullptr, phone.device.db, nullptr, settings, std::nullopt, {}, {}});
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

// --- the app killed while it writes the account ------------------------------------------

namespace {

constexpr int kQueuedChanges = 1500;

// Starts this test program again as the app (the child test below) with its own data root.
pid_t spawnApp(const std::string& mode, const std::filesystem::path& home) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    std::filesystem::create_directories(home);
    variables["ZOVA_ACCOUNT_CHILD_HOME"] = home.string();
    variables["ZOVA_CLOUD_BACKEND"] = cloudtest::sharedBackend().string();
    variables["ZOVA_ACCOUNT_CHILD"] = mode;
    variables.erase("ZOVA_CLOUD_OFFLINE");
    std::vector<std::string> texts;
    for (const auto& [key, value] : variables) texts.push_back(key + "=" + value);
    std::vector<char*> environment;
    for (auto& text : texts) environment.push_back(text.data());
    environment.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AccountChildProcess.RunsAsTheApp";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return -1;
    return pid;
}

int awaitApp(pid_t pid) {
    int status = 0;
    bool ended = false;
    cloudtest::runUntil([&] { return (ended = ::waitpid(pid, &status, WNOHANG) == pid); },
                        std::chrono::seconds(90));
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<cloud::DocumentData> serverDocument(cloud::backend::DocumentServer& server,
                                                  const std::string& path) {
    auto document = server.get(cloud::backend::Caller::backend(), path);
    if (!document || !*document) return std::nullopt;
    return (*document)->data;
}

}  // namespace

// The app: only the kill test runs it (with ZOVA_ACCOUNT_CHILD set).
TEST(AccountChildProcess, RunsAsTheApp) {
    const char* mode = std::getenv("ZOVA_ACCOUNT_CHILD");
    if (mode == nullptr) GTEST_SKIP() << "run by the kill test only";
    ::setenv("ZOVA_HOME", std::getenv("ZOVA_ACCOUNT_CHILD_HOME"), 1);
    auto auth = cloud::Auth::auth();
    auto db = cloud::Firestore::firestore();
    auto service = UserAccountService::make({auth, db, nullptr, nullptr, std::nullopt, {}, {}});
    if (std::string(mode) == "write-offline") {
        auto signedIn = cloudtest::wait<SignInAnswer>(
            [&](auto done) { auth->signIn("kill@example.com", "secret-kill-1", std::move(done)); });
        ASSERT_TRUE(signedIn);
        ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
        for (int i = 1; i <= kQueuedChanges; ++i) {
            auto change = service->freshAccount();
            change.waitingToBeIncrementedListenedSeconds = 1;
            change.waitingToBeUnionisedListenedIds = std::vector<std::string>{"w" + std::to_string(i)};
            service->writeChanges(change);
        }
        // A read after them on the store's queue: every change is in the durable queue now.
        ASSERT_TRUE(cloudtest::wait<std::optional<UserAccount>>(
            [&](auto done) { service->fetchAccount(FirestoreSource::cache, std::move(done)); }));
        ::_exit(0);  // the app ends without a goodbye
    }
    ASSERT_TRUE(auth->currentUser());
    ASSERT_FALSE(cloudtest::wait<Failure>([&](auto done) { db->waitForPendingWrites(std::move(done)); },
                                          std::chrono::seconds(80)));
}

TEST(UserAccountServiceKill, AKilledAppLosesAndRepeatsNothingOfTheAccount) {
    auto owner = Phone::make("kill-owner");
    const auto uid = owner.device.signUp("kill@example.com", "secret-kill-1")->uid();
    const auto home = foundation::FileManager::dataRoot() / "kill-app";
    ASSERT_EQ(awaitApp(spawnApp("write-offline", home)), 0);

    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    ASSERT_TRUE(database);
    cloud::backend::DocumentServer server(*database);
    const auto path = "users/" + uid;
    EXPECT_FALSE(serverDocument(server, path));

    // The next starts send the queue; each is killed while it does, a little further on.
    auto sent = [&] {
        auto document = serverDocument(server, path);
        return document && document->contains("secondsListened")
                   ? *document->at("secondsListened").integerValue()
                   : std::int64_t{0};
    };
    for (int round = 0; round < 12 && sent() < kQueuedChanges; ++round) {
        const auto before = sent();
        const auto sending = spawnApp("resume", home);
        ASSERT_GT(sending, 0);
        cloudtest::runUntil([&] { return sent() > before; }, std::chrono::seconds(60));
        ::kill(sending, SIGKILL);
        ::waitpid(sending, nullptr, 0);
    }
    ASSERT_EQ(awaitApp(spawnApp("resume", home)), 0);
    const auto document = serverDocument(server, path);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->at("secondsListened"), cloud::Value(kQueuedChanges));
    ASSERT_TRUE(document->at("listenedIds").arrayValue());
    EXPECT_EQ(document->at("listenedIds").arrayValue()->size(), static_cast<std::size_t>(kQueuedChanges));
}
