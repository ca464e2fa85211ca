// The account updater over the embedded back end: sign-in changes refresh the account (and not
// while signed out), user-record changes reach the delegates without waiting for the back end,
// favourites of anonymous users stay local, sessions fetch the account after their write (and
// count once, however often the account is read again), and delegates are held weakly and once.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/ListenedActivityService/CloudListenedActivityStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Functions.hpp"
#include "cloud/User.hpp"

using zova::UserAccountUpdater;

namespace {

struct Heard : zova::UserAccountUpdaterDelegate {
    int accounts = 0, favourites = 0, listened = 0, dataLoads = 0;
    std::optional<foundation::Error> dataError;
    void accountDidUpdate() override { ++accounts; }
    void favouritesDidUpdate() override { ++favourites; }
    void listenedContentDidUpdate() override { ++listened; }
    void appDataSourceDidUpdate(const std::optional<foundation::Error>& error) override {
        ++dataLoads;
        dataError = error;
    }
};

struct Fixture {
    cloudtest::Device device;
    std::shared_ptr<zova::UserSettings> settings = std::make_shared<zova::UserSettings>();
    std::shared_ptr<foundation::NotificationCenter> centre = foundation::NotificationCenter::make();
    std::shared_ptr<zova::UserAccountService> service;
    std::shared_ptr<UserAccountUpdater> updater;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::vector<std::string> takenOver;
    std::vector<std::string> localFavourites;
    int reloads = 0;
    int recentReads = 0;
    bool loaded = true;

    explicit Fixture(const std::string& name) : device(cloudtest::Device::make(name)) {
        service =
            zova::UserAccountService::make({device.auth, device.db, nullptr, settings, std::nullopt, {}, {}});
        updater = UserAccountUpdater::make({
            service,
            settings,
            cloud::Functions::functions(device.app),
            centre,
            [this] { return loaded; },
            [this] { ++reloads; },
            [this](const zova::UserAccount& account) { takenOver.push_back(account.authUID); },
            [this](const std::optional<std::string>& id, std::optional<std::int64_t>, bool) {
                localFavourites.push_back(id.value_or(""));
            },
            {},
            [this] { ++recentReads; },
        });
        updater->addDelegate(heard);
    }
    void settle() {
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(300));
    }
};

}  // namespace

TEST(UserAccountUpdater, ASignInChangeRefreshesTheAccountButNotWhileSignedOut) {
    Fixture app("updater-auth");
    if (app.device.auth->currentUser()) (void)app.device.auth->signOut();
    app.settings->set(foundation::PropertyList(std::int64_t{5}),
                      zova::UserSettingsKey::temporarySessionsCount);
    app.centre->post("authStateDidUpdate");
    app.settle();
    EXPECT_EQ(app.settings->temporarySessionsCount(), 0);
    EXPECT_FALSE(app.service->accountStore()->isLoggedIn());
    EXPECT_TRUE(app.takenOver.empty());
    EXPECT_EQ(app.heard->accounts, 0);
    EXPECT_EQ(app.recentReads, 0);

    app.device.signUp("updater@example.com", "secret-updater-1");
    app.centre->post("authStateDidUpdate");
    ASSERT_TRUE(cloudtest::runUntil([&] { return app.heard->accounts > 0; }));
    EXPECT_TRUE(app.service->accountStore()->isLoggedIn());
    EXPECT_EQ(app.takenOver, std::vector{app.device.auth->currentUser()->uid()});
    EXPECT_EQ(app.reloads, 1);
    EXPECT_EQ(app.recentReads, 1) << "the listening made on another device is read for Continue listening";
}

