#pragma once

#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerInterfaces.hpp"

namespace zova {

class IMoodTrackerSelectedEmojiView {
public:
    virtual ~IMoodTrackerSelectedEmojiView() = default;
    // Shows the one mood chip (when a mood is given), bound to the updater when there is one.
    virtual void configure(std::optional<MoodTrackerModel::MoodEmojiTag> mood,
                           const std::shared_ptr<MoodEmojiUpdater>& updater) = 0;
};

// The selected-mood row's logic: shows its starting mood, and on a refresh the mood and the
// habit-mark updater of the delegate's record.
class MoodTrackerSelectedEmojiPresenter {
public:
    MoodTrackerSelectedEmojiPresenter(std::optional<MoodTrackerModel::MoodEmojiTag> emoji,
                                      std::weak_ptr<IMoodTrackerSelectedEmojiPresenterDelegate> delegate)
        : delegate_(std::move(delegate)), emoji_(emoji) {}

    std::weak_ptr<IMoodTrackerSelectedEmojiView> view;

    void viewDidLoad() {
        if (auto screen = view.lock()) screen->configure(emoji_, nullptr);
    }
    void refresh();
    std::optional<MoodTrackerModel::MoodEmojiTag> emoji() const { return emoji_; }

private:
    std::weak_ptr<IMoodTrackerSelectedEmojiPresenterDelegate> delegate_;
    std::optional<MoodTrackerModel::MoodEmojiTag> emoji_;
    std::shared_ptr<MoodEmojiUpdater> emojiUpdater_;
};

// The tags step's top row: the chosen mood as one chip that does not react to taps; the flying
// copy from the picker lands on it. It slides up invisibly while the copy flies in.
class MoodTrackerSelectedEmojiViewController final : public ZovaStyledViewController,
                                                     public IMoodTrackerSelectedEmojiView,
                                                     public TagListViewDelegate,
                                                     public ScrollStackContainableController,
                                                     public ScrollStackRowAnimatable {
public:
    static constexpr ui::CGFloat slideDistance = 75;

    MoodTrackerSelectedEmojiViewController(std::shared_ptr<MoodTrackerSelectedEmojiPresenter> presenter,
                                           std::shared_ptr<IComponentsFactory> componentsFactory)
        : presenter_(std::move(presenter)), componentsFactory_(std::move(componentsFactory)) {}
    static std::shared_ptr<MoodTrackerSelectedEmojiViewController> build(
        std::optional<MoodTrackerModel::MoodEmojiTag> emoji,
        std::weak_ptr<IMoodTrackerSelectedEmojiPresenterDelegate> delegate);

    const std::shared_ptr<TagListView>& emojiListView();
    const std::shared_ptr<MoodTrackerSelectedEmojiPresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;
    void configure(std::optional<MoodTrackerModel::MoodEmojiTag> mood,
                   const std::shared_ptr<MoodEmojiUpdater>& updater) override;

    std::optional<ScrollStackControllerSize> sizeForAxis(ui::NSLayoutConstraintAxis, ScrollStackRow&,
                                                         ScrollStack&) override {
        return std::nullopt;
    }
    void reloadContent(ScrollStack&, ScrollStackRow&, bool) override { presenter_->refresh(); }

    ScrollStackAnimationInfo animationInfo() const override { return {0.9, 0, 0.25, 0.8}; }
    void willBeginAnimationTransition(bool toHide) override;
    void animateTransition(bool toHide) override;
    void didEndAnimationTransition(bool) override;

private:
    std::shared_ptr<MoodTrackerSelectedEmojiPresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    std::shared_ptr<TagListView> emojiListView_;
};

}  // namespace zova
