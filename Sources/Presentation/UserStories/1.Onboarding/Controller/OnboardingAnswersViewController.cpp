/*
 * Builds one row per answer, tracks which are chosen and plays the list's two animations. Loading
 * the view creates the rows transparent, so they stay unseen until the appearance animation runs.
 * A press locks the layout, its end changes the selection and informs the delegate, and a
 * cancelled press just unlocks. Once the owner has set answeredState, the answered animation fades
 * the other rows, moves the chosen one up, lays the list out again and then tells the delegate.
 * The layout pass sets the row frames and stands aside while a press or that animation is under
 * way.
 */
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingAnswersViewController.hpp"

#include <algorithm>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/1.Onboarding/Views/OnboardingQuestionView.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

namespace {

// One answer row: its title and, for a multiselectable list, a checkbox.
class AnswerView final : public ui::UIView {
public:
    AnswerView(OnboardingAnswer answer, bool isCheckable)
        : ui::UIView(ui::CGRect{}), answer(std::move(answer)), isCheckable(isCheckable) {}

    // Fills and lays out the row, and must run once after construction, since the constructor only
    // stores the answer and the checkable flag.
    void build() {
        label_->setText(answer.title);
        label_->setTextColor(ui::UIColor::white());
        label_->setNumberOfLines(0);
        label_->setFont(Fonts::regular(KitDevice::isSmallPhone() ? 15 : 17));
        checkboxView_->setHidden(!isCheckable);
        for (const auto axis :
             {ui::NSLayoutConstraintAxis::horizontal, ui::NSLayoutConstraintAxis::vertical}) {
            // At required priority on both axes the checkbox keeps its picture's size, so a long
            // title wraps instead of squeezing it. In a plain list the checkbox is hidden, and the
            // stack view gives its space to the title.
            checkboxView_->setContentHuggingPriority(ui::layoutPriority::required, axis);
            checkboxView_->setContentCompressionResistancePriority(ui::layoutPriority::required, axis);
        }
        auto stack = ui::UIStackView::make({label_, checkboxView_});
        stack->setAxis(ui::NSLayoutConstraintAxis::horizontal);
        stack->setSpacing(16);
        stack->setAlignment(ui::UIStackViewAlignment::center);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(stack);
        ui::NSLayoutConstraint::activate({
            stack->leadingAnchor().constraintEqualTo(leadingAnchor(), 20),
            stack->trailingAnchor().constraintEqualTo(trailingAnchor(), -18),
            stack->centerYAnchor().constraintEqualTo(centerYAnchor()),
        });
        layer()->setCornerRadius(16);
        setChecked(false);
    }
    // Changes the flag and the picture together, so the two can't disagree. The controller's
    // selected answers are kept separately, by rowTapped.
    void setChecked(bool checked) {
        isChecked = checked;
        checkboxView_->setImage(ui::UIImage::named(checked ? "answer_checkbox_on" : "answer_checkbox_off"));
    }

    const OnboardingAnswer answer;
    const bool isCheckable;
    bool isChecked = false;

private:
    std::shared_ptr<ui::UILabel> label_ = ui::UILabel::make();
    std::shared_ptr<ui::UIImageView> checkboxView_ = ui::UIImageView::make();
};

// The cast is unchecked: it holds because viewDidLoad puts nothing but AnswerView objects into
// rows_. Adding another kind of view there would make it undefined behaviour.
AnswerView& answerView(const std::shared_ptr<ui::UIView>& row) { return static_cast<AnswerView&>(*row); }

}  // namespace

std::shared_ptr<OnboardingAnswersViewController> OnboardingAnswersViewController::make(
    std::vector<OnboardingAnswer> answers, bool isMultiselectable) {
    return std::make_shared<OnboardingAnswersViewController>(std::move(answers), isMultiselectable);
}

OnboardingAnswersViewController::OnboardingAnswersViewController(std::vector<OnboardingAnswer> answers,
                                                                 bool isMultiselectable)
    : answers_(std::move(answers)), isMultiselectable_(isMultiselectable) {}

// Needs a shared_ptr to own the controller already, as make() arranges; shared_from_this() throws
// otherwise. Closures take the weak pointer so that rows and animations don't keep the controller
// alive.
std::weak_ptr<OnboardingAnswersViewController> OnboardingAnswersViewController::weakSelf() {
    return std::static_pointer_cast<OnboardingAnswersViewController>(shared_from_this());
}

void OnboardingAnswersViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::UIColor::clear());
    scrollView_ = ui::UIScrollView::make();
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->showsHorizontalScrollIndicator = false;
    // With this behaviour the safe area is always part of adjustedContentInset, which the scrolls
    // to the top rely on.
    scrollView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView_->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(weakSelf().lock());
    scrollView_->autoresizingMask =
        ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    scrollView_->setFrame(root->bounds());
    root->addSubview(scrollView_);
    const auto scale =
        KitDevice::isPad() ? PressStateAnimatable::padPressScale : PressStateAnimatable::phonePressScale;
    for (std::size_t index = 0; index < answers_.size(); ++index) {
        auto row = std::make_shared<AnswerView>(answers_[index], isMultiselectable_);
        row->build();
        // Rows start transparent and are revealed by animateAppearance; without that call the list
        // looks empty.
        row->setAlpha(0);
        row->tag = static_cast<int>(index);
        row->setBackgroundColor(OnboardingQuestionView::rowColor(index, isMultiselectable_));
        // The controller owns the rows, so a strong pointer in their press handlers could form a
        // cycle and keep both alive.
        std::weak_ptr<OnboardingAnswersViewController> weak = weakSelf();
        auto unlock = [weak](ui::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->isLayoutLocked_ = false;
        };
        auto recognizer = PressStateAnimatable::addHighlighting(row, GestureRecognizerType::default_,
                                                                {.onBegan =
                                                                     [weak](ui::UIGestureRecognizer&) {
                                                                         // From here until the press ends or is cancelled,
                                                                         // layout passes leave the frames alone, so they
                                                                         // don't disturb the press scaling.
                                                                         if (auto self = weak.lock())
                                                                             self->isLayoutLocked_ = true;
                                                                     },
                                                                 .onEnded =
                                                                     [weak, index](ui::UIGestureRecognizer&) {
                                                                         auto self = weak.lock();
                                                                         if (!self) return;
                                                                         // The tap is handled before unlocking, so a layout
                                                                         // pass that the delegate triggers synchronously
                                                                         // still leaves the pressed row's frame alone.
                                                                         self->rowTapped(index);
                                                                         self->isLayoutLocked_ = false;
                                                                     },
                                                                 .onCancelled = unlock},
                                                                scale, pressDuration);
        if (recognizer) recognizer->cancelsTouchesInView = false;
        scrollView_->addSubview(row);
        rows_.push_back(std::move(row));
    }
}

// Sets frames by hand: row 2 sits at y = 2 * 72 = 144 and is 56 high, which leaves a gap of 16
// before row 3. Three rows give a content height of 216, including the gap after the last one.
void OnboardingAnswersViewController::viewWillLayoutSubviews() {
    ui::UIViewController::viewWillLayoutSubviews();
    // Skipping is harmless for the animation, because its end requests a fresh layout. The scroll
    // view is null until viewDidLoad has created it.
    if (isLayoutLocked_ || isAnimated_ || !scrollView_) return;
    const auto width = view()->bounds().width();
    for (std::size_t index = 0; index < rows_.size(); ++index)
        rows_[index]->setFrame({{0, rowPitch * ui::CGFloat(index)}, {width, rowHeight}});
    scrollView_->setContentSize({width, rowPitch * ui::CGFloat(rows_.size())});
    // With a committed answer the chosen row belongs at the top, so a later pass, such as after a
    // size change, must not return it to its place in the list. The negative offset puts the
    // content's top edge just below the inset.
    if (answeredState && currentIndex_ && *currentIndex_ < rows_.size()) {
        rows_[*currentIndex_]->setFrame({{0, 0}, {width, rowHeight}});
        scrollView_->setContentOffset({0, -scrollView_->adjustedContentInset().top});
    }
}

// A press that turns into a scroll neither selects nor stays highlighted.
void OnboardingAnswersViewController::scrollViewWillBeginDragging(ui::UIScrollView&) {
    for (const auto& row : rows_)
        for (const auto& recognizer : ui::gestureRecognizers(*row)) {
            // Disabling a recognizer cancels the gesture it is tracking, and enabling it at once
            // makes the row ready for the next press.
            recognizer->setEnabled(false);
            recognizer->setEnabled(true);
        }
    isLayoutLocked_ = false;
}

