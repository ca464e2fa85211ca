/*
 * Shows the check-in row and sends taps on its card and its button to the presenter's
 * `startCheckIn`. The three subviews are made on first use by their getters, so the presenter and
 * the layout code reach the same objects whichever asks first. Loading lays the views out, then
 * lets the presenter fill the card through `moodTrackerView`. For that the presenter's `view` must
 * be set before the screen's view loads.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

const std::shared_ptr<ui::UILabel>& MeditationOverviewMoodTrackerViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = ui::UILabel::make();
        titleLabel_->setText(localized(titleKey));
        titleLabel_->setFont(Fonts::bold(titleFontSize));
        titleLabel_->setTextColor(ui::UIColor::white());
        titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
        // Zero means no limit on lines, so a long translation wraps and makes the row taller
        // instead of being cut off.
        titleLabel_->setNumberOfLines(0);
    }
    return titleLabel_;
}

std::shared_ptr<MoodTrackerView> MeditationOverviewMoodTrackerViewController::moodTrackerView() {
    if (!moodTrackerView_) {
        moodTrackerView_ = MoodTrackerView::make();
        // The card gives way to the overview's scrolling; a lift inside it starts a check-in.
        std::weak_ptr<IMeditationOverviewMoodTrackerPresenter> weak = presenter_;
        // The gesture is added once, with the card, so later calls of the getter can't make a
        // single tap start several check-ins. The handler holds the presenter weakly: the card
        // doesn't prolong its life, and a tap after it has gone does nothing.
        PressStateAnimatable::addHighlightingGesture(moodTrackerView_, GestureRecognizerType::nonScrollable,
                                                     [weak](ui::UIGestureRecognizer&) {
                                                         if (auto presenter = weak.lock())
                                                             presenter->startCheckIn();
                                                     });
    }
    return moodTrackerView_;
}

const std::shared_ptr<BottomButton>& MeditationOverviewMoodTrackerViewController::moodTrackerButton() {
    if (!moodTrackerButton_) {
        moodTrackerButton_ = BottomButton::make();
        BottomButtonModel model;
        model.text = localized(buttonKey);
        model.backgroundColor = Palette::white();
        model.borderColor = ui::UIColor::clear();
        model.borderWidth = 0;
        model.textColor = Palette::darkText();
        moodTrackerButton_->configure(model);
        std::weak_ptr<IMeditationOverviewMoodTrackerPresenter> weak = presenter_;
        // Takes the same route as a tap on the card, again with a weak hold on the presenter and
        // added only when the button is made.
        moodTrackerButton_->addHighlightingGesture(GestureRecognizerType::default_, [weak] {
            if (auto presenter = weak.lock()) presenter->startCheckIn();
        });
    }
    return moodTrackerButton_;
}

void MeditationOverviewMoodTrackerViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    layOut();
    // Comes after the layout because the presenter calls `layoutIfNeeded` on the card, which by
    // then is in the view tree with its constraints active.
    presenter_->viewDidLoad();
}

void MeditationOverviewMoodTrackerViewController::layOut() {
    const auto& title = titleLabel();
    const auto card = moodTrackerView();
    const auto& button = moodTrackerButton();
    for (const auto& subview : std::initializer_list<std::shared_ptr<ui::UIView>>{title, card, button}) {
        // Left on, the autoresizing mask would add constraints of its own that clash with those
        // below.
        subview->setTranslatesAutoresizingMaskIntoConstraints(false);
        view()->addSubview(subview);
    }
    const ui::CGFloat inset = KitDevice::isPad() ? padInset : phoneInset;
    const auto& root = view();
    // The views form an unbroken chain from the root's top to its bottom, which is what gives the
    // row its height: the fixed gaps add up to 48 + 30 + 34 + 57 = 169 points, plus the heights of
    // the three views. Dropping one vertical link would leave the height undefined. Trailing and
    // bottom offsets are negative because they are measured inwards from the root's far edges; on
    // a phone a 390-point row leaves 390 - 2 * 47 = 296 points for each view.
    ui::NSLayoutConstraint::activate({
        title->topAnchor().constraintEqualTo(root->topAnchor(), titleTop),
        title->leadingAnchor().constraintEqualTo(root->leadingAnchor(), inset),
        title->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -inset),
        card->topAnchor().constraintEqualTo(title->bottomAnchor(), cardTop),
        card->leadingAnchor().constraintEqualTo(root->leadingAnchor(), inset),
        card->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -inset),
        button->topAnchor().constraintEqualTo(card->bottomAnchor(), buttonTop),
        button->leadingAnchor().constraintEqualTo(root->leadingAnchor(), inset),
        button->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -inset),
        button->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -buttonBottom),
    });
}

void MeditationOverviewMoodTrackerViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    moodTrackerView();
}

void MeditationOverviewMoodTrackerViewController::viewDidDisappear(bool animated) {
    ZovaStyledViewController::viewDidDisappear(animated);
    moodTrackerView();
}

}  // namespace zova
