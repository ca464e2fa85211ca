/*
 * Runs one question page from its first fade-in to the committed answer. Loading the view builds
 * the header, embeds the answers list as a child controller and places everything according to the
 * model. A single choice commits as soon as the selection changes, while a multiple choice waits
 * for the continue button. Committing may first play the list's answer animation, whose end leads
 * to finish. There the header timer stops and the delegate is told, with a lock that lets this
 * happen only once.
 */
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingQuestionViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/CATransition.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

namespace {

// Fractions such as 0.15 need the explicit cast, since chrono has no implicit conversion from
// floating-point seconds to a whole-tick duration.
foundation::Duration seconds(double value) {
    return std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(value));
}

ui::UIColor pageColor() { return Palette::screenBackground(); }

// Cross-fades the layer's next content change. The fixed key means a new fade replaces one still
// running instead of piling up beside it.
void fadeTransition(const std::shared_ptr<ui::UIView>& view, double duration) {
    auto fade = ui::CATransition::make();
    fade->duration = duration;
    view->layer()->add(fade, "headerFade");
}

}  // namespace

// Works only while a shared pointer owns the controller, so it can't be used from a constructor.
std::weak_ptr<OnboardingQuestionViewController> OnboardingQuestionViewController::weakSelf() {
    return std::static_pointer_cast<OnboardingQuestionViewController>(shared_from_this());
}

void OnboardingQuestionViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    // Without a model the page stays bare and answersViewController_ stays null, which is why
    // later methods check for it.
    if (!model) return;
    view()->setBackgroundColor(pageColor());
    // Must come before layOut, which reads whether the description label was hidden here.
    setUpHeader();
    answersViewController_ = OnboardingAnswersViewController::make(model->answers, model->isMultiChoice);
    answersViewController_->delegate = weakSelf();
    // Containment follows UIKit's order: addChild before the child's view is inserted,
    // didMoveToParentViewController after it.
    addChild(answersViewController_);
    // The list fills its container.
    const auto& list = answersViewController_->view();
    list->setTranslatesAutoresizingMaskIntoConstraints(false);
    answersContainerView_->addSubview(list);
    ui::NSLayoutConstraint::activate({
        list->topAnchor().constraintEqualTo(answersContainerView_->topAnchor()),
        list->bottomAnchor().constraintEqualTo(answersContainerView_->bottomAnchor()),
        list->leadingAnchor().constraintEqualTo(answersContainerView_->leadingAnchor()),
        list->trailingAnchor().constraintEqualTo(answersContainerView_->trailingAnchor()),
    });
    answersViewController_->didMoveToParentViewController(this);
    layOut();
    // Both labels start transparent and are faded in by pageDidAppear.
    questionLabel_->setAlpha(0);
    descriptionLabel_->setAlpha(0);
}

// The labels' texts and fonts; a multilingual question shows its first entries and rotates.
void OnboardingQuestionViewController::setUpHeader() {
    // Zero lines means no limit, so long texts wrap instead of being cut.
    for (const auto& label : {questionLabel_, descriptionLabel_}) {
        label->setTextColor(Palette::text());
        label->setNumberOfLines(0);
        label->setTextAlignment(ui::NSTextAlignment::natural);
    }
    const bool small = Screen::current() == Screen::iPhone::iPhone5;
    questionLabel_->setFont(Fonts::bold(small ? 22 : 25));
    descriptionLabel_->setFont(Fonts::regular(small ? 15 : 17));
    // Rotation needs both lists; with only one of them the page falls back to the single question
    // and description.
    if (model->questions && model->descriptions) {
        animatedQuestions_ = *model->questions;
        animatedDescriptions_ = *model->descriptions;
        showHeaderEntry(0);
        // Entry 0 is already on screen, so the first tick should show entry 1.
        currentHeaderAnimationIndex_ = 1;
        // A repeating timer that holds the page weakly, so it doesn't keep the page alive. It runs
        // until finish invalidates it.
        headerChangeTimer_ = foundation::Timer::scheduledTimer(seconds(headerChangeInterval), true,
                                                               [weak = weakSelf()](foundation::Timer&) {
                                                                   if (auto self = weak.lock())
                                                                       self->advanceHeader();
                                                               });
        return;
    }
    questionLabel_->setText(model->question);
    descriptionLabel_->setText(model->description.value_or(""));
    // Hiding the label also tells layOut to close the gap it would leave.
    descriptionLabel_->setHidden(!model->description);
}

