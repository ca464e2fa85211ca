#pragma once

#include <functional>
#include <memory>

namespace zova {

class UserSettings;

// The gate in front of breathing sessions: the walkthrough is shown until it has been seen once
// (the walkthrough itself sets "breathingWalkthroughShown"), and then the player opens.
class BreathingWalkthroughFlow : public std::enable_shared_from_this<BreathingWalkthroughFlow> {
public:
    using Completion = std::function<void()>;
    // Presents the walkthrough module; calls `finished` when the walkthrough ends.
    using PresentWalkthrough = std::function<void(Completion finished)>;

    BreathingWalkthroughFlow(std::shared_ptr<const UserSettings> settings,
                             PresentWalkthrough presentWalkthrough);

    // Runs `completion` at once when the walkthrough was shown, else after it ends. The kept
    // completion runs at most once, even if the walkthrough reports its end twice.
    void start(Completion completion);
    bool isWaiting() const { return static_cast<bool>(completion_); }

private:
    void runKeptCompletion();

    std::shared_ptr<const UserSettings> settings_;
    PresentWalkthrough presentWalkthrough_;
    Completion completion_;
};

}  // namespace zova
