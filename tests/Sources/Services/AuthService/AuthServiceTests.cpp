// The authentication service over the embedded back end: the start-up hand-over of custom
// tokens, anonymous start, e-mail sign-up and sign-in (an anonymous user is linked and keeps its
// data, or moves it into the account it signs in to), the failure report, sign-out,
// name, e-mail and password changes and deletion.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/AuthService/AppleAuthService.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/AuthService/Nonce.hpp"
#include "Services/DataMigrationService/DataMigrationService.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/App.hpp"
#include "cloud/Functions.hpp"
#include "cloud/SharedWebCredentials.hpp"
#include "cloud/User.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/Clock.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "tracking/ATTrackingManager.hpp"
#include "ui/UIViewController.hpp"
#include "vendors/ASAuthorization.hpp"
#include "vendors/DevelopmentSignIn.hpp"

using zova::AuthService;
using zova::AuthType;
using Kind = zova::AuthError::Kind;
using SignIn = std::expected<cloud::AuthDataResult, foundation::Error>;

namespace {

const testsupport::ProcessSetUp answers([] {
    // The development sign-in providers sign their tokens with the default app's back end: the
    // same one the test devices use.
    cloud::App::configure(cloud::AppOptions{"", cloudtest::sharedBackend(), std::nullopt});
    // Every Session resolves this one shared log service, which is why the keyring test can read
    // in one place what several services wrote.
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

// Keeps what the service tells its delegate, in order, so that tests can wait for a list to grow
// and then compare it.
struct Recorder : zova::IAuthServiceDelegate {
    std::vector<AuthType> signIns;
    std::vector<zova::AuthError> errors;
    int signOuts = 0;
    std::vector<zova::AccountChange> finished;
    // The reply given by shouldHandle. False lets the service go on to its own overlay and
    // analytics; true means the delegate has dealt with the error.
    bool handles = false;

    void didSignIn(const cloud::AuthDataResult&) override {}
    bool didFailSignIn(const foundation::Error&) override { return false; }
    void didSignInWithType(const cloud::AuthDataResult&, AuthType type) override { signIns.push_back(type); }
    bool shouldHandle(const zova::AuthError& error, const std::optional<zova::AccountChange>&) override {
        // Recorded before the reply, so a handled error can be seen by the test as well.
        errors.push_back(error);
        return handles;
    }
    void didSignOut() override { ++signOuts; }
    void didFinish(const zova::AccountChange& change) override { finished.push_back(change); }
};

// The keyring's shared web credentials: what was saved and removed, answered on the main queue
// with `failure` (none: done).
struct FakeWebCredentials final : cloud::ISharedWebCredentials {
    struct Call {
        std::string action;  // "save" or "remove"
        std::string domain;
        std::string account;
        std::string password;
        // Compares all four fields, which lets a test check the complete list of calls, order and
        // passwords included, in one expectation.
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;
    std::optional<foundation::Error> failure;

    void save(const std::string& domain, const std::string& account, const std::string& password,
              Completion completion) override {
        calls.push_back({"save", domain, account, password});
        answer(std::move(completion));
    }
    void remove(const std::string& domain, const std::string& account, Completion completion) override {
        // A removal carries no password; the field stays empty so that both actions fit the same
        // record.
        calls.push_back({"remove", domain, account, ""});
        answer(std::move(completion));
    }
    // Completes later on the main queue, not inside the call, so the service must cope with an
    // answer that comes after save or remove has returned. The failure is copied now; changing the
    // field afterwards does not alter an answer already queued.
    void answer(Completion completion) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), failure = failure] { completion(failure); });
    }
};
using Credential = FakeWebCredentials::Call;
constexpr const char* kWebDomain = "example.org";

// One device with its own service, delegate, keyring and settings, all on the shared back end. Two
// sessions with different names act as two devices that can meet in the same account. The closures
// given to the service write into the fields here, and the tests read the outcome from them.
struct Session {
    cloudtest::Device device;
    std::shared_ptr<FakeWebCredentials> keyring = std::make_shared<FakeWebCredentials>();
    std::shared_ptr<Recorder> delegate = std::make_shared<Recorder>();
    std::vector<std::string> shown;
    std::vector<std::map<std::string, std::string>> failures;
    std::vector<std::string> posted;
    std::vector<zova::MetricsDeeplinkHost> signUpsLogged;
    bool loaderVisible = false;  // the window loader, shown while an operation runs
    int loaderShown = 0;
    std::shared_ptr<zova::UserSettings> settings = std::make_shared<zova::UserSettings>();
    std::shared_ptr<foundation::NotificationCenter> centre = foundation::NotificationCenter::make();
    foundation::NotificationObserver observer;
    // Declared last and therefore released first, while the fields that the service's closures
    // refer to still exist.
    std::shared_ptr<AuthService> service;

