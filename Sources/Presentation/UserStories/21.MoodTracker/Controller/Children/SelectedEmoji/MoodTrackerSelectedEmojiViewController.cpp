/*
 * Shows the chosen mood as a single chip and keeps it in step with the delegate's current mood.
 * The first display uses the mood given to build(), without an updater; a later refresh() asks the
 * delegate for both and passes them to configure(), which replaces the chip. The transition
 * methods move the row while it is transparent and make it opaque at the end.
 */
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/SelectedEmoji/MoodTrackerSelectedEmojiViewController.hpp"

#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerLayout.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodEmojiUpdater.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTitles.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

// Overwrites the starting mood with the delegate's answer. If the delegate is gone, mood and
// updater both become empty, and configure() then leaves the chip already on screen.
void MoodTrackerSelectedEmojiPresenter::refresh() {
    auto delegate = delegate_.lock();
    emoji_ = delegate ? delegate->currentMood() : std::nullopt;
    emojiUpdater_ = delegate ? delegate->moodEmojiUpdater() : nullptr;
    if (auto screen = view.lock()) screen->configure(emoji_, emojiUpdater_);
}

std::shared_ptr<MoodTrackerSelectedEmojiViewController> MoodTrackerSelectedEmojiViewController::build(
    std::optional<MoodTrackerModel::MoodEmojiTag> emoji,
    std::weak_ptr<IMoodTrackerSelectedEmojiPresenterDelegate> delegate) {
    auto presenter = std::make_shared<MoodTrackerSelectedEmojiPresenter>(emoji, std::move(delegate));
    auto controller = std::make_shared<MoodTrackerSelectedEmojiViewController>(
        presenter, std::make_shared<ComponentsFactory>());
    presenter->view = controller;
    return controller;
}

const std::shared_ptr<TagListView>& MoodTrackerSelectedEmojiViewController::emojiListView() {
    if (!emojiListView_) {
        emojiListView_ = componentsFactory_->createMoodEmojiListView(ui::UIColor::clear(), true);
        emojiListView_->delegate =
            std::static_pointer_cast<MoodTrackerSelectedEmojiViewController>(shared_from_this());
    }
    return emojiListView_;
}

void MoodTrackerSelectedEmojiViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& list = emojiListView();
    list->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(list);
    const ui::CGFloat inset = MoodTrackerLayout::rowSideInset();
    ui::NSLayoutConstraint::activate({
        list->topAnchor().constraintEqualTo(view()->topAnchor()),
        list->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
        list->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), inset),
        list->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -inset),
    });
    // Triggers the first configure(), so it follows the layout of the list.
    presenter_->viewDidLoad();
}

void MoodTrackerSelectedEmojiViewController::configure(std::optional<MoodTrackerModel::MoodEmojiTag> mood,
                                                       const std::shared_ptr<MoodEmojiUpdater>& updater) {
    const auto& list = emojiListView();
    // Old chips are removed before the new one is added, so repeated refreshes still leave one.
    // Without a mood the list keeps its chip and only the highlighting is cleared.
    if (mood) {
        list->removeAllTags(false);
        auto chip = list->addTag(localizedTitle(*mood), std::string(MoodTrackerModel::emoji(*mood)));
        // Each call creates a new chip, so the updater has to be bound again every time. On first
        // load it is null and the chip stays unbound.
        if (updater) updater->bind(chip);
    }
    list->removeHighlighting();
    list->setNeedsLayout();
}

// The row turns transparent in both directions. Only when it is about to appear is it also moved
// 75 points down, so that animateTransition() has a distance to travel.
void MoodTrackerSelectedEmojiViewController::willBeginAnimationTransition(bool toHide) {
    view()->setAlpha(0);
    if (!toHide) view()->setTransform(ui::CGAffineTransform::translation(0, slideDistance));
}

// Showing moves the offset from 75 to 0, hiding from 0 to 75. Alpha is held at 0 throughout, so
// the movement itself is not seen.
void MoodTrackerSelectedEmojiViewController::animateTransition(bool toHide) {
    view()->setTransform(toHide ? ui::CGAffineTransform::translation(0, slideDistance)
                                : ui::CGAffineTransform::identity());
    view()->setAlpha(0);
}

// Restores opacity after either direction, since both earlier steps leave the view at 0. For a row
// being shown, this is the moment its chip becomes visible.
void MoodTrackerSelectedEmojiViewController::didEndAnimationTransition(bool) { view()->setAlpha(1); }

}  // namespace zova
