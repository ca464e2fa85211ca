#pragma once

#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ScrollViewController/ScrollViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingControllable.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

class StartViewController;

// The onboarding's side of the start page: both operations move on to the next page.
class StartViewControllerDelegate {
public:
    virtual ~StartViewControllerDelegate() = default;
    virtual void startViewControllerDidTapNext(StartViewController& controller) = 0;
    virtual void startViewControllerDidFinish(StartViewController& controller) = 0;
};

// The onboarding's start page: the app's logo on a coloured header in front of three slowly
// pulsing circles, a welcome title, a description and a continue button that fade in one after
// the other once the page has slid in.
class StartViewController : public ZovaStyledViewController, public OnboardingControllable {
public:
    // The header's and logo's measures for one class of phone screen.
    struct Metrics {
        ui::CGFloat topViewHeight;
        ui::CGFloat topLogo;
        ui::CGFloat logoSide;
        ui::CGFloat logoToBigLogoY;
        ui::CGFloat topWelcome;
        ui::CGFloat welcomeSideInset;
        ui::CGFloat textSideInset;
        ui::CGFloat welcomeFontSize;
        // The small logo's share of its laid-out size.
        ui::CGFloat smallLogoScale;
    };
    static Metrics metrics(Screen::iPhone screen);

    // The small logo as laid out before the screen class adjusts it.
    static constexpr ui::CGFloat smallLogoSide = 168;
    static constexpr ui::CGFloat textSpacing = 16;
    static constexpr double pulseDuration = 8;
    static constexpr double fadeDuration = 0.7;
    static constexpr double firstFadeDelay = 1.0;
    // The circles behind the logo, as multiples of the logo's side.
    static constexpr ui::CGFloat circleScales[3] = {1.0, 1.32, 1.64};

    static std::shared_ptr<StartViewController> make() { return std::make_shared<StartViewController>(); }

    std::weak_ptr<StartViewControllerDelegate> delegate;
    // The onboarding's pager; a tap on the logo makes the following pages slide in vertically.
    std::weak_ptr<ScrollViewController> pager;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
    void pageDidAppear() override;

    void nextButtonTap();
    void logoTap();

    const std::shared_ptr<ui::UIView>& headerView() const { return headerView_; }
    const std::shared_ptr<ui::UIView>& logoView() const { return logoView_; }
    const std::shared_ptr<ui::UIImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<ui::UILabel>& welcomeLabel() const { return welcomeLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<BottomButton>& nextButton() const { return nextButton_; }
    const std::vector<std::shared_ptr<ui::UIView>>& circles() const { return circles_; }
    const std::shared_ptr<ui::NSLayoutConstraint>& topViewHeightConstraint() const {
        return topViewHeightConstraint_;
    }
    const std::shared_ptr<ui::NSLayoutConstraint>& topLogoConstraint() const { return topLogoConstraint_; }
    const std::shared_ptr<ui::NSLayoutConstraint>& smallLogoWidthConstraint() const {
        return smallLogoWidthConstraint_;
    }

private:
    void buildHeader();
    void buildTexts();
    void buildNextButton();
    void applyMetrics();

    std::shared_ptr<ui::UIView> headerView_;
    std::shared_ptr<ui::UIView> logoView_;
    std::shared_ptr<ui::UIImageView> logoImageView_;
    std::vector<std::shared_ptr<ui::UIView>> circles_;
    std::shared_ptr<ui::UIView> textViewContainer_;
    std::shared_ptr<ui::UILabel> welcomeLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<BottomButton> nextButton_;
    std::shared_ptr<ui::NSLayoutConstraint> topViewHeightConstraint_, topLogoConstraint_,
        logoHeightConstraint_, logoWidthConstraint_, logoToBigLogoYConstraint_, smallLogoHeightConstraint_,
        smallLogoWidthConstraint_, topWelcomeConstraint_, leadingWelcomeConstraint_,
        trailingWelcomeConstraint_, textLeadingConstraint_, textTrailingConstraint_;
};

}  // namespace zova
