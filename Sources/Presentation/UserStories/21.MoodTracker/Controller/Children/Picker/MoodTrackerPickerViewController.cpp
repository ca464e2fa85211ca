/*
 * Runs the mood picker row, from filling the chip list to handing a tapped mood over and hiding
 * the row. The presenter supplies the moods on load, and a tap goes through tagPressed() to the
 * delegate, then through a fade to finishSelection(), which asks the delegate to hide the row. The
 * three transition methods animate the row and restore the tapped chip when it is shown again.
 * selectionLocked_ and selectedTagView_ carry the state between these steps.
 */
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Picker/MoodTrackerPickerViewController.hpp"

#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerLayout.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTitles.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

std::shared_ptr<MoodTrackerPickerViewController> MoodTrackerPickerViewController::build(
    MoodTrackerPickerPresenter::ConfigurationModel model,
    std::weak_ptr<IMoodTrackerPickerPresenterDelegate> delegate) {
    auto presenter = std::make_shared<MoodTrackerPickerPresenter>(std::move(delegate), std::move(model));
    auto controller =
        std::make_shared<MoodTrackerPickerViewController>(presenter, std::make_shared<ComponentsFactory>());
    presenter->view = controller;
    return controller;
}

// Built on first use and not in the constructor, because shared_from_this() works only once a
// shared_ptr owns the controller.
const std::shared_ptr<TagListView>& MoodTrackerPickerViewController::emojiListView() {
    if (!emojiListView_) {
        emojiListView_ = componentsFactory_->createMoodEmojiListView(Palette::rowBackground(), false);
        emojiListView_->delegate =
            std::static_pointer_cast<MoodTrackerPickerViewController>(shared_from_this());
    }
    return emojiListView_;
}

void MoodTrackerPickerViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& list = emojiListView();
    list->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(list);
    const ui::CGFloat inset = MoodTrackerLayout::rowSideInset();
    const ui::CGFloat maxWidth = Screen::current() == Screen::iPhone::iPhone5 ? 300 : 350;
    // The cap and the centring (750) outrank the side edges (500). If the insets leave 500 points,
    // the edges ask for 500 but the list stops at 350 and sits in the middle; if they leave 280,
    // no rule conflicts and the list fills the space between them.
    auto centred = list->centerXAnchor().constraintEqualTo(view()->centerXAnchor());
    centred->setPriority(750);
    auto leading = list->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), inset);
    auto trailing = list->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -inset);
    leading->setPriority(500);
    trailing->setPriority(500);
    auto width = list->widthAnchor().constraintLessThanOrEqualToConstant(maxWidth);
    width->setPriority(750);
    ui::NSLayoutConstraint::activate({
        list->topAnchor().constraintEqualTo(view()->topAnchor()),
        list->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
        centred,
        leading,
        trailing,
        width,
    });
    presenter_->viewDidLoad();
}

void MoodTrackerPickerViewController::showMoods(const std::vector<MoodTrackerModel::MoodEmojiTag>& moods,
                                                std::optional<MoodTrackerModel::MoodEmojiTag> chosen) {
    const auto& list = emojiListView();
    // Chips are added without clearing the list, which fits the single call made by the presenter
    // when the view loads. The selection follows the loop because the chosen chip has to exist
    // first.
    for (auto mood : moods) list->addTag(localizedTitle(mood), std::string(MoodTrackerModel::emoji(mood)));
    if (chosen) list->selectTags({std::string(MoodTrackerModel::emoji(*chosen))}, true);
    list->setNeedsLayout();
}

// Keeps the chip's style but strips its border, corners and background, leaving white text. The
// normal and selected variants are both set because the source chip may be in either state.
std::shared_ptr<TagView> MoodTrackerPickerViewController::floatingCopy(const TagView& tag) const {
    auto copy = TagView::copying(tag);
    copy->copyStyle(tag);
    copy->setTextColor(ui::UIColor::white());
    copy->setSelectedTextColor(ui::UIColor::white());
    copy->setBorderWidth(0);
    copy->setCornerRadius(0);
    copy->setTagBackgroundColor(ui::UIColor::clear());
    copy->setSelectedBackgroundColor(ui::UIColor::clear());
    return copy;
}

