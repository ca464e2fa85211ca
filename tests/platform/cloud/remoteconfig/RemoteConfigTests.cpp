/*
 * Tests Remote Config from the template file on the shared back end to the values an app reads. A
 * fetch brings the data in and only an activation makes it readable; a read looks in the active
 * data, then in the defaults, and ends at an empty static value. The helpers `fetch` and
 * `activate` turn the callbacks into blocking calls. Fetch intervals and back-off are reached by
 * moving a manual clock. Each Device stands for one installation, and that decides which variant
 * of an experiment it gets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "../CloudTestSupport.hpp"
#include "cloud/RemoteConfig.hpp"
#include "cloud/RemoteConfigTemplate.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using cloud::RemoteConfig;
using cloud::RemoteConfigFetchAndActivateStatus;
using cloud::RemoteConfigFetchStatus;
using cloud::RemoteConfigSource;
using cloudtest::Device;
using cloudtest::wait;

// Replaces the whole file, so the next fetch that reaches the back end sees only this text. Data
// fetched earlier is not affected.
void writeTemplate(const std::string& json) {
    auto file = cloud::RemoteConfigTemplate::defaultFile(cloudtest::sharedBackend());
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(foundation::FileManager::defaultManager().write(foundation::dataFromString(json), file));
}

// Carries both arguments of the fetch callback, because `wait` hands back a single value.
struct FetchResult {
    RemoteConfigFetchStatus status;
    std::optional<foundation::Error> error;
};

FetchResult fetch(RemoteConfig& config) {
    return wait<FetchResult>([&](auto done) {
        // `done` is moved into the callback. Captures are const inside a plain lambda, and
        // `mutable` lets it be called as a non-const object.
        config.fetch([done = std::move(done)](RemoteConfigFetchStatus status,
                                              std::optional<foundation::Error> error) mutable {
            done(FetchResult{status, std::move(error)});
        });
    });
}

bool activate(RemoteConfig& config) {
    return wait<bool>([&](auto done) {
        // The error is dropped, so callers learn only whether the active data changed.
        config.activate([done = std::move(done)](bool changed, std::optional<foundation::Error>) mutable {
            done(changed);
        });
    });
}

class RemoteConfigTest : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv("ZOVA_CLOUD_OFFLINE"); }
    testsupport::ManualTime time;
    Device device = Device::make("phone");
};

TEST(RemoteConfigValueTest, ViewsOfTheText) {
    struct Case {
        const char* text;
        double number;
        bool flag;
        bool json;
    };
    // The number needs the whole text apart from surrounding spaces: " 7 " gives 7 but "12abc"
    // gives 0. The flag is true for certain words and for "1", not for every number, as "2.5"
    // shows. A bare true, 1 or 2.5 counts as JSON, while YES does not.
    const Case cases[] = {{"true", 0, true, true},   {"YES", 0, true, false},   {"on", 0, true, false},
                          {"1", 1, true, true},      {"2.5", 2.5, false, true}, {" 7 ", 7, false, true},
                          {"", 0, false, false},     {"false", 0, false, true}, {"{\"a\":1}", 0, false, true},
                          {"12abc", 0, false, false}};
    for (const auto& c : cases) {
        cloud::RemoteConfigValue value(c.text, RemoteConfigSource::remote);
        EXPECT_EQ(value.numberValue(), c.number) << c.text;
        EXPECT_EQ(value.boolValue(), c.flag) << c.text;
        EXPECT_EQ(value.jsonValue().has_value(), c.json) << c.text;
        EXPECT_EQ(value.stringValue(), c.text);
    }
}

TEST_F(RemoteConfigTest, ReadsActiveDataThenDefaultsThenTheStaticValue) {
    auto config = RemoteConfig::make(device.app);
    config->setDefaults({{"recovery_tab", "false"}, {"only_default", "x"}});
    EXPECT_EQ(config->configValue("recovery_tab").source(), RemoteConfigSource::defaultValue);
    // A key that nobody set still gives a usable value object; its source is the way to tell it
    // from an empty setting.
    EXPECT_EQ((*config)["missing"].source(), RemoteConfigSource::staticValue);
    EXPECT_EQ((*config)["missing"].stringValue(), "");
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::noFetchYet);

    // A number and a boolean are allowed beside strings, and they are read back through the same
    // views: 3 as a number, false as the text "false".
    writeTemplate(R"({"parameters": {"recovery_tab": "true", "limit": 3, "flag": false}})");
    auto fetched = fetch(*config);
    EXPECT_EQ(fetched.status, RemoteConfigFetchStatus::success);
    EXPECT_FALSE(fetched.error);
    // Fetched data waits for activation.
    EXPECT_EQ((*config)["recovery_tab"].stringValue(), "false");
    EXPECT_TRUE(config->allKeys(RemoteConfigSource::remote).empty());

    EXPECT_TRUE(activate(*config));
    EXPECT_EQ((*config)["recovery_tab"].stringValue(), "true");
    EXPECT_EQ((*config)["recovery_tab"].source(), RemoteConfigSource::remote);
    EXPECT_EQ((*config)["limit"].numberValue(), 3);
    EXPECT_EQ((*config)["flag"].stringValue(), "false");
    EXPECT_EQ((*config)["only_default"].source(), RemoteConfigSource::defaultValue);
    EXPECT_EQ(config->allKeys(RemoteConfigSource::remote),
              (std::vector<std::string>{"flag", "limit", "recovery_tab"}));
    // recovery_tab is still listed among the defaults, although the active value now hides it.
    EXPECT_EQ(config->allKeys(RemoteConfigSource::defaultValue),
              (std::vector<std::string>{"only_default", "recovery_tab"}));
    EXPECT_FALSE(activate(*config)) << "the same data again changes nothing";

    // A new launch starts with the data activated before.
    auto relaunched = RemoteConfig::make(device.app);
    // No fetch, activation or defaults were needed on this object, so the value must come from
    // stored data.
    EXPECT_EQ((*relaunched)["recovery_tab"].stringValue(), "true");
    EXPECT_EQ(relaunched->allKeys(RemoteConfigSource::remote).size(), 3u);
}

TEST_F(RemoteConfigTest, FetchAndActivateReportsWhereTheDataCameFrom) {
    auto config = RemoteConfig::make(device.app);
    config->setConfigSettings({.minimumFetchInterval = 3600, .fetchTimeout = 10});
    writeTemplate(R"({"parameters": {"sticky_banner": "true"}})");
    auto run = [&] {
        return wait<RemoteConfigFetchAndActivateStatus>([&](auto done) {
            config->fetchAndActivate([done = std::move(done)](RemoteConfigFetchAndActivateStatus status,
                                                              auto) mutable { done(status); });
        });
    };
    EXPECT_EQ(run(), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    // The template changes while the interval is still running. The value staying "true" below
    // proves that the second run did not read it.
    writeTemplate(R"({"parameters": {"sticky_banner": "false"}})");
    // Inside the minimum interval the server is not asked again.
    EXPECT_EQ(run(), RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    EXPECT_EQ((*config)["sticky_banner"].stringValue(), "true");
    // One second more than the minimum interval of 3600, so the next run may ask the server again.
    time.clock().advance(std::chrono::seconds(3601));
    EXPECT_EQ(run(), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ((*config)["sticky_banner"].stringValue(), "false");
}

TEST_F(RemoteConfigTest, FailedFetchesBackOffAndASuccessEndsTheBackOff) {
    auto config = RemoteConfig::make(device.app);
    config->setConfigSettings({.minimumFetchInterval = 1, .fetchTimeout = 10});
    writeTemplate(R"({"parameters": {"recovery_tab": "true"}})");
    ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);

    // The first failure starts a back-off of one second. The call after it comes at the same clock
    // time and is throttled without counting as another failure.
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::failure);
    auto throttled = fetch(*config);
    EXPECT_EQ(throttled.status, RemoteConfigFetchStatus::throttled);
    ASSERT_TRUE(throttled.error);
    EXPECT_EQ(throttled.error->code, static_cast<long>(RemoteConfig::ErrorCode::throttled));
    // The throttled error tells the caller when a new attempt is allowed.
    EXPECT_TRUE(throttled.error->userInfo.contains("throttleEndTime"));

    // Waits of 1, 2, 4 seconds: a retry half a second later is held back each time.
    for (int wait : {1, 2, 4}) {
        // Each round adds up to the full wait: for 2 it is 500 + 1500 milliseconds. The throttled
        // try in the middle must not lengthen the wait, and the failed one at the end doubles it.
        // Inside this loop `wait` is the number and hides the function of that name.
        time.clock().advance(std::chrono::milliseconds(500));
        EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::throttled) << wait;
        time.clock().advance(std::chrono::milliseconds(wait * 1000 - 500));
        EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::failure) << wait;
    }
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::failure);

    ::unsetenv("ZOVA_CLOUD_OFFLINE");
    // The failure at the end of the 4 second round set the next wait to 8 seconds, so this fetch
    // is let through.
    time.clock().advance(std::chrono::seconds(8));
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::success);
    // Two seconds are past the minimum interval of 1 but far short of a doubled wait, so this
    // success shows that the back-off was cleared.
    time.clock().advance(std::chrono::seconds(2));
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::success);
    EXPECT_TRUE(activate(*config));
    EXPECT_EQ((*config)["recovery_tab"].stringValue(), "true");
}

TEST_F(RemoteConfigTest, AMalformedSettingsFileFailsTheFetchAndKeepsActiveData) {
    auto config = RemoteConfig::make(device.app);
    // With no minimum interval, a fetch in the loop cannot be answered from the data fetched
    // before.
    config->setConfigSettings({.minimumFetchInterval = 0, .fetchTimeout = 10});
    writeTemplate(R"({"parameters": {"recovery_tab": "true"}})");
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::success);
    EXPECT_TRUE(activate(*config));
    // The cases are a list at the top, parameters that are not an object, a parameter whose value
    // is an object, and text that is not JSON.
    for (const char* broken :
         {"[1,2]", "{\"parameters\": [1]}", "{\"parameters\": {\"a\": {\"b\": 1}}}", "not json"}) {
        writeTemplate(broken);
        // Every failure starts a back-off, and 120 seconds outlast it. Without this step the later
        // cases would report throttled instead of failure.
        time.clock().advance(std::chrono::seconds(120));
        auto result = fetch(*config);
        EXPECT_EQ(result.status, RemoteConfigFetchStatus::failure) << broken;
        EXPECT_TRUE(result.error) << broken;
    }
    EXPECT_EQ((*config)["recovery_tab"].stringValue(), "true");
}

TEST_F(RemoteConfigTest, ExperimentsSetTheirParameterToTheInstallationsVariant) {
    writeTemplate(R"({"parameters": {"sticky_banner": "false"},
        "experiments": [{"id": "banner_test", "parameter": "sticky_banner",
                         "variants": [{"id": "on", "value": "true", "weight": 1}, {"id": "off", "value": "false", "weight": 1}]}]})");
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        // A new device means a new installation, and so a fresh draw between two variants of equal
        // weight.
        auto phone = Device::make("device" + std::to_string(i));
        auto config = RemoteConfig::make(phone.app);
        EXPECT_EQ(fetch(*config).status, RemoteConfigFetchStatus::success);
        activate(*config);
        auto experiments = config->activeExperiments();
        ASSERT_EQ(experiments.size(), 1u);
        EXPECT_EQ(experiments[0].experimentID, "banner_test");
        const auto value = (*config)["sticky_banner"].stringValue();
        // The value read must match the variant reported, so the experiment overrides the
        // template's own "false" for those that drew "on".
        EXPECT_EQ(value, experiments[0].variantID == "on" ? "true" : "false");
        seen.insert(value);

        // The same installation keeps its variant on every later fetch and launch.
        time.clock().advance(std::chrono::hours(13));
        // A new object for the same app plays the later launch. It fetches anew, so the variant
        // has to follow from the installation and not from the earlier object.
        auto again = RemoteConfig::make(phone.app);
        EXPECT_EQ(fetch(*again).status, RemoteConfigFetchStatus::success);
        activate(*again);
        EXPECT_EQ((*again)["sticky_banner"].stringValue(), value);
    }
    // If the draws are even and independent, twelve equal results have a chance of 2 / 4096, about
    // 1 in 2000, so a failure here nearly always means a real fault in the draw.
    EXPECT_EQ(seen.size(), 2u) << "twelve installations all drew the same variant";
}

TEST(RemoteConfigTemplateTest, AZeroWeightVariantIsNeverDrawn) {
    cloud::RemoteConfigTemplate config;
    // A variant is given as ID, value and weight. "always" holds all of the weight, 5 of 5, so
    // every installation ID must get "y".
    config.experiments.push_back({"e", "p", {{"never", "x", 0}, {"always", "y", 5}}});
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) EXPECT_EQ(config.evaluate(id).values.at("p"), "y");
    // Now the total weight is 0 and there is nothing to draw from. The parameter must be absent,
    // not present with an empty value.
    config.experiments[0].variants[1].weight = 0;
    EXPECT_FALSE(config.evaluate("a").values.contains("p")) << "an experiment without weight sets nothing";
}

}  // namespace
