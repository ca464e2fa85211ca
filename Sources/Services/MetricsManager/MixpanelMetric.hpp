#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/MetricsManager/IMetricsManager.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"
#include "foundation/Date.hpp"
#include "vendors/MixpanelInstance.hpp"

namespace zova {

// The analytics-service sink: sends events and registers the base super properties on the
// analytics service's instance started by the metrics manager.
class MixpanelMetric : public IMetricsManager {
public:
    // What the base super properties are read from; by default the main bundle and the user's
    // preferred languages.
    struct Environment {
        std::function<std::optional<std::string>()> bundleIdentifier;
        // The info dictionary's "CFBundleShortVersionString" when it is text.
        std::function<std::optional<std::string>()> shortVersion;
        std::function<std::vector<std::string>()> preferredLanguages;

        static Environment system();
    };

    explicit MixpanelMetric(Environment environment = Environment::system());

    std::string_view serviceName() const override { return "analytics"; }

    // The instance events go to; until one is set (the manager's start) events are dropped.
    void setInstance(std::shared_ptr<vendors::MixpanelInstance> instance) { instance_ = std::move(instance); }
    const std::shared_ptr<vendors::MixpanelInstance>& instance() const { return instance_; }

    // Sends `event` with `parameters`; a `date` becomes "time" in milliseconds since 1970.
    void log(MetricsEvent event, std::optional<vendors::Properties> parameters = std::nullopt,
             std::optional<foundation::Date> date = std::nullopt) const;
    // An event sent by its literal name, unchanged, with no "time" added.
    void track(std::string_view name, const vendors::Properties& properties) const;
    void registerSuperProperties(const vendors::Properties& properties) const;

    // "platform", "bundleId", "language" and (once) "start_version".
    void registerBaseProperties() const;
    // The English display name of the user's first preferred language.
    std::optional<std::string> languageName() const;

    static vendors::Properties properties(const std::map<std::string, std::string>& map);
    static vendors::Properties optionalProperties(
        const std::map<std::string, std::optional<std::string>>& map);
    static vendors::Properties flagProperties(const std::map<std::string, bool>& map);

private:
    Environment environment_;
    std::shared_ptr<vendors::MixpanelInstance> instance_;
};

}  // namespace zova
