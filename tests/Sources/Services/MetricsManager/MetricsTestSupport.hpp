#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/MetricsManager/MetricsManager.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/TimeZone.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/MixpanelInstance.hpp"
#include "vendors/OneSignal.hpp"
#include "vendors/VendorOutbox.hpp"

namespace zova::metricstest {

using Params = std::map<std::string, std::string>;

// A property as the test compares it: texts as they are, an absent value as "<absent>",
// other kinds tagged with their kind.
inline std::string describe(const foundation::JSONValue& value) {
    if (value.isNull()) return "<absent>";
    if (const auto* text = value.stringValue()) return *text;
    if (value.isBool()) return *value.boolValue() ? "<flag:true>" : "<flag:false>";
    return "<number:" + value.serialized().value_or("?") + ">";
}

struct TrackedEvent {
    std::string name;
    Params properties;           // without "distinct_id" and "time"
    std::optional<double> time;  // "time" as the event carries it
};

// Every event the analytics service received, oldest first.
inline std::vector<TrackedEvent> trackedEvents() {
    std::vector<TrackedEvent> events;
    const auto rows = vendors::VendorOutbox::shared()->rows("analytics").value();
    for (const auto& row : rows) {
        if (row.kind != "track") continue;
        const foundation::JSONValue payload(row.payload);
        TrackedEvent event{*payload["event"].stringValue(), {}, std::nullopt};
        if (event.name.starts_with("$")) continue;  // identification, not an event
        for (const auto& [key, value] : *payload["properties"].objectValue()) {
            if (key == "distinct_id") continue;
            if (key == "time") {
                event.time = value.doubleValue();
                continue;
            }
            event.properties[key] = describe(value);
        }
        events.push_back(std::move(event));
    }
    return events;
}

inline std::vector<std::string> trackedNames() {
    std::vector<std::string> names;
    for (const auto& event : trackedEvents()) names.push_back(event.name);
    return names;
}

inline std::string superText(const vendors::MixpanelInstance& instance, const std::string& key) {
    const auto properties = instance.currentSuperProperties();
    const auto found = properties.find(key);
    if (found == properties.end()) return "<unset>";
    return describe(vendors::jsonValue(found->second));
}

// A manager whose analytics sink speaks to a fresh analytics instance with no super
// properties, so an event's properties are exactly what its builder sent; its push service is
// the shared one the tests read back.
struct MetricsFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<vendors::MixpanelInstance> instance;
    std::shared_ptr<MetricsManager> manager;
    // Every user id the manager handed to the push-service wrapper.
    std::vector<std::string> pushIdentities;

    void SetUp() override { foundation::TimeZone::setCurrentOverride(foundation::TimeZone::gmt()); }
    void TearDown() override { foundation::TimeZone::setCurrentOverride(std::nullopt); }

    void make(MetricsManager::Dependencies dependencies = {}) {
        dependencies.isSandboxReceipt =
            dependencies.isSandboxReceipt ? dependencies.isSandboxReceipt : [] { return false; };
        if (!dependencies.pushService) dependencies.pushService = vendors::OneSignal::shared();
        if (!dependencies.identifyPush)
            dependencies.identifyPush = [this](std::string_view uid) { pushIdentities.emplace_back(uid); };
        manager = MetricsManager::make(std::move(dependencies));
        vendors::MixpanelOptions options;
        options.token = "test";
        instance = vendors::Mixpanel::initialize(options);
        manager->mixpanelMetric().setInstance(instance);
    }

    void consentToTracking() {
        manager->facebookMetric().initialized = true;
        manager->facebookMetric().trackingAuthorized = true;
    }
};

}  // namespace zova::metricstest
