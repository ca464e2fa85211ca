#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestion.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIScrollViewDelegate.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class OnboardingAnswersViewController;

// The owning page's side: told after every completed tap and at the end of the answered animation.
class OnboardingAnswersViewControllerDelegate {
public:
    virtual ~OnboardingAnswersViewControllerDelegate() = default;
    virtual void answersViewControllerDidChangeSelection(OnboardingAnswersViewController& controller) = 0;
    virtual void answersViewControllerDidFinishAnswerAnimation(
        OnboardingAnswersViewController& controller) = 0;
};

// The answers of one question as a column of tappable rows in a scroll view: it keeps the
// selection, fades the rows in, and once an answer is committed fades every other row out and
// slides the chosen one to the top.
class OnboardingAnswersViewController : public ui::UIViewController, public ui::UIScrollViewDelegate {
public:
    static constexpr ui::CGFloat rowHeight = 56;
    static constexpr ui::CGFloat rowPitch = 72;
    static constexpr double pressDuration = 0.15;
    static constexpr double appearanceDuration = 0.7;
    static constexpr double appearanceStagger = 0.15;
    static constexpr double fadeOutDuration = 0.3;
    static constexpr double fadeOutStagger = 0.1;
    static constexpr double moveDuration = 0.35;

    static std::shared_ptr<OnboardingAnswersViewController> make(std::vector<OnboardingAnswer> answers,
                                                                 bool isMultiselectable);
    OnboardingAnswersViewController(std::vector<OnboardingAnswer> answers, bool isMultiselectable);

    std::weak_ptr<OnboardingAnswersViewControllerDelegate> delegate;
    // The committed answer; the owner sets it before `animateAnswered()`. Empty: the plain list.
    std::optional<OnboardingAnswer> answeredState;

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void scrollViewWillBeginDragging(ui::UIScrollView& scrollView) override;

    void animateAppearance();
    void animateAnswered();
    // The completed tap on row `index` (a press released inside it).
    void rowTapped(std::size_t index);

    // A multiselectable list's first checked answer; otherwise the answer of the last tapped row.
    std::optional<OnboardingAnswer> currentAnswer() const;
    const std::vector<OnboardingAnswer>& answers() const { return answers_; }
    const std::vector<OnboardingAnswer>& selectedAnswers() const { return selectedAnswers_; }
    std::optional<std::size_t> currentIndex() const { return currentIndex_; }
    bool isLayoutLocked() const { return isLayoutLocked_; }
    bool isAnimated() const { return isAnimated_; }
    bool isMultiselectable() const { return isMultiselectable_; }
    const std::shared_ptr<ui::UIScrollView>& scrollView() const { return scrollView_; }
    const std::vector<std::shared_ptr<ui::UIView>>& rows() const { return rows_; }
    // Whether the row's checkbox shows the checked picture.
    bool isRowChecked(std::size_t index) const;

private:
    std::weak_ptr<OnboardingAnswersViewController> weakSelf();
    void moveAnsweredRow();

    std::shared_ptr<ui::UIScrollView> scrollView_;
    std::vector<OnboardingAnswer> answers_;
    std::vector<OnboardingAnswer> selectedAnswers_;
    std::optional<std::size_t> currentIndex_;
    bool isAnimated_ = false;
    bool isLayoutLocked_ = false;
    bool isMultiselectable_ = false;
    std::vector<std::shared_ptr<ui::UIView>> rows_;
};

}  // namespace zova
