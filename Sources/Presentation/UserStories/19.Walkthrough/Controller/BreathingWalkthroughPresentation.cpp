/*
 * Shows the breathing walkthrough and turns its ending into a stored setting and an optional
 * callback. present() builds the module with the new object as its delegate. As manual dismissal
 * is off, the presenter first takes the screen down and then calls walkthroughDidFinish(), so the
 * callback runs when the way is free for the next screen.
 */
#include "Presentation/UserStories/19.Walkthrough/Controller/BreathingWalkthroughPresentation.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"

namespace zova {

BreathingWalkthroughPresentation::BreathingWalkthroughPresentation(std::shared_ptr<UserSettings> settings,
                                                                   std::function<void()> completed)
    : settings_(std::move(settings)), completed_(std::move(completed)) {}

std::shared_ptr<BreathingWalkthroughPresentation> BreathingWalkthroughPresentation::present(
    const std::shared_ptr<ui::UIViewController>& from, std::shared_ptr<UserSettings> settings,
    std::shared_ptr<MetricsManager> metrics, std::function<void()> completed) {
    auto presentation =
        std::make_shared<BreathingWalkthroughPresentation>(std::move(settings), std::move(completed));
    presentation->module_ = WalkthroughAssembly::build(
        WalkthroughAssembly::dependencies(std::move(metrics), {}), WalkthroughKind::breathing, false,
        WalkthroughPresentation::default_, presentation);
    // The presenter holds its delegate weakly, so without this reference to itself the object
    // would die once the caller dropped the returned pointer.
    presentation->keptAlive_ = presentation;
    if (from) from->present(presentation->module_.navigationController, true);
    return presentation;
}

void BreathingWalkthroughPresentation::walkthroughDidFinish(WalkthroughKind, bool, bool isCompleted) {
    if (settings_) settings_->set(true, UserSettingsKey::breathingWalkthroughShown);
    // Emptied before use, so a second call finds no callback to run.
    auto completed = std::exchange(completed_, nullptr);
    // Released once this call returns.
    auto self = std::exchange(keptAlive_, nullptr);
    if (isCompleted && completed) completed();
}

}  // namespace zova