// In a single-choice list no row is ever checked, so just currentIndex_ moves and selectedAnswers_
// stays empty. In a multiselectable list each tap toggles the row, and currentIndex_ also follows
// a tap that unchecks.
void OnboardingAnswersViewController::rowTapped(std::size_t index) {
    if (index >= rows_.size()) return;
    auto& row = answerView(rows_[index]);
    if (row.isCheckable) row.setChecked(!row.isChecked);
    currentIndex_ = index;
    if (row.isChecked) {
        // Appending keeps the answers in the order they were checked, not in row order.
        selectedAnswers_.push_back(row.answer);
    } else if (const auto found = std::ranges::find(selectedAnswers_, row.answer);
               found != selectedAnswers_.end()) {
        selectedAnswers_.erase(found);
    }
    if (auto listener = delegate.lock()) listener->answersViewControllerDidChangeSelection(*this);
}

std::optional<OnboardingAnswer> OnboardingAnswersViewController::currentAnswer() const {
    // The first entry is the earliest checked answer that is still checked. Checking row 2 and
    // then row 0 gives row 2's answer; unchecking row 2 then gives row 0's.
    if (isMultiselectable_)
        return selectedAnswers_.empty() ? std::nullopt : std::optional(selectedAnswers_.front());
    if (!currentIndex_ || *currentIndex_ >= answers_.size()) return std::nullopt;
    return answers_[*currentIndex_];
}

bool OnboardingAnswersViewController::isRowChecked(std::size_t index) const {
    return index < rows_.size() && answerView(rows_[index]).isChecked;
}

// Row starts are 0.15 s apart: row 0 begins at once, and row 3 begins after 0.45 s and is fully
// visible at 1.15 s.
void OnboardingAnswersViewController::animateAppearance() {
    for (std::size_t index = 0; index < rows_.size(); ++index)
        ui::UIView::animate(appearanceDuration, appearanceStagger * double(index),
                            ui::UIViewAnimationOptions::curveEaseOut,
                            [row = rows_[index]] { row->setAlpha(1); });
}

// Every other row fades out from the last upwards; when the topmost one has gone the chosen
// row slides to the top.
void OnboardingAnswersViewController::animateAnswered() {
    // Without a committed answer the layout would put the chosen row back in its old place, so
    // nothing is animated.
    if (!answeredState) return;
    isAnimated_ = true;
    const auto chosen = currentIndex_;
    // The topmost row that fades is row 0, or row 1 when row 0 is the chosen one. As the loop runs
    // upwards it fades last, and its completion starts the move.
    const std::size_t topmost = chosen == std::optional<std::size_t>(0) ? 1 : 0;
    bool moveScheduled = false;
    double delay = 0;
    // The test reads the index before decrementing it, so the body sees size - 1 down to 0 and an
    // empty list is skipped without wrapping round. With four rows and row 1 chosen, rows 3, 2 and
    // 0 start fading at 0, 0.1 and 0.2 s, and the move follows at about 0.5 s.
    for (std::size_t index = rows_.size(); index-- > 0;) {
        const auto& row = rows_[index];
        if (chosen == index) {
            row->setAlpha(1);
            continue;
        }
        const bool last = index == topmost;
        moveScheduled = moveScheduled || last;
        ui::UIView::animate(
            fadeOutDuration, delay, ui::UIViewAnimationOptions::curveEaseOut, [row] { row->setAlpha(0); },
            [weak = weakSelf(), last](bool) {
                auto self = weak.lock();
                if (self && last) self->moveAnsweredRow();
            });
        delay += fadeOutStagger;
    }
    // Nothing fades when the list is empty or its single row is the chosen one, so no completion
    // would start the move and isAnimated_ would stay set.
    if (!moveScheduled) moveAnsweredRow();
}

// Slides the chosen row and the scroll position to the top together. With no valid chosen row only
// the scrolling happens, and the delegate is still told.
void OnboardingAnswersViewController::moveAnsweredRow() {
    const auto chosen = currentIndex_ && *currentIndex_ < rows_.size() ? rows_[*currentIndex_] : nullptr;
    ui::UIView::animate(
        moveDuration, 0, ui::UIViewAnimationOptions::none,
        [chosen, scroll = scrollView_] {
            if (chosen) {
                auto frame = chosen->frame();
                frame.origin.y = 0;
                chosen->setFrame(frame);
            }
            scroll->setContentOffset({0, -scroll->adjustedContentInset().top});
        },
        [weak = weakSelf()](bool) {
            auto self = weak.lock();
            if (!self) return;
            // The flag must be cleared before the layout is forced, or viewWillLayoutSubviews
            // would return early. The delegate is called last and so finds the frames settled.
            self->isAnimated_ = false;
            self->view()->setNeedsLayout();
            self->view()->layoutIfNeeded();
            if (auto listener = self->delegate.lock())
                listener->answersViewControllerDidFinishAnswerAnimation(*self);
        });
}

}  // namespace zova
