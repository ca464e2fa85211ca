#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// The first screen of the process: the logo on the app's dark blue, the status bar hidden,
// and a spinner the app coordinator stops (if it runs) when it leaves the splash.
class SplashScreenController : public ZovaStyledViewController {
public:
    static constexpr ui::CGFloat logoSide = 80;
    static constexpr ui::CGFloat spinnerGap = 24;

    static std::shared_ptr<SplashScreenController> make() {
        return std::make_shared<SplashScreenController>();
    }

    // Made on first use.
    const std::shared_ptr<ui::UIImageView>& imageView();
    const std::shared_ptr<ui::UIActivityIndicatorView>& activityIndicatorView();

    bool prefersStatusBarHidden() const override { return true; }
    void viewDidLoad() override;

private:
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UIActivityIndicatorView> activityIndicatorView_;
};

}  // namespace zova
