#include "Services/PlayerEntry/BreathingWalkthroughFlow.hpp"

#include "Core/Settings/UserSettings.hpp"

namespace zova {

BreathingWalkthroughFlow::BreathingWalkthroughFlow(std::shared_ptr<const UserSettings> settings,
                                                   PresentWalkthrough presentWalkthrough)
    : settings_(std::move(settings)), presentWalkthrough_(std::move(presentWalkthrough)) {}

void BreathingWalkthroughFlow::start(Completion completion) {
    completion_ = std::move(completion);
    if (settings_->breathingWalkthroughShown()) {
        runKeptCompletion();
        return;
    }
    // The walkthrough may outlive the flow's caller; it holds the flow weakly.
    presentWalkthrough_([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->runKeptCompletion();
    });
}

void BreathingWalkthroughFlow::runKeptCompletion() {
    // Cleared before it runs, so a completion that starts the flow again keeps its new one.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion();
}

}  // namespace zova
