/*
 * Wires the widget together from the bundle inwards: makeWidgets() makes the configuration, then
 * the dependencies that share it. Settings and language lookups both use the one process-wide
 * shared suite.
 */
#include "Widget/WidgetExtension.hpp"

#include <random>

#include "Widget/AffirmationsService.hpp"
#include "foundation/Locale.hpp"

namespace zova::widget {
namespace {

std::uint64_t systemRandom() {
    std::random_device device;
    // Two 32-bit draws fill the high and low halves. The cast has to come before the shift,
    // because shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::shared_ptr<UserSettings> makeUserSettings() {
    return UserSettings::make({
        .standardDefaults = [] { return foundation::UserDefaults::standard(); },
        .sharedDefaults = [] { return UserSettings::processSharedSuite(); },
    });
}

}  // namespace

std::shared_ptr<AppConfiguration> makeAppConfiguration(std::shared_ptr<foundation::Bundle> bundle) {
    return AppConfiguration::make({
        .bundle = std::move(bundle),
        .sharedDefaults = UserSettings::processSharedSuite(),
        .standardDefaults = foundation::UserDefaults::standard(),
        .regionCode = [] { return foundation::Locale::current().regionCode(); },
    });
}

AffirmationWidget::Dependencies makeWidgetDependencies(std::shared_ptr<AppConfiguration> configuration) {
    auto localized = [configuration](std::string_view key) { return configuration->localized(key); };
    AffirmationProvider::Dependencies provider{
        .makeAffirmationsService = [configuration]() -> std::shared_ptr<IAffirmationsService> {
            return AffirmationsService::make({
                .makeUserSettings = makeUserSettings,
                .configuration = configuration,
                .random = systemRandom,
            });
        },
        .localized = localized,
    };
    return {.provider = std::move(provider), .localized = localized};
}

Widgets makeWidgets(std::shared_ptr<foundation::Bundle> bundle) {
    return Widgets{makeWidgetDependencies(makeAppConfiguration(std::move(bundle)))};
}

}  // namespace zova::widget
