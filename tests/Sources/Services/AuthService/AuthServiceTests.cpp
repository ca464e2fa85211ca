// The authentication service over the embedded back end: the start-up hand-over of custom
// tokens, anonymous start, e-mail sign-up and sign-in (an anonymous user is linked and keeps its
// data, or moves it into the account it signs in to), the failure report, sign-out and deletion.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/DataMigrationService/DataMigrationService.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/Functions.hpp"
#include "cloud/User.hpp"
#include "testsupport/ProcessSetUp.hpp"

using zova::AuthService;
using zova::AuthType;
using Kind = zova::AuthError::Kind;
using SignIn = std::expected<cloud::AuthDataResult, foundation::Error>;

namespace {

const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make(); });
});

struct Recorder : zova::IAuthServiceDelegate {
    std::vector<AuthType> signIns;
    std::vector<zova::AuthError> errors;
    int signOuts = 0;
    std::vector<zova::AccountChange> finished;
    bool handles = false;

    void didSignIn(const cloud::AuthDataResult&) override {}
    bool didFailSignIn(const foundation::Error&) override { return false; }
    void didSignInWithType(const cloud::AuthDataResult&, AuthType type) override { signIns.push_back(type); }
    bool shouldHandle(const zova::AuthError& error, const std::optional<zova::AccountChange>&) override {
        errors.push_back(error);
        return handles;
    }
    void didSignOut() override { ++signOuts; }
    void didFinish(const zova::AccountChange& change) override { finished.push_back(change); }
};

struct Session {
    cloudtest::Device device;
    std::shared_ptr<Recorder> delegate = std::make_shared<Recorder>();
    std::vector<std::string> shown;
    std::vector<std::map<std::string, std::string>> failures;
    std::vector<std::string> posted;
    std::shared_ptr<foundation::NotificationCenter> centre = foundation::NotificationCenter::make();
    foundation::NotificationObserver observer;
    std::shared_ptr<AuthService> service;

    explicit Session(const std::string& name) : device(cloudtest::Device::make(name)) {
        observer =
            centre->addObserver("", [this](const foundation::Notification& n) { posted.push_back(n.name); });
        auto migration = std::make_shared<zova::DataMigrationService>(
            device.auth, cloud::Functions::functions(device.app));
        service =
            AuthService::make({device.auth,
                               migration,
                               centre,
                               nullptr,
                               [this](const std::string& message) { shown.push_back(message); },
                               [this](const std::string& event, const std::map<std::string, std::string>& p) {
                                   if (event == "signup_auth_failed") failures.push_back(p);
                               },
                               {}});
        service->setDelegate(delegate);
    }
    void startAnonymously() {
        auto result =
            cloudtest::wait<SignIn>([&](auto done) { device.auth->signInAnonymously(std::move(done)); });
        service->handleAnonymousSignInAtStart(std::move(result));
        ASSERT_TRUE(cloudtest::runUntil([&] { return !delegate->signIns.empty(); }));
    }
    bool until(const std::function<bool()>& done) {
        return cloudtest::runUntil(done, std::chrono::seconds(20));
    }
};

}  // namespace

TEST(AuthServiceStart, ACustomTokenReachesTheWaiterOnceAndTheTimeoutOtherwise) {
    struct Case {
        const char* name;
        int deliverAfterMs;  // negative: before the wait starts; 0: never
        bool expectToken;
    };
    for (const auto& c :
         {Case{"during the wait", 100, true}, Case{"never", 0, false}, Case{"before", -1, true}}) {
        SCOPED_TRACE(c.name);
        Session session("token-device");
        int calls = 0;
        std::optional<zova::AuthCustomToken> got;
        if (c.deliverAfterMs < 0)
            session.service->deliverCustomToken("tok", zova::MetricsDeeplinkHost::appsFlyer);
        session.service->waitForCustomToken(std::chrono::milliseconds(400),
                                            [&](std::optional<zova::AuthCustomToken> t) {
                                                ++calls;
                                                got = std::move(t);
                                            });
        if (c.deliverAfterMs > 0) {
            foundation::DispatchQueue::main()->asyncAfter(std::chrono::milliseconds(c.deliverAfterMs), [&] {
                session.service->deliverCustomToken("tok", zova::MetricsDeeplinkHost::appsFlyer);
            });
        }
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(700));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got.has_value(), c.expectToken);
        if (got) {
            EXPECT_EQ(got->tracker, zova::MetricsDeeplinkHost::appsFlyer);
        }
    }
}

