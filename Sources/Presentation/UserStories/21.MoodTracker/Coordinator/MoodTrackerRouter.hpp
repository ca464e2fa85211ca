#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerInterfaces.hpp"

namespace zova {

// The mood tracker screen's way to the sign-up screen, presented full screen over it. Nothing
// opens once the screen is gone.
class MoodTrackerRouter final : public IMoodTrackerRouter {
public:
    using SignUpOpener = std::function<void(const std::shared_ptr<ui::UIViewController>& from,
                                            std::function<void(bool signedIn)> completion)>;
    explicit MoodTrackerRouter(SignUpOpener openSignUp) : openSignUp_(std::move(openSignUp)) {}

    std::weak_ptr<ui::UIViewController> viewController;

    void openSignUp(std::function<void(bool signedIn)> completion) override {
        auto screen = viewController.lock();
        if (!screen || !openSignUp_) return;
        openSignUp_(screen, std::move(completion));
    }

private:
    SignUpOpener openSignUp_;
};

}  // namespace zova
