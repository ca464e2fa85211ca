#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestion.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// The state of one question page: the answers offered and picked, and the step counter behind
// the staged appearance (title, description, each row, the continue button), the rotating
// multilingual header and the collapse onto the picked answers. Sends nothing anywhere: the
// page's `onContinue` hands the picked answers to whoever made it. Main thread; every wait runs on
// the shared clock.
class OnboardingQuestionViewModel : public std::enable_shared_from_this<OnboardingQuestionViewModel> {
public:
    using OnContinue =
        std::function<void(OnboardingQuestionViewModel&, const std::vector<OnboardingAnswer>&)>;

    static constexpr double firstStepDelay = 0.15;
    static constexpr double headerStepDelay = 0.7;
    static constexpr double rowStepDelay = 0.15;
    static constexpr double stepDuration = 0.7;
    static constexpr double collapseSettleDelay = 0.55;
    static constexpr double headerRotationInterval = 4;

    static std::shared_ptr<OnboardingQuestionViewModel> make(OnboardingQuestion model, OnContinue onContinue);
    OnboardingQuestionViewModel(OnboardingQuestion model, OnContinue onContinue);

    const OnboardingQuestion& model() const { return model_; }
    const std::string& title() const { return title_.get(); }
    const std::optional<std::string>& info() const { return info_.get(); }
    const std::vector<OnboardingAnswer>& answers() const { return answers_.get(); }
    const std::vector<OnboardingAnswer>& selectedAnswers() const { return selectedAnswers_.get(); }
    int answersAnimationStartIndex() const { return answersAnimationStartIndex_.get(); }
    int animationStep() const { return animationStep_.get(); }
    std::size_t questionAnimationIndex() const { return questionAnimationIndex_.get(); }
    // The header's steps, one per row and, on a multiple-choice page, the continue button's.
    int totalAnimationSteps() const;
    bool isSelected(const OnboardingAnswer& answer) const;

    // Shows the elements one by one; `done` runs after the last step.
    void animateAppearance(std::function<void()> done = {});
    // Hides the rows from the last upwards (picked rows stay) and then moves the picked ones first.
    void animateCollapseToSelection(std::function<void()> done = {});
    // The multilingual header: shows its current entry and, every 4 s while the page is fully
    // shown, the next one.
    void startHeaderRotation();

    // A tap on a row: picks or unpicks it; a single-choice page continues at once.
    void toggle(const OnboardingAnswer& answer);
    // The continue button of a multiple-choice page.
    void continueTapped();

    reactive::ObservationRegistrar registrar;

private:
    void prepareHeader();
    void appearanceStep(int step, std::function<void()> done);
    void collapseStep(int index, int total, std::function<void()> done);
    void moveSelectionFirst();
    void after(double seconds, std::function<void(OnboardingQuestionViewModel&)> work);
    void setStepAnimated(int step);

    OnboardingQuestion model_;
    OnContinue onContinue_;
    reactive::ObservationTracked<std::string> title_{registrar, "title", ""};
    reactive::ObservationTracked<std::optional<std::string>> info_{registrar, "info", std::nullopt};
    reactive::ObservationTracked<std::vector<OnboardingAnswer>> answers_{registrar, "answers", {}};
    reactive::ObservationTracked<std::vector<OnboardingAnswer>> selectedAnswers_{
        registrar, "selectedAnswers", {}};
    reactive::ObservationTracked<int> answersAnimationStartIndex_{registrar, "answersAnimationStartIndex", 1};
    reactive::ObservationTracked<int> animationStep_{registrar, "animationStep", 0};
    reactive::ObservationTracked<std::size_t> questionAnimationIndex_{registrar, "questionAnimationIndex", 0};
};

}  // namespace zova