void MoodTrackerPickerViewController::tagPressed(const std::string&, TagView& tagView, TagListView& sender) {
    if (selectionLocked_) return;
    // Taken before anything else so that a second tap during the fade returns at once and cannot
    // start another selection.
    selectionLocked_ = true;
    for (const auto& selected : sender.selectedTags()) selected->setSelected(false);
    tagView.setSelected(true);
    // The list passes the chip as a plain reference, so its owning pointer is found by comparing
    // addresses. The frame lookup, the weak member and the animation's completion need that
    // pointer.
    std::shared_ptr<TagView> tapped;
    for (const auto& tag : sender.tagViews())
        if (tag.get() == &tagView) tapped = tag;
    selectedTagView_ = tapped;
    auto copy = floatingCopy(tagView);
    const ui::CGRect source = sender.frameOfTag(tapped).value_or(ui::CGRect{});
    ui::CGRect target;
    // The landing frame is taken from the second chip and raised by the tapped chip's emoji
    // offset: a frame at y = 10 with an offset of 8 gives y = 2. With fewer than two chips, or no
    // frame for the second, it stays a zero rectangle.
    if (sender.tagViews().size() > 1) {
        if (auto second = sender.frameOfTag(sender.tagViews()[1])) {
            target = *second;
            target.origin.y -= tagView.emojiTopY();
        }
    }
    const auto* root = view().get();
    const auto from = sender.convert(source, root);
    // A zero rectangle is passed on unconverted, since converting it would add the list's position
    // and the delegate could no longer recognise it as empty.
    const auto to = target == ui::CGRect{} ? target : sender.convert(target, root);
    if (auto mood = MoodTrackerModel::moodFromEmoji(tagView.emojiText()))
        if (auto delegate = presenter_->delegate.lock()) delegate->moodPicked(*mood, copy, from, to);
    // Done after the copy was made and handed over, so the original's content does not appear
    // alongside it.
    tagView.setContentHidden(true);
    // The animation holds the controller weakly and so does not prolong its life; if the
    // controller is gone, both blocks do nothing.
    std::weak_ptr<MoodTrackerPickerViewController> weak =
        std::static_pointer_cast<MoodTrackerPickerViewController>(shared_from_this());
    ui::UIView::animate(
        fadeDuration,
        [weak] {
            if (auto self = weak.lock()) self->view()->setAlpha(0);
        },
        [weak, tapped](bool) {
            if (auto self = weak.lock()) self->finishSelection(tapped);
        });
}

// Runs when the fade ends. The chip is deselected and made transparent here, and
// animateTransition() makes it opaque again through selectedTagView_ when the row returns.
void MoodTrackerPickerViewController::finishSelection(const std::shared_ptr<TagView>& tag) {
    presenter_->selectionAnimationFinished();
    if (tag) {
        emojiListView()->hideTags({tag->titleText()}, false);
        tag->setSelected(false);
        tag->setAlpha(0);
    }
    selectionLocked_ = false;
}

// Locks taps in both directions. Only a row about to appear is reset to transparent, which gives
// animateTransition() a starting point to fade in from.
void MoodTrackerPickerViewController::willBeginAnimationTransition(bool toHide) {
    selectionLocked_ = true;
    if (toHide) return;
    view()->setTransform(ui::CGAffineTransform::identity());
    view()->setAlpha(0);
}

void MoodTrackerPickerViewController::animateTransition(bool toHide) {
    view()->setTransform(ui::CGAffineTransform::identity());
    view()->setAlpha(toHide ? 0 : 1);
    if (toHide) return;
    if (auto tag = selectedTagView_.lock()) {
        tag->setAlpha(1);
        tag->setContentHidden(false);
    }
    emojiListView()->showTags({}, false);
}

// After hiding, selectedTagView_ is kept so that the next showing can find the chip and restore
// it. After showing, it is dropped and taps are accepted again.
void MoodTrackerPickerViewController::didEndAnimationTransition(bool toHide) {
    auto tag = selectedTagView_.lock();
    if (toHide) {
        if (tag) tag->setContentHidden(true);
        return;
    }
    if (tag) tag->setContentHidden(false);
    selectedTagView_.reset();
    selectionLocked_ = false;
}

}  // namespace zova
