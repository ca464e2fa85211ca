#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingAnswersViewController.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingControllable.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestion.hpp"
#include "foundation/Timer.hpp"
#include "ui/UILabel.hpp"

namespace zova {

class OnboardingQuestionViewController;

// Told once that the page's answer is committed and the page is done.
class OnboardingQuestionViewControllerDelegate {
public:
    virtual ~OnboardingQuestionViewControllerDelegate() = default;
    virtual void questionViewControllerDidFinish(OnboardingQuestionViewController& controller) = 0;
};

// A question page built from classic views: the question and its description over the answers
// list, and for a multiple-choice question a continue button. The multilingual question rotates
// its header every four seconds. Set `model` (and `delegate`) before the view loads.
class OnboardingQuestionViewController : public ZovaStyledViewController,
                                         public OnboardingControllable,
                                         public OnboardingAnswersViewControllerDelegate {
public:
    static constexpr double headerChangeInterval = 4;
    static constexpr double fadeDuration = 0.7;
    static constexpr double buttonDelay = 3.4;
    static constexpr ui::CGFloat disabledButtonAlpha = 0.48;

    static std::shared_ptr<OnboardingQuestionViewController> make() {
        return std::make_shared<OnboardingQuestionViewController>();
    }

    std::weak_ptr<OnboardingQuestionViewControllerDelegate> delegate;
    bool isAnimationsEnabled = true;
    std::optional<OnboardingQuestion> model;

    void viewDidLoad() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
    void pageDidAppear() override;
    void answersViewControllerDidChangeSelection(OnboardingAnswersViewController& controller) override;
    void answersViewControllerDidFinishAnswerAnimation(OnboardingAnswersViewController& controller) override;

    void nextButtonTap() { finish(); }
    void commitAnswer();
    void finish();
    // The next entry of the multilingual header (the timer's tick).
    void advanceHeader();

    // The committed answer; empty while nothing is committed.
    const std::optional<OnboardingAnswer>& answeredState() const { return answered_; }
    bool nextButtonLocked() const { return nextButtonLocked_; }
    const std::shared_ptr<ui::UILabel>& questionLabel() const { return questionLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<BottomButton>& continueButton() const { return continueButton_; }
    const std::shared_ptr<OnboardingAnswersViewController>& answersViewController() const {
        return answersViewController_;
    }

private:
    std::weak_ptr<OnboardingQuestionViewController> weakSelf();
    void setUpHeader();
    void layOut();
    void updateContinueButton();
    void showHeaderEntry(std::size_t index);

    std::shared_ptr<foundation::Timer> headerChangeTimer_;
    bool nextButtonLocked_ = false;
    std::vector<std::string> animatedQuestions_;
    std::vector<std::string> animatedDescriptions_;
    std::size_t currentHeaderAnimationIndex_ = 0;
    std::shared_ptr<ui::UILabel> questionLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> descriptionLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIView> answersContainerView_ = ui::UIView::make();
    std::shared_ptr<OnboardingAnswersViewController> answersViewController_;
    std::shared_ptr<BottomButton> continueButton_;
    std::shared_ptr<GradientView> blueTopGradientView_;
    std::optional<OnboardingAnswer> answered_;
};

}  // namespace zova
