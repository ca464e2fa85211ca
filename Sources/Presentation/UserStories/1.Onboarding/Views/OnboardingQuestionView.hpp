#pragma once

#include <memory>

#include "Presentation/UserStories/1.Onboarding/Presenter/OnboardingQuestionViewModel.hpp"
#include "declarative/View.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// The question page: the question and its description over a column of answer rows, and for a
// multiple-choice question a continue button floating at the bottom. Everything it shows, and
// every element's opacity during the staged appearance and the collapse, comes from the view model.
struct OnboardingQuestionView {
    struct Metrics {
        bool isPad = false;
        double bottomSafeAreaInset = 34;
    };

    static constexpr double stackSpacing = 40;
    static constexpr double rowSpacing = 16;
    static constexpr double rowCornerRadius = 16;
    static constexpr double multiChoiceBottomMargin = 72;
    static constexpr double rowPressDuration = 0.2;

    std::shared_ptr<OnboardingQuestionViewModel> viewModel;
    Metrics metrics;

    declarative::View body() const;
    // The background of single-choice row `index`: the palette, lightest first, then its last.
    static ui::UIColor rowColor(std::size_t index, bool isMultiChoice);

private:
    declarative::View header() const;
    declarative::View answerRow(const OnboardingAnswer& answer, std::size_t index) const;
    declarative::View continueButton() const;
    double bottomMargin() const;
};

}  // namespace zova
