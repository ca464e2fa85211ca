#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughAssembly.hpp"

namespace zova {

class MetricsManager;
class UserSettings;

// The breathing walkthrough in front of the first breathing exercise: presented as a page sheet
// from the given screen; however it ends, it counts as seen ("breathingWalkthroughShown"), and
// only going through to the end with the continue button lets the exercise open. Keeps itself
// alive while the walkthrough is on screen.
class BreathingWalkthroughPresentation
    : public IWalkthroughPresenterDelegate,
      public std::enable_shared_from_this<BreathingWalkthroughPresentation> {
public:
    static std::shared_ptr<BreathingWalkthroughPresentation> present(
        const std::shared_ptr<ui::UIViewController>& from, std::shared_ptr<UserSettings> settings,
        std::shared_ptr<MetricsManager> metrics, std::function<void()> completed);
    BreathingWalkthroughPresentation(std::shared_ptr<UserSettings> settings, std::function<void()> completed);

    void walkthroughDidFinish(WalkthroughKind kind, bool isDismissed, bool isCompleted) override;
    const WalkthroughAssembly::Module& module() const { return module_; }

private:
    std::shared_ptr<UserSettings> settings_;
    std::function<void()> completed_;
    WalkthroughAssembly::Module module_;
    std::shared_ptr<BreathingWalkthroughPresentation> keptAlive_;
};

}  // namespace zova