    explicit Session(const std::string& name) : device(cloudtest::Device::make(name)) {
        // Registered before the service is made, so that posts from its set-up would be recorded
        // too.
        observer =
            centre->addObserver("", [this](const foundation::Notification& n) { posted.push_back(n.name); });
        // The migration works on the same signed-in user as the service, because both are given
        // this device's auth object.
        auto migration = std::make_shared<zova::DataMigrationService>(
            device.auth, cloud::Functions::functions(device.app));
        service =
            AuthService::make({device.auth,
                               migration,
                               centre,
                               settings,
                               [this](const std::string& message) { shown.push_back(message); },
                               [this](const std::string& event, const std::map<std::string, std::string>& p) {
                                   // Keeps the parameters of this one event and drops the others.
                                   // Despite its name it is also the event for a failed sign-in,
                                   // as the wrong-password test shows.
                                   if (event == "signup_auth_failed") failures.push_back(p);
                               },
                               {},
                               cloud::Functions::functions(device.app),
                               [this](zova::MetricsDeeplinkHost tracker, foundation::Date) {
                                   signUpsLogged.push_back(tracker);
                               },
                               [] { return std::make_shared<ui::UIViewController>(); },
                               [this] {
                                   // Two fields are needed: loaderVisible tells the present state,
                                   // while loaderShown still proves afterwards that the loader had
                                   // been up.
                                   loaderVisible = true;
                                   ++loaderShown;
                               },
                               [this] { loaderVisible = false; },
                               keyring,
                               kWebDomain,
                               zova::Locator::shared().resolve<zova::IDebugLogsService>()});
        service->setDelegate(delegate);
    }
    // Plays the anonymous launch: the sign-in happens on the auth object and its result is handed
    // to the service, which reports it. The delegate's list of sign-ins must be empty beforehand,
    // or the wait ends at once without proving anything.
    void startAnonymously() {
        auto result =
            cloudtest::wait<SignIn>([&](auto done) { device.auth->signInAnonymously(std::move(done)); });
        service->handleAnonymousSignInAtStart(std::move(result));
        ASSERT_TRUE(cloudtest::runUntil([&] { return !delegate->signIns.empty(); }));
    }
    // Runs the main loop until the condition holds, for at most 20 seconds, and returns whether it
    // did. Callers assert the result, so a lost answer fails the test instead of hanging it.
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
    // The token comes 100 ms into a 400 ms wait, not at all, or before anyone waits. The last case
    // requires the service to keep an early token for the waiter.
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
        // The condition is never true, so the loop runs for the full 700 ms, past the 400 ms
        // limit. A timeout that still fired after the token had been delivered would raise the
        // count to 2.
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(700));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got.has_value(), c.expectToken);
        if (got) {
            EXPECT_EQ(got->tracker, zova::MetricsDeeplinkHost::appsFlyer);
        }
    }
}

