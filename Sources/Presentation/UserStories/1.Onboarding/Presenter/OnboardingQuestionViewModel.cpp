/*
 * Drives a question page as chains of delayed main-queue steps: each step sets one shared counter
 * and schedules the next, and the page shows an element once the counter reaches that element's
 * number. The appearance counts up to the total; the collapse counts down once per answer and then
 * reorders the list. The header rotation reads the same counter to decide whether to go on. All
 * waits hold the view model weakly, so releasing it ends a chain silently and its `done` is not
 * called. Picks are kept separately from the answer list, so reordering leaves them intact.
 */
#include "Presentation/UserStories/1.Onboarding/Presenter/OnboardingQuestionViewModel.hpp"

#include <algorithm>
#include <chrono>

#include "declarative/Animation.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

std::shared_ptr<OnboardingQuestionViewModel> OnboardingQuestionViewModel::make(OnboardingQuestion model,
                                                                               OnContinue onContinue) {
    return std::make_shared<OnboardingQuestionViewModel>(std::move(model), std::move(onContinue));
}

OnboardingQuestionViewModel::OnboardingQuestionViewModel(OnboardingQuestion model, OnContinue onContinue)
    : model_(std::move(model)), onContinue_(std::move(onContinue)) {
    answers_.set(model_.answers);
    prepareHeader();
}

// With a description the rows start after step 2; without one the start index keeps its default of
// 1, the title's step.
void OnboardingQuestionViewModel::prepareHeader() {
    title_.set(model_.question);
    info_.set(model_.description);
    // An empty description counts as present: it has a step of its own.
    if (info_.get()) answersAnimationStartIndex_.set(2);
}

// A description, four answers and multiple choice give 2 + 4 + 1 = 7; three single-choice answers
// without a description give 1 + 3 = 4.
int OnboardingQuestionViewModel::totalAnimationSteps() const {
    return answersAnimationStartIndex() + static_cast<int>(model_.answers.size()) +
           (model_.isMultiChoice ? 1 : 0);
}

bool OnboardingQuestionViewModel::isSelected(const OnboardingAnswer& answer) const {
    return std::ranges::find(selectedAnswers(), answer) != selectedAnswers().end();
}

// Needs an object owned by a shared_ptr, since otherwise weak_from_this is empty and the work is
// dropped.
void OnboardingQuestionViewModel::after(double seconds,
                                        std::function<void(OnboardingQuestionViewModel&)> work) {
    const auto delay =
        std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds));
    foundation::DispatchQueue::main()->asyncAfter(delay, [weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void OnboardingQuestionViewModel::setStepAnimated(int step) {
    declarative::withAnimation(declarative::Animation::easeOut(stepDuration),
                               [&] { animationStep_.set(step); });
}

void OnboardingQuestionViewModel::animateAppearance(std::function<void()> done) {
    // Going back to 0 is done without animation, so a repeated appearance starts from a blank page
    // instead of fading the old one out.
    if (animationStep() != 0) declarative::withAnimation(std::nullopt, [&] { animationStep_.set(0); });
    after(firstStepDelay,
          [done = std::move(done)](auto& self) mutable { self.appearanceStep(1, std::move(done)); });
}

// With a description and two single-choice answers the total is 4: title at step 1, description at
// 2, rows at 3 and 4. `done` runs as the last step is set, while that element's own animation is
// still under way.
void OnboardingQuestionViewModel::appearanceStep(int step, std::function<void()> done) {
    setStepAnimated(step);
    if (step >= totalAnimationSteps()) {
        if (done) done();
        return;
    }
    // The comparison is strict, so the pause between the last header line and the first row is
    // still the long one.
    const double wait = step > answersAnimationStartIndex() ? rowStepDelay : headerStepDelay;
    after(wait, [step, done = std::move(done)](auto& self) mutable {
        self.appearanceStep(step + 1, std::move(done));
    });
}

void OnboardingQuestionViewModel::animateCollapseToSelection(std::function<void()> done) {
    if (answers().empty()) {
        if (done) done();
        return;
    }
    const int total = totalAnimationSteps();
    after(rowStepDelay, [total, done = std::move(done)](auto& self) mutable {
        self.collapseStep(1, total, std::move(done));
    });
}

// With a description and three single-choice answers the total is 5, so the counter goes 4, 3, 2:
// the third, second and first rows lose their step in turn and the header keeps its own.
void OnboardingQuestionViewModel::collapseStep(int index, int total, std::function<void()> done) {
    setStepAnimated(total - index);
    if (index < static_cast<int>(answers().size())) {
        after(rowStepDelay, [index, total, done = std::move(done)](auto& self) mutable {
            self.collapseStep(index + 1, total, std::move(done));
        });
        return;
    }
    after(collapseSettleDelay, [done = std::move(done)](auto& self) {
        self.moveSelectionFirst();
        if (done) done();
    });
}

// Every picked answer, walking the list in order, is taken out and put at the front.
void OnboardingQuestionViewModel::moveSelectionFirst() {
    // The walk reads the stored list while only the copy changes, so erasing cannot disturb the
    // loop. Picks end up in reverse list order: A and C picked from A, B, C, D give C, A, B, D.
    auto reordered = answers();
    for (const auto& answer : answers()) {
        if (!isSelected(answer)) continue;
        const auto found = std::ranges::find(reordered, answer);
        if (found == reordered.end()) continue;
        reordered.erase(found);
        reordered.insert(reordered.begin(), answer);
    }
    answers_.set(std::move(reordered));
}

void OnboardingQuestionViewModel::startHeaderRotation() {
    if (!model_.questions || !model_.descriptions) return;
    // The shorter list sets the count, which keeps both lookups below in range.
    const auto count = std::min(model_.questions->size(), model_.descriptions->size());
    if (count == 0) return;
    const auto index = questionAnimationIndex();
    // Wraps to the first entry; the call repeats only once, because index 0 is below a count
    // already known to be above zero.
    if (index >= count) {
        questionAnimationIndex_.set(0);
        return startHeaderRotation();
    }
    title_.set(model_.questions->at(index));
    info_.set(model_.descriptions->at(index));
    after(headerRotationInterval, [](auto& self) {
        // Tested when the wait ends: if a collapse or a new appearance has moved the counter, the
        // rotation stops with its index unchanged, and a later start shows the same entry again.
        if (self.animationStep() != self.totalAnimationSteps()) return;
        self.questionAnimationIndex_.set(self.questionAnimationIndex() + 1);
        self.startHeaderRotation();
    });
}

void OnboardingQuestionViewModel::toggle(const OnboardingAnswer& answer) {
    auto selected = selectedAnswers();
    if (const auto found = std::ranges::find(selected, answer); found != selected.end())
        selected.erase(found);
    else
        selected.push_back(answer);
    // The new selection, in tap order, is stored before the callback runs, so the callback sees
    // the tap that caused it.
    selectedAnswers_.set(std::move(selected));
    if (!model_.isMultiChoice && onContinue_) onContinue_(*this, selectedAnswers());
}

void OnboardingQuestionViewModel::continueTapped() {
    if (onContinue_) onContinue_(*this, selectedAnswers());
}

}  // namespace zova
