#pragma once

#include <functional>
#include <memory>

#include "Presentation/Shell/ZovaStyledViewController.hpp"

namespace zova {

// Stands in for the onboarding flow until it is built: the logo and one button that ends
// onboarding, so a first launch can reach the tab bar.
class OnboardingPlaceholderController : public ZovaStyledViewController {
public:
    static constexpr ui::CGFloat logoSide = 96;
    static constexpr ui::CGFloat sideMargin = 24;
    static constexpr ui::CGFloat bottomMargin = 32;

    explicit OnboardingPlaceholderController(std::function<void()> finish) : finish_(std::move(finish)) {}
    static std::shared_ptr<OnboardingPlaceholderController> make(std::function<void()> finish) {
        return std::make_shared<OnboardingPlaceholderController>(std::move(finish));
    }

    void viewDidLoad() override;
    // What the button does.
    void finish();

private:
    std::function<void()> finish_;
};

}  // namespace zova
