// The coordinator's answers to the app's lifecycle: each activation, and the one step after
// the user's data has first loaded.
#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "ui/UIApplication.hpp"

namespace zova {

void AppCoordinator::didBecomeActive() {
    if (auto application = ui::UIApplication::shared()) application->applicationIconBadgeNumber = 0;
    if (dependencies_.activationServices) dependencies_.activationServices();
    if (isFirstBecomeActive_) {
        isFirstBecomeActive_ = false;
        auto complete = [weak = weakSelf()] {
            if (auto self = weak.lock()) self->completeTrackingStep();
        };
        if (dependencies_.firstActivationStep)
            dependencies_.firstActivationStep(std::move(complete));
        else
            complete();
        return;
    }
    if (dependencies_.userSettings && dependencies_.userSettings->personalizationCompleted.wrappedValue() &&
        dependencies_.laterActivationStep)
        dependencies_.laterActivationStep();
}

void AppCoordinator::registerABTestProperties() {
    if (!dependencies_.abTestValues) return;
    StringMap properties;
    for (const auto& [test, value] : dependencies_.abTestValues()) properties["ab_" + test] = value;
    if (!properties.empty() && dependencies_.registerSuperProperties)
        dependencies_.registerSuperProperties(properties);
}

void AppCoordinator::handleAppDataLoaded() {
    if (isAppDataLoaded_) return;
    isAppDataLoaded_ = true;
    if (dependencies_.configureABTests) dependencies_.configureABTests();
    registerABTestProperties();
    if (dependencies_.rescheduleReminders) dependencies_.rescheduleReminders();
    // The catalogue is there: new cards not offered yet may be offered now.
    presentPendingContentIfNeeded();
}

}  // namespace zova
