#pragma once

#include <functional>
#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The onboarding's welcome page: an illustration, a title and subtitle, the get-started button
// and the line that leads to sign-in. It only reports which one was chosen.
class WelcomeViewController : public ZovaStyledViewController {
public:
    enum class OutputEvent { getStarted, goToSignIn };

    static constexpr ui::CGFloat textSpacing = 16;
    static constexpr ui::CGFloat buttonSpacing = 8;
    static constexpr ui::CGFloat textsToButton = 48;
    static constexpr ui::CGFloat pictureMargin = 24;
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 80;
    static constexpr ui::CGFloat phoneBottomInset = 32;
    static constexpr ui::CGFloat padBottomInset = 44;

    static std::shared_ptr<WelcomeViewController> make() { return std::make_shared<WelcomeViewController>(); }

    // Set after creation; nothing happens on a tap while it is empty.
    std::function<void(OutputEvent)> output;
    // Without a sign-in screen to lead to, the sign-in line is not shown.
    bool offersSignIn = true;

    void viewDidLoad() override;

    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<ui::UILabel>& subtitleLabel();
    const std::shared_ptr<BottomButton>& getStartedButton();
    const std::shared_ptr<ui::UILabel>& toSignInView();
    const std::shared_ptr<ui::UIImageView>& illustrationView();

private:
    void send(OutputEvent event);

    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UIImageView> illustrationView_;
    std::shared_ptr<BottomButton> getStartedButton_;
    std::shared_ptr<ui::UILabel> toSignInView_;
};

}  // namespace zova