// An index past the end of a list leaves that label's text as it was, so empty lists or lists of
// unequal length do no harm.
void OnboardingQuestionViewController::showHeaderEntry(std::size_t index) {
    if (index < animatedQuestions_.size()) questionLabel_->setText(animatedQuestions_[index]);
    if (index < animatedDescriptions_.size()) descriptionLabel_->setText(animatedDescriptions_[index]);
}

// The header over the top fade and the answers, and for a multiple choice the continue button
// under them, each placed by its own constraints (the column of a stack view measures wrapped
// labels and the button's title at a stale width here).
void OnboardingQuestionViewController::layOut() {
    const auto& root = view();
    const bool pad = KitDevice::isPad();
    blueTopGradientView_ = GradientView::make();
    // Fades from the page colour to the same colour at zero alpha, so no other tint shows in
    // between.
    blueTopGradientView_->setColors({pageColor(), pageColor().withAlphaComponent(0)});
    blueTopGradientView_->setLocations(std::vector<double>{0, 1});
    auto container = ui::UIView::make();
    root->addSubview(container);
    std::vector<std::shared_ptr<ui::UIView>> column{questionLabel_, descriptionLabel_, blueTopGradientView_,
                                                    answersContainerView_};
    const auto bottomInset = bottomSafeAreaInset();
    if (model->isMultiChoice) {
        continueButton_ = BottomButton::make();
        BottomButtonModel button;
        button.text = localized("base_continue");
        button.backgroundColor = Palette::accent();
        button.textColor = ui::UIColor::white();
        continueButton_->configure(button);
        // The button holds the page weakly, as the page owns the button.
        continueButton_->addHighlightingGesture(GestureRecognizerType::button, [weak = weakSelf()] {
            if (auto self = weak.lock()) self->commitAnswer();
        });
        // Stays invisible until updateContinueButton gives it an alpha, either from pageDidAppear
        // or on a selection change.
        continueButton_->setAlpha(0);
        column.push_back(continueButton_);
    } else {
        auto insets = answersViewController_->scrollView()->contentInset();
        // The container reaches the very bottom of the view, so the last answer needs room beneath
        // it. On a phone with a bottom safe area of 34 the extra inset is 48 - 34 = 14; with none
        // it is the full 48.
        insets.bottom = (pad ? 80 : 48) - bottomInset;
        answersViewController_->scrollView()->setContentInset(insets);
    }
    container->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& item : column) {
        // Every view must be in the container before the constraints are activated, because a
        // constraint needs a common ancestor for its two ends.
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(item);
    }
    const auto side = pad ? 80.0 : 24.0;
    // With a description it sits 16 below the question and the fade starts under it. Without one
    // the gap is 0 and the fade is tied straight to the question, so the hidden label takes no
    // space.
    const bool described = !descriptionLabel_->isHidden();
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints{
        container->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide().topAnchor()),
        container->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        container->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        container->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        questionLabel_->topAnchor().constraintEqualTo(container->topAnchor(), pad ? 48 : 20),
        descriptionLabel_->topAnchor().constraintEqualTo(questionLabel_->bottomAnchor(), described ? 16 : 0),
        blueTopGradientView_->topAnchor().constraintEqualTo(described ? descriptionLabel_->bottomAnchor()
                                                                      : questionLabel_->bottomAnchor()),
        blueTopGradientView_->heightAnchor().constraintEqualToConstant(40),
        answersContainerView_->topAnchor().constraintEqualTo(blueTopGradientView_->bottomAnchor()),
        model->isMultiChoice
            ? continueButton_->topAnchor().constraintEqualTo(answersContainerView_->bottomAnchor(), 16)
            : answersContainerView_->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
    };
    // Measured from the view's bottom edge, not the safe area, so the inset is added by hand: with
    // an inset of 34 the button ends 8 + 34 = 42 above the edge.
    if (continueButton_)
        constraints.push_back(
            continueButton_->bottomAnchor().constraintEqualTo(container->bottomAnchor(), -(8 + bottomInset)));
    for (const auto& item : column) {
        constraints.push_back(item->leadingAnchor().constraintEqualTo(container->leadingAnchor(), side));
        constraints.push_back(item->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -side));
    }
    ui::NSLayoutConstraint::activate(constraints);
}

