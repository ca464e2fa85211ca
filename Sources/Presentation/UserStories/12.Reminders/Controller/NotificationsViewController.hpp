#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The onboarding page that asks for permission to send notifications. Each way through the
// question and the settings alert hands the onboarding one answer: granted gives `accepted`,
// Settings `skipped`, Cancel `declined`; Skip gives `skipped` without asking.
class NotificationsViewController : public ZovaStyledViewController {
public:
    enum class Step { skipped = 0, accepted = 1, declined = 2 };

    // The onboarding's side: moves on with the page's answer.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void advance(Step step) = 0;
    };

    static std::shared_ptr<NotificationsViewController> make(
        NotificationsInteraction::Dependencies dependencies);
    explicit NotificationsViewController(NotificationsInteraction::Dependencies dependencies);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void nextButtonTap();
    void skipButtonTap();

    std::weak_ptr<Delegate> delegate;
    Step step() const { return step_; }
    bool isFinished() const { return isFinished_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<BottomButton>& nextButton() const { return nextButton_; }
    const std::shared_ptr<ui::UIButton>& skipButton() const { return skipButton_; }

private:
    void finish(Step step);
    void layOut();

    NotificationsInteraction::Dependencies dependencies_;
    Step step_ = Step::skipped;
    bool isFinished_ = false;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<BottomButton> nextButton_;
    std::shared_ptr<ui::UIButton> skipButton_;
};

}  // namespace zova
