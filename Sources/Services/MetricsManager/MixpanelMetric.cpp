/*
 * Forwards analytics events and super properties to a shared vendor instance, and drops them while
 * none is set. Events take one path: log turns an enum event and an optional date into a name and
 * properties, and track hands these on. The base super properties are read through the functions
 * held in the environment, so a caller can replace the bundle and locale reads. The static
 * builders turn typed maps into the vendor's property map.
 */
#include "Services/MetricsManager/MixpanelMetric.hpp"

#include <cmath>

#include "foundation/Bundle.hpp"
#include "foundation/Locale.hpp"

namespace zova {

MixpanelMetric::Environment MixpanelMetric::Environment::system() {
    Environment environment;
    environment.bundleIdentifier = [] { return foundation::Bundle::main()->bundleIdentifier(); };
    environment.shortVersion = []() -> std::optional<std::string> {
        auto value = foundation::Bundle::main()->object("CFBundleShortVersionString");
        if (!value) return std::nullopt;
        return value->asString();
    };
    environment.preferredLanguages = [] { return foundation::Locale::preferredLanguages(); };
    return environment;
}

MixpanelMetric::MixpanelMetric(Environment environment) : environment_(std::move(environment)) {}

void MixpanelMetric::log(MetricsEvent event, std::optional<vendors::Properties> parameters,
                         std::optional<foundation::Date> date) const {
    vendors::Properties properties = parameters ? std::move(*parameters) : vendors::Properties{};
    // The date wins over a "time" already in the parameters. A date of 0.0625 seconds gives 62.5
    // and is sent as 63.
    if (date) {
        // std::round rounds halves away from zero.
        properties["time"] = std::round(date->timeIntervalSince1970 * 1000.0);
    }
    track(eventName(event), properties);
}

void MixpanelMetric::track(std::string_view name, const vendors::Properties& properties) const {
    if (instance_) instance_->track(name, properties);
}

void MixpanelMetric::registerSuperProperties(const vendors::Properties& properties) const {
    if (instance_) instance_->registerSuperProperties(properties);
}

void MixpanelMetric::registerBaseProperties() const {
    // Nothing is kept for later, so this has to be called after setInstance to have an effect.
    if (!instance_) return;
    vendors::Properties base{{"platform", std::string("iOS")}};
    const auto identifier = environment_.bundleIdentifier ? environment_.bundleIdentifier() : std::nullopt;
    // A missing identifier compares unequal to the literal, so it takes the second value, as does
    // every other identifier.
    base["bundleId"] = std::string(identifier == "app.zovahome" ? "app.zovahome" : "app.zovahome.zova");
    if (auto language = languageName()) base["language"] = *language;
    instance_->registerSuperProperties(base);
    if (environment_.shortVersion) {
        if (auto version = environment_.shortVersion()) {
            // The "once" call keeps a value registered earlier, so an app update does not replace
            // the starting version.
            instance_->registerSuperPropertiesOnce({{"start_version", *version}});
        }
    }
}

std::optional<std::string> MixpanelMetric::languageName() const {
    if (!environment_.preferredLanguages) return std::nullopt;
    const auto languages = environment_.preferredLanguages();
    if (languages.empty()) return std::nullopt;
    // The fixed locale keeps the name in English whatever the device's language.
    return foundation::Locale("en_US").localizedStringForLanguageCode(languages.front());
}

vendors::Properties MixpanelMetric::properties(const std::map<std::string, std::string>& map) {
    vendors::Properties result;
    for (const auto& [key, value] : map) result.emplace(key, value);
    return result;
}

vendors::Properties MixpanelMetric::optionalProperties(
    const std::map<std::string, std::optional<std::string>>& map) {
    vendors::Properties result;
    for (const auto& [key, value] : map) {
        if (value) {
            result.emplace(key, *value);
        } else {
            // An absent value stays in the result as an explicit empty value, so its key is not
            // lost.
            result.emplace(key, std::monostate{});
        }
    }
    return result;
}

vendors::Properties MixpanelMetric::flagProperties(const std::map<std::string, bool>& map) {
    vendors::Properties result;
    for (const auto& [key, value] : map) result.emplace(key, value);
    return result;
}

}  // namespace zova