TEST(UserAccountUpdater, UserRecordAndDataLoadNoticesReachTheDelegates) {
    Fixture app("updater-record");
    app.device.signUp("record@example.com", "secret-record-1");
    // Told at the next turn of the main queue, without waiting for the back end's function.
    app.centre->post("userRecordDidUpdate");
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(1));
    EXPECT_EQ(app.heard->accounts, 1);

    foundation::Notification::UserInfo info;
    info.emplace("error", foundation::Error{"test", 3, "no catalogue", {}});
    app.centre->post("appDataSourceDidUpdate", nullptr, std::move(info));
    app.centre->post("appDataSourceDidUpdate");
    app.settle();
    EXPECT_EQ(app.heard->dataLoads, 2);
    EXPECT_FALSE(app.heard->dataError);  // the second load had none
}

TEST(UserAccountUpdater, FavouritesOfAnonymousUsersOrWithoutAnIdWriteNothingButAreTold) {
    Fixture app("updater-favourites");
    auto anonymous = cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { app.device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    app.updater->updateFavourite(std::string("fav-1"), std::nullopt, true);
    app.settle();
    EXPECT_EQ(app.heard->favourites, 1);
    EXPECT_TRUE(app.localFavourites.empty());

    app.device.signUp("favourites@example.com", "secret-favourites-1");
    app.updater->updateFavourite(std::nullopt, 42, true);
    app.updater->updateFavourite(std::string("fav-2"), std::nullopt, true);
    app.settle();
    EXPECT_EQ(app.heard->favourites, 3);
    EXPECT_EQ(app.localFavourites, std::vector<std::string>{"fav-2"});
    auto document =
        app.device.get("users/" + app.device.auth->currentUser()->uid(), cloud::FirestoreSource::server);
    ASSERT_TRUE(document && document->data());
    EXPECT_EQ(document->data()->at("favouriteIds").arrayValue()->size(), 1u);
}

TEST(UserAccountUpdater, ASessionFetchesTheAccountAfterItsWrite) {
    Fixture app("updater-session");
    app.updater->updateSession(std::nullopt, zova::ListenedStreakService::StreakResult::ignore(), true);
    app.settle();
    EXPECT_EQ(app.heard->listened, 1);

    app.device.signUp("session@example.com", "secret-session-1");
    zova::ListenedActivityModel record;
    record.meditationId = "m-1";
    record.date = foundation::Date{1'767'225'600};
    record.completed = true;
    record.addNonInterruptibleSession({foundation::Date{1'767'225'000}, foundation::Date{1'767'225'600}});
    app.updater->updateSession(record, zova::ListenedStreakService::StreakResult::increment(), true);
    ASSERT_TRUE(cloudtest::runUntil([&] { return !app.takenOver.empty(); }));
    const auto account = app.service->accountStore()->fetchedUserAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->fetchedSessionsCount, 1);
    EXPECT_EQ(account->fetchedListenedSeconds, 600);
}

TEST(UserAccountUpdater, DelegatesAreHeldWeaklyAndOnce) {
    Fixture app("updater-delegates");
    app.updater->addDelegate(app.heard);
    auto passing = std::make_shared<Heard>();
    app.updater->addDelegate(passing);
    std::weak_ptr<Heard> gone = passing;
    passing.reset();
    EXPECT_TRUE(gone.expired());
    app.updater->notifyAccountDidUpdate();
    EXPECT_EQ(app.heard->accounts, 1);
}

namespace {

enum class Who { member, anonymous, nobody };

struct ListeningCase {
    const char* name;
    Who who;
    zova::MeditationKind kind;
    bool offline;  // the listening ends with the server away; it comes back before the last read
    std::int64_t sessions;
    std::int64_t seconds;
};

// The app's path for one finished listening: the device counts it, the record goes to the cloud
// store and the account change through the updater; the storage keeps what the account said.
struct Listening : Fixture {
    std::shared_ptr<zova::ListenedActivityService> activity;
    std::optional<zova::UserAccount> stored;  // the meditation storage's copy of the account

    explicit Listening(const ListeningCase& c) : Fixture(std::string("updater-count-") + c.name) {
        activity =
            std::make_shared<zova::ListenedActivityService>(zova::ListenedActivityService::Dependencies{
                settings, std::make_shared<zova::CloudListenedActivityStore>(device.db, device.auth), nullptr,
                nullptr,
                [this](const std::optional<zova::ListenedActivityModel>& record,
                       zova::ListenedStreakService::StreakResult streak,
                       bool counted) { updater->updateSession(record, streak, counted); }});
        settings->resetTemporaryListening();
        if (device.auth->currentUser()) (void)device.auth->signOut();
        if (c.who == Who::member) device.signUp(std::string(c.name) + "@example.com", "secret-count-1");
        if (c.who == Who::anonymous) {
            (void)cloudtest::wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
                [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
        }
        if (c.who != Who::nobody) reread();
    }
    void listen(zova::MeditationKind kind) {
        zova::ListenedActivityModel record;
        record.meditationId = "m-count";
        record.date = foundation::Date::now();
        record.completed = true;
        record.addNonInterruptibleSession({record.date - 300.0, record.date});
        // The player counts the seconds on the device as they are heard.
        settings->set(foundation::PropertyList(settings->temporarySecondsOfListening() + 300),
                      zova::UserSettingsKey::temporarySecondsOfListening);
        activity->listenedActivityModel() = record;
        zova::PlayerItem item;
        item.itemLongId = "m-count";
        item.kind = kind;
        const auto before = takenOver.size();
        activity->commitListenedActivity(item);
        if (device.auth->currentUser()) {
            ASSERT_TRUE(cloudtest::runUntil([&] { return takenOver.size() > before; }));
            stored = service->accountStore()->fetchedUserAccount();
        } else {
            settle();
        }
    }
    // A later read of the account replaces the storage's values, as a pull to refresh does.
    void reread() {
        stored = cloudtest::wait<std::optional<zova::UserAccount>>([&](auto done) {
            service->fetchAccount(cloud::FirestoreSource::defaultSource, std::move(done));
        });
    }
    std::int64_t sessions() const {
        return (stored ? stored->fetchedSessionsCount : 0) + settings->temporarySessionsCount();
    }
    std::int64_t seconds() const {
        return (stored ? stored->fetchedListenedSeconds : 0) + settings->temporarySecondsOfListening();
    }
};

}  // namespace

// However often the account is read again, a listening counts once: the device's counters hold
// only what the account does not have yet.
TEST(UserAccountUpdater, AFinishedListeningCountsOnceAcrossAccountReads) {
    const ListeningCase cases[] = {
        {"online", Who::member, zova::MeditationKind::sleepStory(), false, 1, 300},
        {"anonymous", Who::anonymous, zova::MeditationKind::sleepStory(), false, 1, 300},
        {"offline", Who::member, zova::MeditationKind::sleepStory(), true, 1, 300},
        {"music", Who::member, zova::MeditationKind::music(), false, 0, 300},
        {"signedout", Who::nobody, zova::MeditationKind::sleepStory(), false, 1, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listening app(c);
        {
            std::optional<cloudtest::ServerOffline> away;
            if (c.offline) away.emplace();
            app.listen(c.kind);
            EXPECT_EQ(app.sessions(), c.sessions) << "right after the listening";
            EXPECT_EQ(app.seconds(), c.seconds);
            if (c.who != Who::nobody) app.reread();
            EXPECT_EQ(app.sessions(), c.sessions) << "read again before the server has it";
            EXPECT_EQ(app.seconds(), c.seconds);
        }
        if (c.offline) {
            const auto sent = cloudtest::wait<std::optional<foundation::Error>>(
                [&](auto done) { app.device.db->waitForPendingWrites(std::move(done)); });
            EXPECT_FALSE(sent);
        }
        if (c.who != Who::nobody) app.reread();
        EXPECT_EQ(app.sessions(), c.sessions) << "read again once the server has it";
        EXPECT_EQ(app.seconds(), c.seconds);
    }
}
