/*
 * Checks what a MetricsManager hands to the analytics, Facebook, push and cloud services by
 * reading back what those services kept. MetricsFixture::make() builds the manager and ties it to
 * a fresh analytics instance, so super properties start out empty; the test of setupMixpanel()
 * builds its own managers instead. consentToTracking() sets flags on the manager that exists at
 * that moment and therefore has to follow make(). Time comes from the fixture's manual clock, and
 * counters and flags that must outlive a manager are read from the standard user defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings/UserSettingsKey.hpp"
#include "MetricsTestSupport.hpp"
#include "cloud/Analytics.hpp"
#include "foundation/UserDefaults.hpp"
#include "reactive/PassthroughSubject.hpp"
#include "vendors/AppEvents.hpp"
#include "vendors/OneSignal.hpp"
#include "vendors/VendorKeys.hpp"

// Designated initialisers leave the other members at their defaults on purpose; g++ 12 warns
// about that even so.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zova {
namespace {

using metricstest::MetricsFixture;
using metricstest::superText;
using Type = vendors::AppEventUserDataType;

// The hash the Facebook SDK keeps for `value`, from an app-events object of its own.
std::optional<std::string> facebookHash(const std::string& value, Type type) {
    // The probe writes to a file of its own beside the default one, so working out an expected
    // hash adds no rows to the shared outbox and leaves the shared user data alone.
    vendors::AppEvents probe(
        vendors::VendorOutbox::make(vendors::VendorOutbox::defaultFile().parent_path() / "probe.sqlite"));
    // The expected value goes through the same setUserData() as the real one, so hashing and any
    // normalising stay the SDK's business and the tests compare hash with hash.
    probe.setUserData(value, type);
    return probe.userDataHash(type);
}

TEST_F(MetricsFixture, FirstLaunchIsSentOnceWithTheStoredLaunchTime) {
    make();
    const auto created = foundation::Date::now();
    // The stored launch time lies one second before the manager's creation. An exact comparison
    // works because the manual clock has not moved since make().
    ASSERT_EQ(manager->launchTime(), created.addingTimeInterval(-1));
    // Half a minute passes between creation and the first session. An event stamped with the
    // sending time would carry created + 30 s and fail the time check below, which wants created -
    // 1 s.
    time.clock().advance(std::chrono::seconds(30));
    EXPECT_FALSE(manager->loggedFirstLunch().value());

    manager->trackAppSession();
    auto defaults = foundation::UserDefaults::standard();
    EXPECT_TRUE(defaults->boolean(UserSettingsKey::installed));
    EXPECT_EQ(defaults->integer(UserSettingsKey::appSessionsCount), 1);
    EXPECT_TRUE(manager->loggedFirstLunch().value());
    auto events = metricstest::trackedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "first_launch");
    // The event carries milliseconds while Date counts seconds: a manager created at second 1000
    // gives 999 * 1000 = 999000.
    EXPECT_EQ(events[0].time, (created.timeIntervalSince1970 - 1) * 1000);
    EXPECT_TRUE(events[0].properties.empty());

    // The next launch: a new manager keeps the stored time and sends no second "first_launch".
    time.clock().advance(std::chrono::hours(5));
    // Built directly because make() would also replace `instance` and `manager`; this way both
    // managers speak to the same analytics instance, as two launches of one installation.
    auto next = MetricsManager::make(MetricsManager::Dependencies{.isSandboxReceipt = [] { return false; }});
    next->mixpanelMetric().setInstance(instance);
    EXPECT_EQ(next->launchTime(), created.addingTimeInterval(-1));
    next->trackAppSession();
    EXPECT_EQ(defaults->integer(UserSettingsKey::appSessionsCount), 2);
    // The flag tells whether this manager sent the event, not whether it was ever sent. It stays
    // false here because `installed` was already stored by the first manager.
    EXPECT_FALSE(next->loggedFirstLunch().value());
    EXPECT_EQ(metricstest::trackedNames(), std::vector<std::string>{"first_launch"});
}

TEST_F(MetricsFixture, SessionCountThatIsNoIntegerCountsAsZero) {
    auto defaults = foundation::UserDefaults::standard();
    // With `installed` already set this is no first launch, which is why no event is expected
    // below.
    defaults->set(UserSettingsKey::installed, foundation::PropertyList(true));
    // A text in place of the number reads as 0, so the session being tracked brings the count to 1
    // instead of failing or keeping "seven".
    defaults->set(UserSettingsKey::appSessionsCount, foundation::PropertyList("seven"));
    make();
    manager->trackAppSession();
    EXPECT_EQ(defaults->integer(UserSettingsKey::appSessionsCount), 1);
    EXPECT_TRUE(metricstest::trackedNames().empty());
    // The property is registered as text, not as a flag: describe() would show a boolean as
    // "<flag:false>". The value follows make()'s default receipt check, which answers false.
    EXPECT_EQ(superText(*instance, "is_debug_mode"), "false");
}

TEST_F(MetricsFixture, StartUsesTheBuildsTokenAndStartsTheSinks) {
    struct Case {
        bool sandbox;
        std::string token;
        std::string debugMode;
    };
    // The token is compared with a literal and with the VendorKeys getter, so exchanging the two
    // getters' values would fail even though manager and getter still agreed.
    for (const auto& [sandbox, token, debugMode] :
         std::vector<Case>{{true, "a41e09d6b5c870f3e92d1b4ac6f05e88", "true"},
                           {false, "7c04f2b9e8d1a6035fb7e2c49d80a1fe", "false"}}) {
        // Each pass starts from a reset Mixpanel, so that the options read below belong to the
        // manager of this pass.
        vendors::Mixpanel::reset();
        // make() would install an instance with the token "test". This test needs setupMixpanel()
        // to create the instance with the manager's own options.
        auto started = MetricsManager::make(
            MetricsManager::Dependencies{.isSandboxReceipt = [sandbox] { return sandbox; }});
        started->setupMixpanel();
        const auto& options = started->mixpanelMetric().instance()->options();
        EXPECT_EQ(options.token, token);
        EXPECT_EQ(options.token, sandbox ? vendors::VendorKeys::analyticsSandboxToken()
                                         : vendors::VendorKeys::analyticsStoreToken());
        EXPECT_EQ(options.flushInterval, 60);
        EXPECT_EQ(options.serverURL, vendors::VendorKeys::analyticsServerURL());
        EXPECT_FALSE(options.trackAutomaticEvents);
        EXPECT_FALSE(options.optOutTrackingByDefault);
        EXPECT_TRUE(options.useUniqueDistinctId);
        EXPECT_EQ(options.instanceName, std::nullopt);
        EXPECT_TRUE(started->facebookMetric().isActive && started->firebaseMetric().isActive &&
                    started->zovaMetric().isActive);
        EXPECT_EQ(superText(*started->mixpanelMetric().instance(), "platform"), "iOS");
        started->registerDebugModeProperty();
        EXPECT_EQ(superText(*started->mixpanelMetric().instance(), "is_debug_mode"), debugMode);
    }
}

TEST_F(MetricsFixture, AccountHandOverSendsFacebookUserData) {
    make();
    consentToTracking();
    // The double space in the name must not produce an empty part: "Anna  Schmidt" is sent as
    // first name "anna" and last name "schmidt".
    manager->setUserAccount(
        {.authUID = "u1", .name = "Anna  Schmidt", .email = "Anna@Example.org", .genderAnswer = "female"});
    auto appEvents = vendors::AppEvents::shared();
    EXPECT_EQ(appEvents->userDataHash(Type::email), facebookHash("Anna@Example.org", Type::email));
    EXPECT_EQ(appEvents->userDataHash(Type::firstName), facebookHash("anna", Type::firstName));
    EXPECT_EQ(appEvents->userDataHash(Type::lastName), facebookHash("schmidt", Type::lastName));
    EXPECT_EQ(appEvents->userDataHash(Type::externalId), facebookHash("u1", Type::externalId));
    EXPECT_EQ(appEvents->userDataHash(Type::gender), facebookHash("f", Type::gender));
    // The uid goes out twice, once hashed as externalId and once in plain form as the app-events
    // user id.
    EXPECT_EQ(appEvents->userID(), "u1");
}

TEST_F(MetricsFixture, GenderAnswersMapToFacebookGender) {
    // An answer has one of two outcomes: a gender is sent, or the stored gender is left alone. No
    // answer and an unknown one such as "robot" belong to the second kind.
    struct Case {
        std::optional<std::string> answer;
        std::optional<std::string> gender;  // none: no gender is set
    };
    for (const auto& [answer, gender] : std::vector<Case>{{"male", "m"},
                                                          {"female", "f"},
                                                          {"other", ""},
                                                          {"notAnswered", ""},
                                                          {"preferNotToAnswer", ""},
                                                          {std::nullopt, std::nullopt},
                                                          {"robot", std::nullopt}}) {
        auto appEvents = vendors::AppEvents::shared();
        // The seeded value makes "left alone" visible. Without it an untouched gender and a
        // removed one would both read as no hash.
        appEvents->setUserData("x", Type::gender);
        const auto before = appEvents->userDataHash(Type::gender);
        make();
        consentToTracking();
        manager->setUserAccount({.authUID = "u1", .genderAnswer = answer});
        EXPECT_EQ(appEvents->userDataHash(Type::gender),
                  gender ? facebookHash(*gender, Type::gender) : before)
            << answer.value_or("<none>");
    }
}

TEST_F(MetricsFixture, OneWordNameAndPlaceholderIdSendOnlyAFirstName) {
    make();
    consentToTracking();
    // The text "nil" stands for a missing id and must not be hashed as an external id. A name of
    // one word counts as the first name, with no last name made up for it.
    manager->setUserAccount({.authUID = "nil", .name = "Anna"});
    auto appEvents = vendors::AppEvents::shared();
    EXPECT_EQ(appEvents->userDataHash(Type::firstName), facebookHash("anna", Type::firstName));
    EXPECT_EQ(appEvents->userDataHash(Type::lastName), std::nullopt);
    EXPECT_EQ(appEvents->userDataHash(Type::externalId), std::nullopt);
    EXPECT_EQ(appEvents->userDataHash(Type::email), std::nullopt);
}

TEST_F(MetricsFixture, WithoutConsentTheUserIsIdentifiedButFacebookGetsNothing) {
    make();
    manager->facebookMetric().initialized = true;  // settled, but tracking refused
    manager->setUserAccount(
        {.authUID = "u1", .name = "Anna Schmidt", .email = "a@b.c", .genderAnswer = "male"});
    // Consent gates Facebook alone; the analytics, push and cloud identities are set regardless.
    EXPECT_EQ(instance->distinctId(), "u1");
    EXPECT_EQ(pushIdentities, std::vector<std::string>{"u1"});
    EXPECT_EQ(cloud::Analytics::userID(), "u1");
    // Reading the raw rows catches a Facebook write of whatever kind, where checking single hashes
    // would miss the ones not asked for.
    EXPECT_TRUE(vendors::VendorOutbox::shared()->rows("facebook").value().empty());
}

TEST_F(MetricsFixture, IdentifyWithPlaceholderNamesNobodyButStillReachesThePushWrapper) {
    make({.abTestValues = [] { return std::map<std::string, std::string>{{"sticky_banner", "true"}}; }});
    consentToTracking();
    // The instance's own id is not known in advance, so the test compares it before and after the
    // call rather than with a constant.
    const auto before = instance->distinctId();
    manager->identify("nil");
    EXPECT_EQ(instance->distinctId(), before);
    // The placeholder still reaches the push-service wrapper, which logs the push service out.
    EXPECT_EQ(pushIdentities, std::vector<std::string>{"nil"});
    EXPECT_EQ(cloud::Analytics::userID(), std::nullopt);
    EXPECT_EQ(vendors::AppEvents::shared()->userID(), std::nullopt);
    // identify() registers the debug-mode and A/B properties as well, and does so even when the id
    // is the placeholder.
    EXPECT_EQ(superText(*instance, "is_debug_mode"), "false");
    EXPECT_EQ(superText(*instance, "ab_sticky_banner"), "true");
}

TEST_F(MetricsFixture, ABTestValuesBecomePrefixedSuperProperties) {
    const std::map<std::string, std::string> values{
        {"recovery_tab", "true"},        {"profile_dayCounters", "false"},
        {"sticky_banner", ""},           {"articles_hide_single", "true"},
        {"articles_hide_course", "x y"}, {"onboarding_genderAge", "false"}};
    make({.abTestValues = [values] { return values; }});
    manager->registerABTestProperties();
    const auto properties = instance->currentSuperProperties();
    // The instance began without super properties, so equal sizes prove that nothing besides the
    // six values was registered. The loop below then finds each under its prefixed key, with the
    // case kept: "profile_dayCounters" becomes "ab_profile_dayCounters".
    EXPECT_EQ(properties.size(), values.size());
    for (const auto& [key, value] : values) EXPECT_EQ(superText(*instance, "ab_" + key), value) << key;
}

TEST_F(MetricsFixture, RemoteConfigSignalRegistersABPropertiesOnlyWithRemoteKeys) {
    reactive::PassthroughSubject<reactive::Void> fetched;
    // Captured by reference below, so the test can change the keys after the manager has been
    // built.
    std::vector<std::string> remoteKeys;
    make({.abTestValues =
              [] {
                  return std::map<std::string, std::string>{{"recovery_tab", "true"}};
              },
          .remoteConfigKeys = [&remoteKeys] { return remoteKeys; },
          .remoteConfigFetched = fetched.eraseToAnyPublisher()});
    auto defaults = foundation::UserDefaults::standard();
    defaults->set(UserSettingsKey::installed, foundation::PropertyList(true));
    manager->trackAppSession();

    fetched.send(reactive::Void{});
    // 200 ms is well past the 0.1 s delay, so the property is missing because there are no remote
    // keys and not because it is too early.
    time.run(std::chrono::milliseconds(200));
    EXPECT_EQ(superText(*instance, "ab_recovery_tab"), "<unset>");

    remoteKeys = {"recovery_tab"};
    fetched.send(reactive::Void{});
    time.run(std::chrono::milliseconds(50));
    EXPECT_EQ(superText(*instance, "ab_recovery_tab"), "<unset>") << "registered before the 0.1 s delay";
    // 50 ms + 60 ms = 110 ms since the signal, just past the 0.1 s delay.
    time.run(std::chrono::milliseconds(60));
    EXPECT_EQ(superText(*instance, "ab_recovery_tab"), "true");
}

TEST_F(MetricsFixture, AccountPropertiesRegisterOnlyPresentFieldsAndOnlyWithConsent) {
    // The dependency reads this variable by reference at each call, so assigning a new account
    // later is enough to change what the manager sees.
    std::optional<MetricsAccount> account = MetricsAccount{.authUID = "u1", .email = "a@b.c"};
    make({.currentAccount = [&account] { return account; }});
    manager->registerAccountProperties();
    EXPECT_TRUE(instance->currentSuperProperties().empty()) << "people data without consent";

    consentToTracking();
    manager->registerAccountProperties();
    EXPECT_EQ(superText(*instance, "$email"), "a@b.c");
    EXPECT_EQ(superText(*instance, "$phone"), "<unset>");
    EXPECT_EQ(superText(*instance, "$name"), "<unset>");
    // Registering the account properties also passes the email on to Facebook, not only to the
    // analytics instance.
    EXPECT_EQ(vendors::AppEvents::shared()->userDataHash(Type::email), facebookHash("a@b.c", Type::email));

    // This account has no email. The call must add phone and name without clearing the "$email"
    // registered before.
    account = MetricsAccount{.authUID = "u1", .name = "Bo", .phoneNumber = "+100"};
    manager->registerAccountProperties();
    EXPECT_EQ(superText(*instance, "$email"), "a@b.c") << "a missing field keeps its earlier value";
    EXPECT_EQ(superText(*instance, "$phone"), "+100");
    EXPECT_EQ(superText(*instance, "$name"), "Bo");
}

}  // namespace
}  // namespace zova
