/*
 * Checks what the analytics sinks pass on to their vendor services: event times and properties,
 * the super properties of an install, and the user's id. The tests drive a sink and then read the
 * vendor object's own state, directly or through the metricstest helpers. That state outlives a
 * single sink, since Mixpanel instances and the shared AppEvents object are held outside it. The
 * loops therefore reset it before each case, and a test that needs an untouched Mixpanel instance
 * creates one under a new name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MetricsTestSupport.hpp"
#include "Services/MetricsManager/FacebookMetric.hpp"
#include "Services/MetricsManager/MixpanelMetric.hpp"
#include "Services/MetricsManager/ZovaMetric.hpp"
#include "vendors/AppEvents.hpp"

namespace zova {
namespace {

using metricstest::MetricsFixture;
using metricstest::Params;

TEST_F(MetricsFixture, LogAddsTheDateAsMillisecondsAndKeepsTheGivenMap) {
    make();
    auto& sink = manager->mixpanelMetric();
    // The date wins over a "time" supplied by the caller: 1.5 seconds arrive as 1500 milliseconds,
    // and "old" is found nowhere in the event.
    sink.log(MetricsEvent::favorite, MixpanelMetric::properties({{"a", "1"}, {"time", "old"}}),
             foundation::Date::fromTimeIntervalSince1970(1.5));
    sink.log(MetricsEvent::unfavorite, std::nullopt,
             foundation::Date::fromTimeIntervalSince1970(0.0015));  // half: away from zero
    // -0.0015 seconds are -1.5 milliseconds and become -2; rounding halves upwards would give -1.
    sink.log(MetricsEvent::download, std::nullopt, foundation::Date::fromTimeIntervalSince1970(-0.0015));
    sink.log(MetricsEvent::pushOpened, MixpanelMetric::properties({{"b", "2"}}));
    const auto events = metricstest::trackedEvents();
    // Asserted so that the indexes below stay within the list.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].time, 1500.0);
    EXPECT_EQ(events[0].properties, (Params{{"a", "1"}}));
    EXPECT_EQ(events[1].time, 2.0);
    EXPECT_TRUE(events[1].properties.empty());
    EXPECT_EQ(events[2].time, -2.0);
    EXPECT_EQ(events[3].properties, (Params{{"b", "2"}}));
    // Without a date the sink adds no "time": the service's own stamp (seconds) stays.
    EXPECT_EQ(events[3].time, foundation::Date::now().timeIntervalSince1970);
}

TEST(MixpanelMetricConversions, KeepEveryKeyAndValue) {
    // An empty string is a value of its own and is kept, not treated as missing.
    EXPECT_EQ(MixpanelMetric::properties({{"a", "x"}, {"b", ""}}),
              (vendors::Properties{{"a", std::string("x")}, {"b", std::string()}}));
    // A missing value keeps its key and becomes an explicit null, so "b" is still sent.
    EXPECT_EQ(MixpanelMetric::optionalProperties({{"a", "x"}, {"b", std::nullopt}}),
              (vendors::Properties{{"a", std::string("x")}, {"b", std::monostate{}}}));
    // Flags stay booleans and are not turned into text.
    EXPECT_EQ(MixpanelMetric::flagProperties({{"a", true}, {"b", false}}),
              (vendors::Properties{{"a", true}, {"b", false}}));
    EXPECT_TRUE(MixpanelMetric::properties({}).empty());
}

// The callbacks hold copies of the arguments, so the environment stays usable after this call.
// nullopt or an empty list plays a device that cannot supply the value.
MixpanelMetric::Environment environment(std::optional<std::string> identifier,
                                        std::optional<std::string> version,
                                        std::vector<std::string> languages) {
    MixpanelMetric::Environment result;
    result.bundleIdentifier = [identifier] { return identifier; };
    result.shortVersion = [version] { return version; };
    result.preferredLanguages = [languages] { return languages; };
    return result;
}

// Two bundle ids are reported as they are; another one, or none at all, falls back to
// "app.zovahome.zova".
TEST_F(MetricsFixture, BaseSuperPropertiesFollowTheBundleAndLanguage) {
    struct Case {
        std::optional<std::string> identifier;
        std::string bundleId;
    };
    for (const auto& [identifier, bundleId] : std::vector<Case>{{"app.zovahome", "app.zovahome"},
                                                                {"app.zovahome.zova", "app.zovahome.zova"},
                                                                {"app.zovahome.other", "app.zovahome.zova"},
                                                                {std::nullopt, "app.zovahome.zova"}}) {
        vendors::Mixpanel::reset();
        vendors::MixpanelOptions options;
        options.token = "t";
        // Each case gets its own name ("base-none" for the missing id) besides the reset, so no
        // super property can carry over from the case before.
        options.instanceName = "base-" + identifier.value_or("none");
        auto target = vendors::Mixpanel::initialize(options);
        // Only the first preferred language counts, and its region is dropped: "de-DE" before "en"
        // is reported as "German".
        MixpanelMetric sink(environment(identifier, "3.2.1", {"de-DE", "en"}));
        sink.setInstance(target);
        sink.registerBaseProperties();
        EXPECT_EQ(metricstest::superText(*target, "bundleId"), bundleId);
        EXPECT_EQ(metricstest::superText(*target, "platform"), "iOS");
        EXPECT_EQ(metricstest::superText(*target, "language"), "German");
        EXPECT_EQ(metricstest::superText(*target, "start_version"), "3.2.1");
    }
}

TEST_F(MetricsFixture, StartVersionIsRegisteredOnceAndMissingValuesStayOut) {
    make();
    MixpanelMetric first(environment("app.zovahome", "1.0", {}));
    first.setInstance(instance);
    first.registerBaseProperties();
    // A second sink on the same instance, like a later launch with a newer app. The start version
    // lives in the instance, so "1.0" stays and "2.0" is ignored.
    MixpanelMetric later(environment("app.zovahome", "2.0", {}));
    later.setInstance(instance);
    later.registerBaseProperties();
    EXPECT_EQ(metricstest::superText(*instance, "start_version"), "1.0");
    // With no preferred language the property is left out altogether; "<unset>" is the helper's
    // answer for an absent one.
    EXPECT_EQ(metricstest::superText(*instance, "language"), "<unset>");
    EXPECT_EQ(later.languageName(), std::nullopt);

    vendors::MixpanelOptions options;
    options.token = "t";
    options.instanceName = "no-version";
    // Needs an instance of its own: the shared one already holds "1.0", which would hide what a
    // missing version does.
    auto other = vendors::Mixpanel::initialize(options);
    MixpanelMetric noVersion(environment("app.zovahome", std::nullopt, {"fr"}));
    noVersion.setInstance(other);
    noVersion.registerBaseProperties();
    EXPECT_EQ(metricstest::superText(*other, "start_version"), "<unset>");
    EXPECT_EQ(metricstest::superText(*other, "language"), "French");
}

// The first three rows each break one condition, and the last meets them all. An id spelled "nil"
// counts as no user, even with both flags set.
TEST(FacebookMetricSetUser, SendsOnlyARealIdAfterConsent) {
    struct Case {
        const char* id;
        bool initialized;
        bool authorized;
        bool sent;
    };
    for (const auto& [id, initialized, authorized, sent] : std::vector<Case>{{"nil", true, true, false},
                                                                             {"u1", false, true, false},
                                                                             {"u1", true, false, false},
                                                                             {"u1", true, true, true}}) {
        auto appEvents = vendors::AppEvents::shared();
        // The object is shared by all rows, so the id and the hashed data are both cleared first;
        // a leftover would make a row that sends nothing look as if it had.
        appEvents->setUserID(std::nullopt);
        appEvents->setUserData(std::nullopt, vendors::AppEventUserDataType::externalId);
        FacebookMetric sink;
        sink.initialized = initialized;
        sink.trackingAuthorized = authorized;
        sink.setUser(id);
        EXPECT_EQ(appEvents->userID(), sent ? std::optional<std::string>(id) : std::nullopt)
            << id << initialized << authorized;
        // The hashed external id follows the same rule as the plain id: both are set or neither
        // is.
        EXPECT_EQ(appEvents->userDataHash(vendors::AppEventUserDataType::externalId).has_value(), sent);
    }
}

// Sends once without and once with properties, as the sink must leave the shared outbox empty
// either way.
TEST(ZovaMetricSend, CompletesWithoutEffect) {
    ZovaMetric sink;
    sink.send(MetricsEvent::firstLaunch);
    sink.send(MetricsEvent::playerClose, vendors::Properties{{"x", std::string("y")}});
    EXPECT_TRUE(vendors::VendorOutbox::shared()->rows().value().empty());
}

}  // namespace
}  // namespace zova
