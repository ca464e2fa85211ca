/*
 * Reads on/off switches from remote config: a parameter's text comes through RemoteConfigService,
 * ABTestService gives it out raw or as a switch, and ABTestConfigurator writes the values to the
 * debug log. The fixture supplies a simulated device to publish JSON to. activated() publishes
 * before it makes the service, so the data is there for the first fetch; anything published later
 * needs a fetch and an activation of its own. Time is manual, so pending work finishes when a test
 * settles or runs the loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../RemoteConfigService/RemoteConfigFixture.hpp"
#include "Services/ABTestService/ABTestConfigurator.hpp"
#include "Services/ABTestService/ABTestService.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using testing::RemoteConfigDevice;
using testing::settle;

// testValues() is compared as a whole map built from these keys, so a test added to the service
// has to be added here as well.
const std::vector<std::string> kTestKeys = {"recovery_tab",         "profile_dayCounters",
                                            "sticky_banner",        "articles_hide_single",
                                            "articles_hide_course", "onboarding_genderAge"};

TEST(AvailableNotAvailableTest, OnlyTheExactTextsTrueAndFalseAreRead) {
    // Letter case and surrounding spaces count: "TRUE" and " true" are undefined, not available.
    // The same goes for "1", so a switch published in such a form stays off.
    const std::pair<const char*, AvailableNotAvailable> cases[] = {
        {"true", AvailableNotAvailable::available},     {"false", AvailableNotAvailable::notAvailable},
        {"TRUE", AvailableNotAvailable::undefined},     {" true", AvailableNotAvailable::undefined},
        {"true ", AvailableNotAvailable::undefined},    {"1", AvailableNotAvailable::undefined},
        {"False", AvailableNotAvailable::undefined},    {"", AvailableNotAvailable::undefined},
        {"available", AvailableNotAvailable::undefined}};
    for (auto [text, expected] : cases) {
        EXPECT_EQ(availableNotAvailable(cloud::RemoteConfigValue(text, cloud::RemoteConfigSource::remote)),
                  expected)
            << text;
    }
}

// Raw values and remote texts are separate vocabularies. "true" is read as available when it comes
// from remote config, yet it is not the raw value of any case.
TEST(AvailableNotAvailableTest, RawValuesNameTheCasesAndNothingElse) {
    for (auto value : allAvailableNotAvailable)
        EXPECT_EQ(availableNotAvailableFromRawValue(rawValue(value)), value);
    EXPECT_EQ(rawValue(AvailableNotAvailable::notAvailable), "notAvailable");
    for (const char* other : {"true", "false", "", "Available", "not_available"}) {
        EXPECT_FALSE(availableNotAvailableFromRawValue(other)) << other;
    }
}

class ABTestServiceTest : public ::testing::Test {
protected:
    // The offline switch is static and would carry over into later tests. It is reset here so that
    // a test that ends early still restores it.
    void TearDown() override { RemoteConfigDevice::setOffline(false); }

    // Publishing comes before the service is made, and settle() lets the service take up the data
    // before it is returned. EXPECT is used because ASSERT would not compile in a function that
    // returns a value.
    std::shared_ptr<RemoteConfigService> activated(const std::string& json) {
        EXPECT_TRUE(device.publish(json));
        auto service = RemoteConfigService::make(device.client());
        settle();
        return service;
    }

    testsupport::ManualTime time;
    RemoteConfigDevice device = RemoteConfigDevice::make();
};

TEST_F(ABTestServiceTest, BeforeAnyActivationEveryTestIsEmptyAndOff) {
    // Has to precede the making of the service, whose first fetch would otherwise reach the
    // device's data.
    RemoteConfigDevice::setOffline(true);
    ABTestService service(RemoteConfigService::make(device.client()));
    settle();
    std::map<std::string, std::string> expected;
    for (const auto& key : kTestKeys) expected[key] = "";
    EXPECT_EQ(service.testValues(), expected);
    for (auto test : allABTests) EXPECT_FALSE(service.isOn(test)) << remoteKey(test);
}

TEST_F(ABTestServiceTest, ValuesComeFromTheActiveDataAsTheyAre) {
    ABTestService service(activated(R"({"parameters": {
        "recovery_tab": "true", "profile_dayCounters": "false", "sticky_banner": "TRUE",
        "articles_hide_course": " true", "onboarding_genderAge": "true", "unrelated": "true"}})"));

    // "articles_hide_single" is not published but still has an entry, while "unrelated" is
    // published and has none: the service's own tests decide the keys. Texts are kept as they
    // came, so "TRUE" appears here and yet counts as off below.
    const std::map<std::string, std::string> expected = {
        {"recovery_tab", "true"},     {"profile_dayCounters", "false"},  {"sticky_banner", "TRUE"},
        {"articles_hide_single", ""}, {"articles_hide_course", " true"}, {"onboarding_genderAge", "true"}};
    EXPECT_EQ(service.testValues(), expected);
    EXPECT_EQ(service.value(ABTest::articlesHideCourse), " true");

    const std::pair<ABTest, bool> switches[] = {
        {ABTest::recoveryTab, true},         {ABTest::profileDayCounters, false},
        {ABTest::stickyBanner, false},       {ABTest::articlesHideSingle, false},
        {ABTest::articlesHideCourse, false}, {ABTest::onboardingGenderAge, true}};
    for (auto [test, on] : switches) EXPECT_EQ(service.isOn(test), on) << remoteKey(test);
}

TEST_F(ABTestServiceTest, AnExperimentSetsItsParameterForThisInstallation) {
    // The experiment has a single variant, so the installation cannot land in another one, and the
    // result does not depend on how it is assigned. The variant's "true" replaces the plain
    // parameter's "false".
    ABTestService service(activated(R"({"parameters": {"sticky_banner": "false"}, "experiments": [
        {"id": "banner", "parameter": "sticky_banner", "variants": [{"id": "A", "value": "true", "weight": 1}]}]})"));
    EXPECT_EQ(service.value(ABTest::stickyBanner), "true");
    EXPECT_TRUE(service.isOn(ABTest::stickyBanner));
}

TEST_F(ABTestServiceTest, ALaterActivationChangesTheNextReading) {
    auto remoteConfig = activated(R"({"parameters": {"recovery_tab": "false"}})");
    ABTestService service(remoteConfig);
    // Read once before the new data, so the last check proves that the same ABTestService reads
    // the active data again and does not keep its first answer.
    EXPECT_FALSE(service.isOn(ABTest::recoveryTab));

    ASSERT_TRUE(device.publish(R"({"parameters": {"recovery_tab": "true"}})"));
    testing::elapse(5);
    bool activated = false;
    // Fetched data has no effect until it is activated, so activation is started from the fetch's
    // completion. The flag is set in the inner callback, which keeps the loop running until both
    // steps are done.
    remoteConfig->remoteConfig()->fetch(
        [&](cloud::RemoteConfigFetchStatus, std::optional<foundation::Error>) {
            remoteConfig->remoteConfig()->activate(
                [&](bool, std::optional<foundation::Error>) { activated = true; });
        });
    foundation::RunLoop::main().runUntil([&] { return activated; });
    EXPECT_TRUE(service.isOn(ABTest::recoveryTab));
}

// Records what the configurator writes into the debug log.
class RecordingDebugLogs final : public IDebugLogsService {
public:
    // The message is a view that may not outlive the call, so emplace_back makes a string of its
    // own from it.
    void log(std::string_view message, std::optional<DebugLogKind>) override { lines.emplace_back(message); }
    std::string logs() const override { return {}; }
    std::vector<std::string> lines;
};

TEST_F(ABTestServiceTest, ConfiguringLogsTheValuesTheAppStartsWith) {
    auto logs = std::make_shared<RecordingDebugLogs>();
    ABTestConfigurator configurator(
        std::make_shared<ABTestService>(activated(R"({"parameters": {"recovery_tab": "true"}})")), logs);
    configurator.configureABTests(true);
    // Asserted before lines[0] is read. All values belong in one line, including those of
    // parameters that were not published, such as sticky_banner.
    ASSERT_EQ(logs->lines.size(), 1u);
    EXPECT_TRUE(logs->lines[0].starts_with("configureABTests remoteConfigLoaded: true")) << logs->lines[0];
    EXPECT_NE(logs->lines[0].find("recovery_tab=\"true\""), std::string::npos) << logs->lines[0];
    EXPECT_NE(logs->lines[0].find("sticky_banner=\"\""), std::string::npos) << logs->lines[0];
}

}  // namespace
}  // namespace zova
