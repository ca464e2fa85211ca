/*
 * Translates the view model's current state into a view tree: a scrolling column of header and
 * answer rows, with the continue button layered over it for multiple choice. Elements are hidden
 * by opacity and not left out, so the layout holds still while the step counter moves. The
 * thresholds used here must match the view model's count: title 1, description 2 if there is one,
 * then the rows, then the button. Taps travel back through closures that share ownership of the
 * view model, and the resulting state feeds the next tree.
 */
#include "Presentation/UserStories/1.Onboarding/Views/OnboardingQuestionView.hpp"

#include <algorithm>
#include <array>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/PressEffects/DeclarativePressFeedback.hpp"
#include "Presentation/SharedElements/Views/ActionButtons/ActionButtons.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

// Multiple-choice rows share one colour, as their checkbox marks the choice; the index matters
// only for single choice.
ui::UIColor OnboardingQuestionView::rowColor(std::size_t index, bool isMultiChoice) {
    if (isMultiChoice) return Palette::rowPressed();
    return Palette::onboardingAnswer(index);
}

// Multiple choice reserves a fixed space so the last row can scroll clear of the floating button.
// Otherwise the safe-area inset is taken off the margin: with the default 34 that leaves 14 on a
// phone and 46 on a pad.
double OnboardingQuestionView::bottomMargin() const {
    if (viewModel->model().isMultiChoice) return multiChoiceBottomMargin;
    return (metrics.isPad ? 80 : 48) - metrics.bottomSafeAreaInset;
}

View OnboardingQuestionView::header() const {
    const auto step = viewModel->animationStep();
    std::vector<View> lines{Text(viewModel->title())
                                .font(TextFonts::bold(25))
                                .foregroundColor(Color(Palette::text()))
                                .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()})
                                .opacity(step < 1 ? 0 : 1)};
    // Tests for presence, not for text: an empty description still gets a line, in keeping with
    // the step the view model counts for it.
    if (const auto& info = viewModel->info())
        lines.push_back(Text(*info)
                            .font(TextFonts::regular(17))
                            .foregroundColor(Color(Palette::text()))
                            .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()})
                            .opacity(step < 2 ? 0 : 1));
    return VStack(HorizontalAlignment::center, rowSpacing, std::move(lines));
}

View OnboardingQuestionView::answerRow(const OnboardingAnswer& answer, std::size_t index) const {
    const bool multi = viewModel->model().isMultiChoice;
    const bool selected = viewModel->isSelected(answer);
    std::vector<View> content{
        Text(answer.title)
            .font(TextFonts::regular(17))
            .foregroundColor(Color(Palette::text()))
            .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()})};
    if (multi) content.push_back(Image(selected ? "answer_checkbox_on" : "answer_checkbox_off"));
    // With a start index of 2, row 0 appears at step 3 and row 2 at step 5. The start index
    // already covers the header, hence the extra 1.
    const bool shown =
        viewModel->animationStep() >= viewModel->answersAnimationStartIndex() + static_cast<int>(index) + 1;
    // The action captures the shared view model and a copy of the answer, not `this`, because this
    // view is a plain value that may be gone when the tap comes.
    auto model = viewModel;
    // The order of modifiers counts: padding comes before the background so the colour fills the
    // whole padded row, the clip then rounds that colour, and the content shape makes the full
    // rectangle respond to taps.
    auto row = HStack(VerticalAlignment::center, rowSpacing, std::move(content))
                   .padding(EdgeInsets{.top = 18, .leading = 20, .bottom = 18, .trailing = 20})
                   .background(Color(rowColor(index, multi)), EdgeSet::none)
                   .clipShape(RoundedRectangle(rowCornerRadius, RoundedCornerStyle::continuous))
                   .contentShape(Rectangle());
    // A picked row ignores the step counter, which is what leaves it standing while the collapse
    // hides the others.
    return View(PressAnimationView{.content = std::move(row),
                                   .action = [model, answer] { model->toggle(answer); },
                                   .animationDuration = rowPressDuration,
                                   .animationScale = metrics.isPad ? 0.98 : 0.96})
        .opacity(shown || selected ? 1 : 0);
}

View OnboardingQuestionView::continueButton() const {
    const bool disabled = viewModel->selectedAnswers().empty();
    // A start index of 2 and four answers give 7, the view model's total for multiple choice, so
    // the button is the last element to appear and the first to go in a collapse.
    const int step =
        viewModel->answersAnimationStartIndex() + 1 + static_cast<int>(viewModel->answers().size());
    auto model = viewModel;
    return View(PurpleActionButton{.title = localized("base_continue"),
                                   .isDisabled = disabled,
                                   .isStretched = true,
                                   .isWhite = false,
                                   .image = std::nullopt,
                                   .sfImageName = std::nullopt,
                                   .action = [model] { model->continueTapped(); }})
        .shadow(Color(Palette::screenBackground()), 16)
        .opacity(viewModel->animationStep() < step ? 0 : 1)
        .padding(EdgeSet::horizontal, metrics.isPad ? 80 : 24)
        .padding(EdgeSet::bottom, 8);
}

View OnboardingQuestionView::body() const {
    std::vector<std::pair<AnyHashable, View>> rows;
    const auto& answers = viewModel->answers();
    for (const auto& answer : answers) {
        // The index comes from the current order, so after the picked answers move to the front
        // the rows take the colours and steps of their new places. Equal answers share the index
        // of the first one.
        const auto first = static_cast<std::size_t>(std::ranges::find(answers, answer) - answers.begin());
        // Identity is the answer's id and not its position, so a reordered row is recognised as
        // the same row and can move.
        rows.emplace_back(AnyHashable(answer.id), answerRow(answer, first));
    }
    // Tied to the answer list, this animation covers the reordering after a collapse; the one on
    // the outer stack is tied to the title and covers the rotating header.
    auto column = VStack(HorizontalAlignment::center, rowSpacing, {ForEachIdentified(std::move(rows))})
                      .animation(Animation::easeOut(0.5), answers);
    auto stack = VStack(HorizontalAlignment::center, stackSpacing, {header(), std::move(column)})
                     .padding(EdgeInsets{.top = metrics.isPad ? 48.0 : 20.0,
                                         .leading = metrics.isPad ? 80.0 : 24.0,
                                         .bottom = bottomMargin(),
                                         .trailing = metrics.isPad ? 80.0 : 24.0})
                     .animation(Animation::defaultAnimation(), viewModel->title());
    const bool language = viewModel->model().id == OnboardingQuestionID::language;
    // The language page bounces even when its content fits; other pages bounce only when there is
    // something to scroll.
    auto scroll = ScrollView(AxisSet::vertical, false, std::move(stack))
                      .scrollBounceBehavior(language ? ScrollBounceBehavior::always
                                                     : ScrollBounceBehavior::basedOnSize);
    std::vector<View> layers{std::move(scroll)};
    if (viewModel->model().isMultiChoice) layers.push_back(continueButton());
    // Bottom alignment places the button at the lower edge over the scrolling column; the
    // background reaches past the safe area on all edges.
    return ZStack(Alignment::bottom(), std::move(layers))
        .background(Color(Palette::screenBackground()), EdgeSet::all);
}

}  // namespace zova