// Brings the page in by stages. The question fades in from 0.2 to 0.9 seconds and the description
// from 0.9 to 1.6. The answers follow 0.2 later, at about 1.8, and the continue button starts at
// 3.4.
void OnboardingQuestionViewController::pageDidAppear() {
    const auto ease = ui::UIViewAnimationOptions::curveEaseOut;
    ui::UIView::animate(fadeDuration, 0.2, ease, [label = questionLabel_] { label->setAlpha(1); });
    ui::UIView::animate(
        fadeDuration, 0.9, ease, [label = descriptionLabel_] { label->setAlpha(1); },
        [weak = weakSelf()](bool) {
            foundation::DispatchQueue::main()->asyncAfter(seconds(0.2), [weak] {
                auto self = weak.lock();
                if (self && self->answersViewController_) self->answersViewController_->animateAppearance();
            });
        });
    if (!continueButton_) return;
    // The alpha is chosen when the animation block runs, so the button fades to its enabled or its
    // dimmed look depending on what is selected.
    ui::UIView::animate(fadeDuration, buttonDelay, ui::UIViewAnimationOptions::none, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->updateContinueButton();
    });
}

// Keeps the button's look and its response to taps in step: with nothing selected it is dimmed to
// 0.48 and ignores touches.
void OnboardingQuestionViewController::updateContinueButton() {
    if (!continueButton_ || !answersViewController_) return;
    const bool selected = !answersViewController_->selectedAnswers().empty();
    continueButton_->isUserInteractionEnabled = selected;
    continueButton_->setAlpha(selected ? 1 : disabledButtonAlpha);
}

void OnboardingQuestionViewController::advanceHeader() {
    const auto index = currentHeaderAnimationIndex_;
    // Both lists must hold the index, so the rotation is as long as the shorter one. With three
    // entries the ticks show 1, then 2; index 3 is outside, so entry 0 is shown and the next index
    // becomes 1.
    const bool inside = index < animatedQuestions_.size() && index < animatedDescriptions_.size();
    // The fades are added before the texts change so that they cover the change.
    fadeTransition(questionLabel_, 1);
    fadeTransition(descriptionLabel_, 1);
    showHeaderEntry(inside ? index : 0);
    currentHeaderAnimationIndex_ = inside ? index + 1 : 1;
    // A new text may wrap to a different height; laying out inside the animation slides the
    // answers to their new place instead of making them jump.
    ui::UIView::animate(1, [root = view()] { root->layoutIfNeeded(); });
}

void OnboardingQuestionViewController::answersViewControllerDidChangeSelection(
    OnboardingAnswersViewController&) {
    if (!model) return;
    // Picking a single choice is the commit itself; there is no button to press.
    if (!model->isMultiChoice) return commitAnswer();
    updateContinueButton();
}

void OnboardingQuestionViewController::commitAnswer() {
    if (!answersViewController_) return;
    const auto answer = answersViewController_->currentAnswer();
    if (!answer) return;
    // A repeated commit, such as a second tap during the animation, goes straight to finish. The
    // answer committed first is kept.
    if (answered_) return finish();
    answered_ = answer;
    // The language question and pages with animations off finish at once. Otherwise finish comes
    // from the list's callback when its animation ends.
    if (model->id != OnboardingQuestionID::language && isAnimationsEnabled) {
        answersViewController_->answeredState = answer;
        return answersViewController_->animateAnswered();
    }
    finish();
}

void OnboardingQuestionViewController::answersViewControllerDidFinishAnswerAnimation(
    OnboardingAnswersViewController& list) {
    // What counts as no selection depends on the list: an empty set for a multiple choice, no
    // current index for a single one. Then there is nothing to linger on, and the page finishes
    // without the short pause.
    const bool nothing = list.isMultiselectable() ? list.selectedAnswers().empty() : !list.currentIndex();
    if (nothing) return finish();
    foundation::DispatchQueue::main()->asyncAfter(seconds(0.15), [weak = weakSelf()] {
        if (auto self = weak.lock()) self->finish();
    });
}

void OnboardingQuestionViewController::finish() {
    if (nextButtonLocked_) return;
    if (headerChangeTimer_) headerChangeTimer_->invalidate();
    // Locked before the delegate is told, so a call back into finish from the listener returns at
    // once. The delayed finish after the animation is absorbed in the same way.
    nextButtonLocked_ = true;
    if (auto listener = delegate.lock()) listener->questionViewControllerDidFinish(*this);
}

}  // namespace zova