TEST(AuthServiceSignIn, SigningUpWhileAnonymousLinksAndKeepsTheUsersData) {
    Session session("link-device");
    session.startAnonymously();
    EXPECT_EQ(session.delegate->signIns, std::vector<AuthType>{AuthType::anonymous});
    const auto anonymousUid = session.device.auth->currentUser()->uid();
    ASSERT_FALSE(
        session.device.set("users/" + anonymousUid + "/listenedActivity/1", {{"secondsListened", 60}}));

    session.service->signUp("link@example.com", "secret-link-1");
    ASSERT_TRUE(session.until([&] { return session.delegate->signIns.size() == 2; }));
    EXPECT_EQ(session.delegate->signIns.back(), AuthType::emailSignUp);
    const auto user = session.device.auth->currentUser();
    EXPECT_EQ(user->uid(), anonymousUid);
    EXPECT_FALSE(user->isAnonymous());
    EXPECT_EQ(user->email(), "link@example.com");
    auto kept =
        session.device.get("users/" + anonymousUid + "/listenedActivity/1", cloud::FirestoreSource::server);
    ASSERT_TRUE(kept && kept->exists());
    EXPECT_NE(std::ranges::find(session.posted, AuthService::kUserRecordDidUpdate), session.posted.end());
    EXPECT_NE(std::ranges::find(session.posted, AuthService::kAuthStateDidUpdate), session.posted.end());
}

TEST(AuthServiceSignIn, SigningInToAnExistingAccountWhileAnonymousBringsTheAnonymousData) {
    std::string accountUid;
    {
        Session owner("owner-device");
        accountUid = owner.device.signUp("mine@example.com", "secret-mine-1")->uid();
    }
    Session session("second-device");
    session.startAnonymously();
    const auto anonymousUid = session.device.auth->currentUser()->uid();
    ASSERT_FALSE(
        session.device.set("users/" + anonymousUid + "/listenedActivity/7", {{"secondsListened", 70}}));

    session.service->signIn("mine@example.com", "secret-mine-1");
    ASSERT_TRUE(session.until([&] { return session.delegate->signIns.size() == 2; }));
    EXPECT_EQ(session.delegate->signIns.back(), AuthType::emailLogIn);
    EXPECT_EQ(session.device.auth->currentUser()->uid(), accountUid);
    auto moved =
        session.device.get("users/" + accountUid + "/listenedActivity/7", cloud::FirestoreSource::server);
    ASSERT_TRUE(moved && moved->exists());
    EXPECT_TRUE(session.shown.empty());
}

TEST(AuthServiceSignIn, FailuresGoToTheDelegateFirstThenToTheOverlayAndAnalytics) {
    {
        Session owner("pw-owner");
        owner.device.signUp("pw@example.com", "secret-pw-1");
    }
    for (const bool handled : {false, true}) {
        SCOPED_TRACE(handled);
        Session session(handled ? "pw-handled" : "pw-shown");
        session.delegate->handles = handled;
        session.service->signIn("pw@example.com", "not-the-password");
        ASSERT_TRUE(session.until([&] { return !session.delegate->errors.empty(); }));
        EXPECT_EQ(session.delegate->errors.front().kind, Kind::wrongPassword);
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(session.shown.size(), handled ? 0u : 1u);
        EXPECT_EQ(session.failures.size(), handled ? 0u : 1u);
        if (!handled) {
            EXPECT_EQ(session.failures.front().at("error"),
                      session.delegate->errors.front().localizedMessage());
            // Nothing the user typed is reported.
            EXPECT_EQ(session.shown.front().find("not-the-password"), std::string::npos);
        }
    }
    Session unknown("nobody-device");
    unknown.service->signIn("nobody@example.com", "secret-no-1");
    ASSERT_TRUE(unknown.until([&] { return !unknown.shown.empty(); }));
    EXPECT_EQ(unknown.shown.front(), zova::localized("auth_email_error_email_is_not_registered"));
}

TEST(AuthServiceAccount, SignOutAndDeletionTellTheDelegate) {
    Session session("leaving-device");
    session.device.signUp("bye@example.com", "secret-bye-1");
    const zova::AccountChange deletion{
        zova::AccountChange::Kind::deleteAccount, std::string("secret-bye-1"), {}};
    session.service->change(deletion);
    ASSERT_TRUE(session.until([&] { return !session.delegate->finished.empty(); }));
    EXPECT_EQ(session.delegate->finished.front(), deletion);
    EXPECT_FALSE(session.device.auth->currentUser());

    // With nobody signed in a change reports the missing user; sign-out still succeeds.
    session.service->change(deletion);
    ASSERT_TRUE(session.until([&] { return !session.shown.empty(); }));
    EXPECT_EQ(session.shown.front(), zova::localized("errors_errorUserInfoNotFound"));
    session.service->signOut();
    ASSERT_TRUE(session.until([&] { return session.delegate->signOuts == 1; }));
}