TEST(AuthServiceStart, ACustomTokenSignInCompletesTheProfileBeforeItIsReported) {
    Session session("token-sign-in-device");
    // Cleared first, so that the true value checked below can come from this sign-in alone.
    session.settings->signedInByCustomTokenRecently.setWrappedValue(false);
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    ASSERT_TRUE(database);
    // The token is signed over the same database that the device signs in to; that is why the back
    // end accepts it.
    const auto token = cloud::backend::AuthServer(*database, "token-tests").createCustomToken("token-user-1");
    ASSERT_TRUE(token);
    auto result = cloudtest::wait<SignIn>(
        [&](auto done) { session.device.auth->signInWithCustomToken(*token, std::move(done)); });
    ASSERT_TRUE(result) << result.error().localizedDescription;
    // The name the link's profile carries becomes the display name before anyone hears of it.
    result->additionalUserInfo = cloud::AdditionalUserInfo{"custom", false, {{"name", "Ada"}}};
    std::optional<std::string> nameWhenReported;
    // Reads the display name at the very moment of the report. Reading it after the wait could not
    // show whether the name was set before or after the delegate heard of the sign-in.
    struct NameAtSignIn : Recorder {
        std::optional<std::string>* seen = nullptr;
        std::shared_ptr<cloud::Auth> auth;
        void didSignInWithType(const cloud::AuthDataResult& r, AuthType type) override {
            *seen = auth->currentUser()->displayName();
            // The base still records the sign-in, and the wait below depends on that list.
            Recorder::didSignInWithType(r, type);
        }
    };
    auto delegate = std::make_shared<NameAtSignIn>();
    delegate->seen = &nameWhenReported;
    delegate->auth = session.device.auth;
    session.service->setDelegate(delegate);
    int completions = 0;
    // The handler takes over the finished result of the sign-in, sets the profile name and then
    // reports; the completion has to run once and without an error.
    session.service->handleCustomTokenSignIn(std::move(*result), zova::MetricsDeeplinkHost::appsFlyer,
                                             [&](std::optional<foundation::Error> error) {
                                                 ++completions;
                                                 EXPECT_FALSE(error);
                                             });
    ASSERT_TRUE(session.until([&] { return !delegate->signIns.empty(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(nameWhenReported, "Ada");
    // A custom-token user has no sign-in method of their own yet and is reported under the
    // anonymous type.
    EXPECT_EQ(delegate->signIns, std::vector{AuthType::anonymous});
    EXPECT_TRUE(session.settings->signedInByCustomTokenRecently.wrappedValue());
    EXPECT_EQ(session.signUpsLogged, std::vector{zova::MetricsDeeplinkHost::appsFlyer});

    // A token the back end refuses: reported, and the completion has the error (the launch then
    // starts anonymously).
    auto refused = cloudtest::wait<SignIn>(
        [&](auto done) { session.device.auth->signInWithCustomToken("not-a-token", std::move(done)); });
    ASSERT_FALSE(refused);
    std::optional<foundation::Error> failure;
    session.service->handleCustomTokenSignIn(
        std::move(refused), zova::MetricsDeeplinkHost::linkTracker,
        [&](std::optional<foundation::Error> error) { failure = error; });
    // Checked without running the loop in between: for a refused token the completion runs before
    // the handler returns.
    EXPECT_TRUE(failure);
    // Still the one entry from the successful sign-in: a refusal adds a failure event but logs no
    // sign-up.
    EXPECT_EQ(session.signUpsLogged.size(), 1u);
    EXPECT_EQ(session.failures.size(), 1u);
}

TEST(AuthServiceSignIn, SigningUpWhileAnonymousLinksKeepsTheUsersDataAndTakesTheTypedName) {
    Session session("link-device");
    session.startAnonymously();
    EXPECT_EQ(session.delegate->signIns, std::vector<AuthType>{AuthType::anonymous});
    // Noted before the sign-up, because linking must keep this very identifier; the data written
    // next is stored under it.
    const auto anonymousUid = session.device.auth->currentUser()->uid();
    // The call returns an error if there was one, so a false value means that the record was
    // written.
    ASSERT_FALSE(
        session.device.set("users/" + anonymousUid + "/listenedActivity/1", {{"secondsListened", 60}}));

    session.service->signUp("link@example.com", "secret-link-1", "Ann Lee");
    // The anonymous start already put one entry in the list, so the sign-up is the second.
    ASSERT_TRUE(session.until([&] { return session.delegate->signIns.size() == 2; }));
    EXPECT_EQ(session.delegate->signIns.back(), AuthType::emailSignUp);
    const auto user = session.device.auth->currentUser();
    EXPECT_EQ(user->uid(), anonymousUid);
    EXPECT_FALSE(user->isAnonymous());
    EXPECT_EQ(user->email(), "link@example.com");
    EXPECT_EQ(user->displayName(), "Ann Lee") << "the name is the account's before the sign-up is told";
    // Read from the server, because a copy in the device's own cache would prove nothing about
    // what was kept.
    auto kept =
        session.device.get("users/" + anonymousUid + "/listenedActivity/1", cloud::FirestoreSource::server);
    ASSERT_TRUE(kept && kept->exists());
    EXPECT_NE(std::ranges::find(session.posted, AuthService::kUserRecordDidUpdate), session.posted.end());
    EXPECT_NE(std::ranges::find(session.posted, AuthService::kAuthStateDidUpdate), session.posted.end());
}

TEST(AuthServiceSignIn, SigningInToAnExistingAccountWhileAnonymousBringsTheAnonymousData) {
    std::string accountUid;
    {
        // The account is created on another device, which is gone before the second one starts, so
        // the two share nothing but the back end.
        Session owner("owner-device");
        accountUid = owner.device.signUp("mine@example.com", "secret-mine-1")->uid();
    }
    Session session("second-device");
    session.startAnonymously();
    // Signing in replaces the current user, so the anonymous identifier has to be fetched while
    // that user is still signed in.
    const auto anonymousUid = session.device.auth->currentUser()->uid();
    ASSERT_FALSE(
        session.device.set("users/" + anonymousUid + "/listenedActivity/7", {{"secondsListened", 70}}));

    session.service->signIn("mine@example.com", "secret-mine-1");
    ASSERT_TRUE(session.until([&] { return session.delegate->signIns.size() == 2; }));
    EXPECT_EQ(session.delegate->signIns.back(), AuthType::emailLogIn);
    // Unlike a sign-up, which links, this ends under the existing account's identifier, and the
    // record must therefore be found under that path.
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
    // The same failure runs twice. Unhandled, it leads to one overlay message and one analytics
    // event; handled by the delegate, to neither.
    for (const bool handled : {false, true}) {
        SCOPED_TRACE(handled);
        Session session(handled ? "pw-handled" : "pw-shown");
        session.delegate->handles = handled;
        session.service->signIn("pw@example.com", "not-the-password");
        ASSERT_TRUE(session.until([&] { return !session.delegate->errors.empty(); }));
        EXPECT_EQ(session.delegate->errors.front().kind, Kind::wrongPassword);
        // The delegate hears first. This short extra run gives a message or an event time to
        // follow, without which the zero counts of the handled case would mean little.
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(session.shown.size(), handled ? 0u : 1u);
        EXPECT_EQ(session.failures.size(), handled ? 0u : 1u);
        if (!handled) {
            // Analytics gets the same localized text as the error itself.
            EXPECT_EQ(session.failures.front().at("error"),
                      session.delegate->errors.front().localizedMessage());
            // Nothing the user typed is reported.
            EXPECT_EQ(session.shown.front().find("not-the-password"), std::string::npos);
        }
    }
    Session unknown("nobody-device");
    // An address without an account has a message of its own, different from that of a wrong
    // password.
    unknown.service->signIn("nobody@example.com", "secret-no-1");
    ASSERT_TRUE(unknown.until([&] { return !unknown.shown.empty(); }));
    EXPECT_EQ(unknown.shown.front(), zova::localized("auth_email_error_email_is_not_registered"));
}

TEST(AuthServiceAccount, SignOutAndDeletionTellTheDelegate) {
    Session session("leaving-device");
    session.device.signUp("bye@example.com", "secret-bye-1");
    // The password travels with the change because the service may need it to sign in again; the
    // value field has no use in a deletion.
    const zova::AccountChange deletion{
        zova::AccountChange::Kind::deleteAccount, std::string("secret-bye-1"), {}};
    session.service->change(deletion);
    ASSERT_TRUE(session.until([&] { return !session.delegate->finished.empty(); }));
    // The delegate is given the change exactly as requested, so a screen can recognise its own
    // request.
    EXPECT_EQ(session.delegate->finished.front(), deletion);
    EXPECT_FALSE(session.device.auth->currentUser());
    // The address's saved web credential goes with the account.
    const std::vector<Credential> removed{{"remove", kWebDomain, "bye@example.com", ""}};
    EXPECT_EQ(session.keyring->calls, removed);

    // With nobody signed in a change reports the missing user; sign-out still succeeds.
    session.service->change(deletion);
    // The first change left shown empty, so whatever appears here belongs to the second one.
    ASSERT_TRUE(session.until([&] { return !session.shown.empty(); }));
    EXPECT_EQ(session.shown.front(), zova::localized("errors_errorUserInfoNotFound"));
    session.service->signOut();
    ASSERT_TRUE(session.until([&] { return session.delegate->signOuts == 1; }));
}

namespace {

using Change = zova::AccountChange;

// Runs one change and waits for its single answer: a finished change or a reported error.
void settle(Session& session) {
    // Any one of three lists ends the wait, so they must be empty when the change starts; entries
    // from an earlier change would end it too soon. This is why the table tests make a new session
    // for each case.
    ASSERT_TRUE(session.until([&] {
        return !session.delegate->finished.empty() || !session.delegate->errors.empty() ||
               !session.failures.empty();
    }));
    // Another 100 ms lets a second, unwanted answer arrive, and the callers then compare exact
    // counts.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(100));
    // Every answer, done or failed, leaves the window loader hidden.
    EXPECT_FALSE(session.loaderVisible);
}

// Tries the credentials on a separate device, so the result depends on what the back end stored
// and not on the state of the session under test. Any error counts as false.
bool signsIn(const std::string& email, const std::string& password) {
    auto device = cloudtest::Device::make("check-" + email);
    auto result =
        cloudtest::wait<SignIn>([&](auto done) { device.auth->signIn(email, password, std::move(done)); });
    return result.has_value();
}

// Real time whose wall-clock date can be moved on (the last sign-in grows old).
struct ShiftedClock final : foundation::Clock {
    foundation::SystemClock real;
    // Seconds added to the date. Atomic, so a test can move it while another thread reads the
    // date.
    std::atomic<double> shift{0};
    // Left unshifted: timers and deadlines keep their real pace while only the date jumps, so
    // moving the date does not fire pending timeouts.
    TimePoint now() const override { return real.now(); }
    foundation::Date date() const override {
        return foundation::Date{real.date().timeIntervalSince1970 + shift.load()};
    }
    Token schedule(TimePoint deadline, foundation::Work callback) override {
        return real.schedule(deadline, std::move(callback));
    }
    // The tokens were issued by the inner clock, so they have to go back to it.
    void cancel(Token token) override { real.cancel(token); }
};

}  // namespace

TEST(AuthServiceAccount, NameEmailAndPasswordChangesAnswerOnce) {
    {
        Session other("taken-owner");
        other.device.signUp("taken@example.com", "secret-taken-1");
    }
    struct Case {
        const char* name;
        bool anonymous;
        Change change;
        // Decides which half of the checks applies: with a kind, exactly one error and one
        // message; without, the finished change and no message.
        std::optional<Kind> error;  // none: the change finishes
        std::function<void(Session&)> check;
        // The web credential saved: account ("" for the user's own address) and password.
        std::optional<std::pair<std::string, std::string>> saved = std::nullopt;
    };
    // Each change is tried with and without what it needs. The taken address differs from the
    // stored one in its capital letter, so the refusal also shows that addresses are compared
    // without case. A password change needs an e-mail sign-in, which an anonymous user lacks.
    const Case cases[] = {
        {"name",
         false,
         {Change::Kind::name, std::nullopt, "Ada Stone"},
         std::nullopt,
         [](Session& s) { EXPECT_EQ(s.device.auth->currentUser()->displayName(), "Ada Stone"); }},
        {"e-mail with password",
         false,
         {Change::Kind::email, "secret-chg-1", "new1@example.com"},
         std::nullopt,
         [](Session&) { EXPECT_TRUE(signsIn("new1@example.com", "secret-chg-1")); },
         std::pair{"new1@example.com", "secret-chg-1"}},
        {"e-mail, free address",
         false,
         {Change::Kind::email, std::nullopt, "new2@example.com"},
         std::nullopt,
         [](Session& s) { EXPECT_EQ(s.device.auth->currentUser()->email(), "new2@example.com"); }},
        {"e-mail, taken address",
         false,
         {Change::Kind::email, std::nullopt, "Taken@example.com"},
         Kind::emailAlreadyInUse,
         [](Session& s) { EXPECT_NE(s.device.auth->currentUser()->email(), "taken@example.com"); }},
        {"password",
         false,
         {Change::Kind::password, "secret-chg-1", "secret-chg-2"},
         std::nullopt,
         [](Session& s) { EXPECT_TRUE(signsIn(*s.device.auth->currentUser()->email(), "secret-chg-2")); },
         std::pair{"", "secret-chg-2"}},
        {"password, wrong current",
         false,
         {Change::Kind::password, "not-it", "secret-chg-3"},
         Kind::wrongPassword,
         [](Session& s) { EXPECT_TRUE(signsIn(*s.device.auth->currentUser()->email(), "secret-chg-1")); }},
        {"password without an e-mail sign-in",
         true,
         {Change::Kind::password, "x", "secret-chg-4"},
         Kind::userInfoNotFound,
         [](Session& s) { EXPECT_EQ(s.shown.front(), zova::localized("errors_errorUserInfoNotFound")); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = std::to_string(++n);
        Session session("change-" + id);
        if (c.anonymous) {
            session.startAnonymously();
        } else {
            session.device.signUp("chg" + id + "@example.com", "secret-chg-1");
        }
        // The sign-in above may have posted already; clearing leaves only what the change itself
        // causes to be counted.
        session.posted.clear();
        session.service->change(c.change);
        settle(session);
        std::vector<Credential> saved;
        if (c.saved) {
            const auto account = c.saved->first.empty() ? "chg" + id + "@example.com" : c.saved->first;
            saved.push_back({"save", kWebDomain, account, c.saved->second});
        }
        // Where nothing is expected, the list must be empty: a failed change saves no credential,
        // nor does a change of name or an e-mail change made without a password.
        EXPECT_EQ(session.keyring->calls, saved);
        if (c.error) {
            EXPECT_TRUE(session.delegate->finished.empty());
            ASSERT_EQ(session.delegate->errors.size(), 1u);
            EXPECT_EQ(session.delegate->errors.front().kind, *c.error);
            EXPECT_EQ(session.shown.size(), 1u);
        } else {
            EXPECT_EQ(session.delegate->finished, std::vector<Change>{c.change});
            EXPECT_TRUE(session.delegate->errors.empty());
            EXPECT_TRUE(session.shown.empty());
        }
        // Name and e-mail belong to the user record and are announced once. A new password changes
        // nothing in it that could be shown, and a failed change announces nothing.
        const bool posts = !c.error && c.change.kind != Change::Kind::password;
        EXPECT_EQ(std::ranges::count(session.posted, std::string(AuthService::kUserRecordDidUpdate)),
                  posts ? 1 : 0);
        c.check(session);
    }
}

TEST(AuthServiceAccount, AnUnreachableKeyringIsLoggedWithoutTheSecretAndTheChangeGoesOn) {
    // The same shared log service that the sessions below are given, so their entries can be read
    // here.
    const auto logs = zova::Locator::shared().resolve<zova::IDebugLogsService>();
    struct Case {
        const char* name;
        Change change;
        const char* logged;
    };
    const Case cases[] = {
        {"e-mail", {Change::Kind::email, "secret-kr-1", "moved-kr@example.com"}, "not saved"},
        {"password", {Change::Kind::password, "secret-kr-1", "secret-kr-2"}, "not saved"},
        {"deletion", {Change::Kind::deleteAccount, "secret-kr-1", ""}, "not removed"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto email = "kr" + std::to_string(++n) + "@example.com";
        Session session("keyring-" + std::to_string(n));
        session.device.signUp(email, "secret-kr-1");
        // Set after the sign-up and before the change, so the keyring is asked and refuses. The
        // text stands for a desktop without a secret store.
        session.keyring->failure =
            foundation::Error{"cloud.sharedWebCredentials", 1, "No Secret Service", {}};
        session.service->change(c.change);
        settle(session);
        // The account has already changed at the back end, so a keyring failure must not turn the
        // result into an error or show a message.
        EXPECT_EQ(session.delegate->finished, std::vector<Change>{c.change});
        EXPECT_TRUE(session.shown.empty());
        // One attempt: a refused save or removal is not repeated.
        EXPECT_EQ(session.keyring->calls.size(), 1u);
        ASSERT_TRUE(session.until([&] { return logs->logs().find(c.logged) != std::string::npos; }));
    }
    // Read after the loop, so the text holds the entries of all three cases.
    const auto written = logs->logs();
    EXPECT_NE(written.find(std::string("Shared web credential for ") + kWebDomain), std::string::npos);
    // Neither password may appear in the log, and the domain of the test addresses stands for any
    // address; the entry names just the web domain.
    for (const char* secret : {"secret-kr-1", "secret-kr-2", "@example.com"})
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;

    // Deleting an anonymous account (no address) touches no credential.
    Session anonymous("keyring-anonymous");
    anonymous.startAnonymously();
    // There is no e-mail address to look up, so the deletion finishes without asking the keyring.
    anonymous.service->change({Change::Kind::deleteAccount, std::nullopt, ""});
    settle(anonymous);
    EXPECT_EQ(anonymous.delegate->finished.size(), 1u);
    EXPECT_TRUE(anonymous.keyring->calls.empty());
}

TEST(AuthServiceAccount, AChangeThatNeedsARecentLoginSignsInAgainWithThePassword) {
    const auto clock = std::make_shared<ShiftedClock>();
    // The clock is shared by the whole process, so it is put back at the end of the test;
    // otherwise later tests would run with a shifted date.
    foundation::Clock::setShared(clock);
    struct Case {
        const char* name;
        std::optional<std::string> password;
        bool finishes;
    };
    for (const auto& c :
         {Case{"with the password", "secret-old-1", true}, Case{"without", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        Session session(c.password ? "old-login-pw" : "old-login-nopw");
        session.device.signUp(c.password ? "old1@example.com" : "old2@example.com", "secret-old-1");
        // Ages the sign-in just made by ten minutes, enough for the back end to ask for a new one.
        // The shift adds up, 600 and then 1200 seconds, but the second sign-up is made at the
        // already shifted date and so is again 600 seconds old.
        clock->shift = clock->shift.load() + 600;
        // With a password the service can sign in again by itself and repeat the change; without
        // one it has to give up and ask.
        const Change change{Change::Kind::email, c.password,
                            c.password ? "later1@example.com" : "later2@example.com"};
        session.service->change(change);
        settle(session);
        EXPECT_EQ(session.delegate->finished.size(), c.finishes ? 1u : 0u);
        // The failed case must leave the old address in place.
        EXPECT_EQ(session.device.auth->currentUser()->email(),
                  c.finishes ? change.value : "old2@example.com");
        if (!c.finishes) {
            // The delegate is asked for the password; unhandled, the failure is only logged.
            ASSERT_EQ(session.delegate->errors.size(), 1u);
            EXPECT_EQ(session.delegate->errors.front().kind, Kind::requiresRecentLogin);
            EXPECT_TRUE(session.shown.empty());
            EXPECT_EQ(session.failures.size(), 1u);
        }
    }
    foundation::Clock::setShared(nullptr);
}

// --- Apple, Google and Facebook --------------------------------------------------------------

namespace {

using Answer = vendors::DevelopmentSignIn::Answer;

// The answers are kept for the whole process. Clearing them in a destructor also covers a test
// that leaves early through a failed assertion.
struct ProviderAnswers {
    ~ProviderAnswers() {
        for (const auto* id : {"apple.com", "google.com", "facebook.com"})
            vendors::DevelopmentSignIn::setAnswer(id, {});
    }
};

// Brings a session to the state a provider sign-in starts from: a new anonymous user and an empty
// list of sign-ins.
void startAnonymously(Session& session) {
    // A device of the same name may still have a user from before, and the provider would then be
    // linked to that one.
    if (session.device.auth->currentUser()) (void)session.device.auth->signOut();
    session.startAnonymously();
    // Drops the anonymous entry, so the next one in the list is the provider's.
    session.delegate->signIns.clear();
}

}  // namespace

TEST(ProviderNonce, NoncesUseTheAlphabetAndTheDigestIsHex) {
    // The two generators draw their characters differently but must keep to the same length and
    // alphabet.
    for (const auto& nonce : {zova::randomNonceString(32), zova::randomNonceStringSingleDraw(32)}) {
        ASSERT_EQ(nonce.size(), 32u);
        for (const char c : nonce) {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_');
            // The letter check above would let W pass, but the alphabet leaves it out.
            EXPECT_NE(c, 'W');
        }
    }
    EXPECT_NE(zova::randomNonceString(32), zova::randomNonceString(32));
    // The widely published SHA-256 example for "abc": 32 bytes written as 64 lower-case hex
    // digits.
    EXPECT_EQ(zova::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Turns a fatal error into an exception while it is in scope, so that the forbidden length 0
    // can be tried without ending the process.
    const foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW((void)zova::randomNonceString(0), foundation::FatalErrorRaised);
}

TEST(ProviderSignIn, EachProviderLinksTheAnonymousUserAndKeepsItsId) {
    ProviderAnswers reset;
    struct Case {
        const char* provider;
        AuthType type;
        const char* tracking;  // Facebook: a limited login unless tracking is authorised
    };
    for (const auto& c :
         {Case{"apple.com", AuthType::apple, "denied"}, Case{"google.com", AuthType::google, "denied"},
          Case{"facebook.com", AuthType::facebook, "denied"},
          Case{"facebook.com", AuthType::facebook, "authorized"}}) {
        SCOPED_TRACE(std::string(c.provider) + " " + c.tracking);
        // Facebook's login reads the tracking status, so it is set before the sign-in begins; the
        // other two providers run with it denied.
        foundation::UserDefaults::standard()->set(tracking::ATTrackingManager::kStatusKey,
                                                  foundation::PropertyList(std::string(c.tracking)));
        Session session(std::string("provider-") + c.provider + c.tracking);
        startAnonymously(session);
        const auto anonymousID = session.device.auth->currentUser()->uid();
        // The time makes the subject new for every run. With a subject that already had an
        // account, the link would fail and the user would end up under another identifier.
        const auto subject = std::string("dev-") + c.provider + "-" + c.tracking + "-" +
                             std::to_string(foundation::Date::now().timeIntervalSince1970);
        vendors::DevelopmentSignIn::setAnswer(c.provider,
                                              Answer::with({subject, std::nullopt, "Grace Hopper"}));
        if (c.type == AuthType::apple) session.service->signInWithApple();
        if (c.type == AuthType::google) session.service->signInWithGoogle();
        if (c.type == AuthType::facebook) session.service->signInWithFacebook();
        // Waiting for a message as well ends the test quickly on failure, and the next assertion
        // then prints that message.
        ASSERT_TRUE(
            session.until([&] { return !session.delegate->signIns.empty() || !session.shown.empty(); }));
        ASSERT_TRUE(session.shown.empty()) << session.shown.front();
        EXPECT_EQ(session.delegate->signIns, std::vector{c.type});
        const auto user = session.device.auth->currentUser();
        // The same identifier with isAnonymous now false is the sign of a link rather than a new
        // account.
        EXPECT_EQ(user->uid(), anonymousID);
        EXPECT_FALSE(user->isAnonymous());
        EXPECT_EQ(user->displayName(), "Grace Hopper");
        EXPECT_GT(session.loaderShown, 0);
        EXPECT_FALSE(session.loaderVisible);
    }
    // The setting lives in the process-wide defaults, so it is removed before other tests read it.
    foundation::UserDefaults::standard()->removeObject(tracking::ATTrackingManager::kStatusKey);
}

// A provider account that already exists: the anonymous user's link fails, the replacement
// credential the back end offers signs in to that account and the anonymous data moves there.
TEST(ProviderSignIn, AProviderAccountThatExistsTakesTheAnonymousUsersData) {
    ProviderAnswers reset;
    foundation::UserDefaults::standard()->set(tracking::ATTrackingManager::kStatusKey,
                                              foundation::PropertyList(std::string("authorized")));
    for (const auto& [provider, type] :
         {std::pair{"apple.com", AuthType::apple}, std::pair{"facebook.com", AuthType::facebook}}) {
        SCOPED_TRACE(provider);
        // Built once per provider and used by both sessions, because they have to present the same
        // provider account.
        const auto subject = std::string("dev-taken-") + provider + "-" +
                             std::to_string(foundation::Date::now().timeIntervalSince1970);
        vendors::DevelopmentSignIn::setAnswer(provider, Answer::with({subject, std::nullopt, "Ada"}));
        const auto signInWith = [type](AuthService& service) {
            type == AuthType::apple ? service.signInWithApple() : service.signInWithFacebook();
        };
        std::string ownerID;
        {
            // The first device links the provider to its anonymous user, whose identifier thereby
            // becomes the account's. The block then closes the device.
            Session owner(std::string("taken-owner-") + provider);
            startAnonymously(owner);
            signInWith(*owner.service);
            ASSERT_TRUE(owner.until([&] { return !owner.delegate->signIns.empty(); }));
            ownerID = owner.device.auth->currentUser()->uid();
        }
        Session session(std::string("taken-second-") + provider);
        startAnonymously(session);
        const auto anonymousID = session.device.auth->currentUser()->uid();
        // Some data for the second anonymous user, so that the move into the existing account can
        // be observed.
        ASSERT_FALSE(
            session.device.set("users/" + anonymousID + "/listenedActivity/5", {{"secondsListened", 50}}));
        signInWith(*session.service);
        ASSERT_TRUE(
            session.until([&] { return !session.delegate->signIns.empty() || !session.shown.empty(); }));
        ASSERT_TRUE(session.shown.empty()) << session.shown.front();
        EXPECT_EQ(session.delegate->signIns, std::vector{type});
        // The second device must end in the first one's account instead of keeping its own
        // anonymous identifier.
        EXPECT_EQ(session.device.auth->currentUser()->uid(), ownerID);
        auto moved =
            session.device.get("users/" + ownerID + "/listenedActivity/5", cloud::FirestoreSource::server);
        ASSERT_TRUE(moved && moved->exists());
        EXPECT_FALSE(session.loaderVisible);
    }
    foundation::UserDefaults::standard()->removeObject(tracking::ATTrackingManager::kStatusKey);
}

TEST(ProviderSignIn, CancelsSayNothingAndFailuresShowTheirMessage) {
    ProviderAnswers reset;
    struct Case {
        const char* name;
        const char* provider;
        Answer answer;
        bool withScreen;
        // The first message expected on the overlay; none for a cancel, because the user already
        // knows about it.
        std::optional<std::string> shown;
    };
    const std::vector<Case> cases{
        {"apple cancelled", "apple.com", Answer::cancelled(), true, std::nullopt},
        {"google cancelled", "google.com", Answer::cancelled(), true, std::nullopt},
        {"facebook cancelled", "facebook.com", Answer::cancelled(), true, std::nullopt},
        {"google failed", "google.com", Answer::failed("network down"), true, "network down"},
        {"no screen for google", "google.com", Answer::with({"dev-g", std::nullopt, std::nullopt}), false,
         "Couldn't find an available container"},
        {"facebook failed", "facebook.com", Answer::failed("login refused"), true, "login refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(std::string("provider-fail-") + c.provider);
        startAnonymously(session);
        vendors::DevelopmentSignIn::setAnswer(c.provider, c.answer);
        // The session's own service always has a view controller to present from. Dropping it
        // makes the block below build one whose closure returns none.
        if (!c.withScreen) session.service = nullptr;
        auto service = session.service;
        if (!service) {
            // Only what this path needs is filled in: auth, notifications, settings, the overlay
            // and the log. Migration, analytics, loader and keyring stay empty, since the sign-in
            // stops before a provider sheet can be presented.
            service =
                AuthService::make({session.device.auth,
                                   nullptr,
                                   session.centre,
                                   session.settings,
                                   [&](const std::string& message) { session.shown.push_back(message); },
                                   {},
                                   {},
                                   nullptr,
                                   {},
                                   [] { return std::shared_ptr<ui::UIViewController>(); },
                                   {},
                                   {},
                                   nullptr,
                                   {},
                                   zova::Locator::shared().resolve<zova::IDebugLogsService>()});
            service->setDelegate(session.delegate);
        }
        if (std::string(c.provider) == "apple.com") service->signInWithApple();
        if (std::string(c.provider) == "google.com") service->signInWithGoogle();
        if (std::string(c.provider) == "facebook.com") service->signInWithFacebook();
        // A failure ends this as soon as its message appears. A cancel uses up the 500 ms, which
        // is what shows that nothing was said.
        foundation::RunLoop::main().runUntil([&] { return !session.shown.empty(); },
                                             std::chrono::milliseconds(500));
        EXPECT_TRUE(session.delegate->signIns.empty());
        EXPECT_EQ(session.shown.empty() ? std::nullopt : std::optional(session.shown.front()), c.shown);
        // The providers' failures are not offered to the delegate first.
        EXPECT_TRUE(session.delegate->errors.empty());
    }
}

TEST(ProviderSignIn, AnAppleCallbackWithoutARequestIsIgnored) {
    Session session("provider-apple-stray");
    startAnonymously(session);
    // The callbacks are called directly on the Apple part of the service, though signInWithApple
    // was not called and no request is waiting for them.
    auto apple = session.service->appleAuthService();
    vendors::ASAuthorizationController controller({});
    vendors::ASAuthorization authorization;
    authorization.credential.identityToken = foundation::dataFromString("not-a-token");
    // A success and a failure are both tried. Without a request there is no nonce to match the
    // token with and nobody to answer.
    apple->didCompleteWithAuthorization(controller, authorization);
    apple->didCompleteWithError(controller, foundation::Error{"x", 1, "stray", {}});
    // Gives a sign-in or a message time to appear, so the empty lists below carry weight.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(session.delegate->signIns.empty());
    EXPECT_TRUE(session.shown.empty());
}

TEST(ProviderSignIn, ADeletionThatNeedsARecentLoginLogsInAgainThroughGoogleThenDeletes) {
    ProviderAnswers reset;
    const auto clock = std::make_shared<ShiftedClock>();
    foundation::Clock::setShared(clock);
    Session session("provider-recent-login");
    // With nobody signed in, Google creates or opens its own account instead of linking an
    // anonymous user.
    if (session.device.auth->currentUser()) (void)session.device.auth->signOut();
    vendors::DevelopmentSignIn::setAnswer("google.com",
                                          Answer::with({"dev-recent-google", std::nullopt, "Ada"}));
    session.service->signInWithGoogle();
    ASSERT_TRUE(session.until([&] { return !session.delegate->signIns.empty(); }));
    const auto uid = session.device.auth->currentUser()->uid();
    // Makes the Google sign-in ten minutes old, so the back end refuses the deletion until the
    // user has logged in again.
    clock->shift = clock->shift.load() + 600;
    // The change has no password, so the new login has to go through Google; the answer set above
    // is still in place and serves it a second time.
    session.service->change(Change{Change::Kind::deleteAccount, std::nullopt, ""});
    settle(session);
    EXPECT_EQ(session.delegate->finished.size(), 1u);
    EXPECT_TRUE(session.shown.empty());
    // What matters is that the deleted user is no longer the current one: nobody or someone else
    // may be signed in.
    EXPECT_FALSE(session.device.auth->currentUser() && session.device.auth->currentUser()->uid() == uid);
    foundation::Clock::setShared(nullptr);
}

// --- phone ----------------------------------------------------------------------------------

namespace {

// A delegate that also plays the code screen. It keeps every waiting value, whose callbacks the
// tests use to enter a code or ask for another.
struct CodeScreen : Recorder {
    std::vector<zova::PhoneCodeWaiting> waiting;
    int ended = 0;
    void showPhoneCodeWaiting(const zova::PhoneCodeWaiting& value) override { waiting.push_back(value); }
    void didEndPhoneVerification() override { ++ended; }
};

// Fetches the code as the phone's owner would read it, from the back end's outbox for this number.
// It is empty when nothing was sent, and a database that cannot be opened throws, because the
// assertion macros cannot leave a function that returns a value.
std::string textedCode(const std::string& number) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    if (!database) throw std::runtime_error(database.error().localizedDescription);
    return cloud::backend::AuthServer(*database, "test").outbox().lastCode(number).value_or("");
}

// The number must be valid, since the parsed result is used without a check.
zova::PhoneAuthModel phoneForm(const std::string& number, bool isSignUp) {
    return {*zova::PhoneNumber::fromE164(number), std::nullopt, std::nullopt, isSignUp};
}

}  // namespace

TEST(PhoneSignIn, TheNumberIsWrittenWithoutSeparators) {
    EXPECT_EQ((zova::PhoneNumber{31, 612345678}.e164()), "+31612345678");
    EXPECT_EQ((zova::PhoneNumber{44, 7700900123}.e164()), "+447700900123");
    // Refused in turn: no plus sign, a letter inside, too few digits, 17 digits where the standard
    // allows 15, and a calling code that starts with zero.
    for (const auto* bad : {"31612345678", "+3161234a678", "+123", "+12345678901234567", "+0612345678"})
        EXPECT_FALSE(zova::PhoneNumber::fromE164(bad)) << bad;
}

TEST(PhoneSignIn, AnInternationalNumberSplitsIntoItsCallingCodeAndNationalNumber) {
    struct Case {
        const char* text;
        zova::PhoneNumber parts;
    };
    // Calling codes have one to three digits and nothing separates them from the rest, so the
    // split needs the known codes: +7 takes one digit, +31 two, +351 three. The third part counts
    // leading zeros, which an integer cannot hold: +390612345678 becomes 39, 612345678 and 1.
    for (const auto& c :
         {Case{"+14155550123", {1, 4155550123, 0}}, Case{"+79161234567", {7, 9161234567, 0}},
          Case{"+31612345678", {31, 612345678, 0}}, Case{"+4915112345678", {49, 15112345678, 0}},
          // Italy keeps the national number's leading zero after the code.
          Case{"+390612345678", {39, 612345678, 1}}, Case{"+351912345678", {351, 912345678, 0}},
          Case{"+38591234567", {385, 91234567, 0}}, Case{"+972501234567", {972, 501234567, 0}}}) {
        SCOPED_TRACE(c.text);
        const auto parsed = zova::PhoneNumber::fromE164(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.parts);
        // Writing the parts out again must give the same text, and without the count of zeros the
        // Italian number would lose a digit.
        EXPECT_EQ(parsed->e164(), c.text);
    }
}

TEST(PhoneSignIn, ASignUpLinksTheAnonymousUserAndAWrongCodeKeepsTheScreenOpen) {
    Session session("phone-sign-up");
    auto screen = std::make_shared<CodeScreen>();
    // From here on session.delegate hears nothing, so the session's helper for an anonymous start
    // would wait in vain; the sign-in below goes straight to the auth object.
    session.service->setDelegate(screen);
    if (session.device.auth->currentUser()) (void)session.device.auth->signOut();
    auto anonymous =
        cloudtest::wait<SignIn>([&](auto done) { session.device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    const auto anonymousID = session.device.auth->currentUser()->uid();

    const std::string number = "+31612340001";
    session.service->signInWithPhone(phoneForm(number, true));
    ASSERT_TRUE(session.until([&] { return !screen->waiting.empty(); }));
    const auto first = screen->waiting.front();
    // The code must stay valid for at least another 50 seconds when the screen opens.
    EXPECT_GT(first.expiration.timeIntervalSince1970, foundation::Date::now().timeIntervalSince1970 + 50);
    // A resend shows a new waiting value for the same form.
    first.onResendCode();
    ASSERT_TRUE(session.until([&] { return screen->waiting.size() == 2; }));
    EXPECT_EQ(screen->waiting.back().authModel, first.authModel);

    // A wrong code is reported but does not end the verification, so the same waiting value can
    // take another try.
    screen->waiting.back().onInputCode("000000");
    ASSERT_TRUE(session.until([&] { return !screen->errors.empty(); }));
    EXPECT_EQ(screen->errors.front().kind, Kind::invalidVerificationCode);
    EXPECT_EQ(screen->ended, 0);

    // The code is read after the resend, so the last one sent belongs to the latest waiting value,
    // the one it is entered on.
    screen->waiting.back().onInputCode(textedCode(number));
    ASSERT_TRUE(session.until([&] { return !screen->signIns.empty(); }));
    EXPECT_EQ(screen->signIns, std::vector{AuthType::phoneSignUp});
    // The phone number was added to the anonymous user, who keeps the identifier.
    EXPECT_EQ(session.device.auth->currentUser()->uid(), anonymousID);
    EXPECT_EQ(session.device.auth->currentUser()->phoneNumber(), number);
}

TEST(PhoneSignIn, AChangedNumberIsVerifiedByItsCodeFirst) {
    Session session("phone-change");
    auto screen = std::make_shared<CodeScreen>();
    session.service->setDelegate(screen);
    // The change needs a user who is already signed in; this one has an e-mail address, which the
    // waiting form must then carry.
    session.device.signUp("phone-change@example.com", "secret-phone-1");
    const std::string number = "+31612340002";
    session.service->change(Change{Change::Kind::phone, std::nullopt, number});
    ASSERT_TRUE(session.until([&] { return !screen->waiting.empty(); }));
    EXPECT_EQ(screen->waiting.front().authModel.email, "phone-change@example.com");
    // The number is not stored until its code has been entered; the finished change is told after
    // that.
    screen->waiting.front().onInputCode(textedCode(number));
    ASSERT_TRUE(session.until([&] { return !screen->finished.empty(); }));
    EXPECT_EQ(session.device.auth->currentUser()->phoneNumber(), number);
    // A phone change updates the user record, and its announcement is the last one posted.
    EXPECT_EQ(session.posted.back(), "userRecordDidUpdate");
    EXPECT_FALSE(session.loaderVisible);

    // A number that is no phone number fails at once.
    session.service->change(Change{Change::Kind::phone, std::nullopt, "call me"});
    // No waiting value is needed for this answer: text that does not parse as a number is refused
    // before a code is sent, and the loader must be hidden again on this path too.
    ASSERT_TRUE(session.until([&] { return !screen->errors.empty(); }));
    EXPECT_EQ(screen->errors.back().kind, Kind::somethingWentWrong);
    EXPECT_FALSE(session.loaderVisible);
}
