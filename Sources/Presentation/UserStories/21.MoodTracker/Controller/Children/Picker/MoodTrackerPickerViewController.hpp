#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerInterfaces.hpp"

namespace zova {

class IMoodTrackerPickerView {
public:
    virtual ~IMoodTrackerPickerView() = default;
    // One chip per mood (its title and emoji); `chosen` shown selected.
    virtual void showMoods(const std::vector<MoodTrackerModel::MoodEmojiTag>& moods,
                           std::optional<MoodTrackerModel::MoodEmojiTag> chosen) = 0;
};

// The picker's logic: fills the list and passes the screen's requests on to its delegate.
class MoodTrackerPickerPresenter {
public:
    struct ConfigurationModel {
        std::vector<MoodTrackerModel::MoodEmojiTag> emojis;
        std::optional<MoodTrackerModel::MoodEmojiTag> chosenEmoji;
    };
    MoodTrackerPickerPresenter(std::weak_ptr<IMoodTrackerPickerPresenterDelegate> delegate,
                               ConfigurationModel model)
        : delegate(std::move(delegate)), model_(std::move(model)) {}

    std::weak_ptr<IMoodTrackerPickerView> view;
    std::weak_ptr<IMoodTrackerPickerPresenterDelegate> delegate;

    void viewDidLoad() {
        if (auto screen = view.lock()) screen->showMoods(model_.emojis, model_.chosenEmoji);
    }
    void selectionAnimationFinished() {
        if (auto listener = delegate.lock()) listener->hidePickerRow();
    }
    const ConfigurationModel& model() const { return model_; }

private:
    ConfigurationModel model_;
};

// The mood tracker's picker row: the moods as emoji chips in wrapping rows. A tap selects the
// chip, hands a floating copy of it to the delegate, fades the row out and hides it; taps are
// ignored while that or a row transition runs.
class MoodTrackerPickerViewController final : public ZovaStyledViewController,
                                              public IMoodTrackerPickerView,
                                              public TagListViewDelegate,
                                              public ScrollStackRowAnimatable {
public:
    static constexpr double fadeDuration = 0.15;

    MoodTrackerPickerViewController(std::shared_ptr<MoodTrackerPickerPresenter> presenter,
                                    std::shared_ptr<IComponentsFactory> componentsFactory)
        : presenter_(std::move(presenter)), componentsFactory_(std::move(componentsFactory)) {}
    static std::shared_ptr<MoodTrackerPickerViewController> build(
        MoodTrackerPickerPresenter::ConfigurationModel model,
        std::weak_ptr<IMoodTrackerPickerPresenterDelegate> delegate);

    const std::shared_ptr<TagListView>& emojiListView();
    bool selectionLocked() const { return selectionLocked_; }

    void viewDidLoad() override;
    void showMoods(const std::vector<MoodTrackerModel::MoodEmojiTag>& moods,
                   std::optional<MoodTrackerModel::MoodEmojiTag> chosen) override;
    void tagPressed(const std::string& title, TagView& tagView, TagListView& sender) override;

    ScrollStackAnimationInfo animationInfo() const override { return {0.15, 0, 0.25, 0.9}; }
    void willBeginAnimationTransition(bool toHide) override;
    void animateTransition(bool toHide) override;
    void didEndAnimationTransition(bool toHide) override;

private:
    std::shared_ptr<MoodTrackerPickerPresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    std::shared_ptr<TagListView> emojiListView_;
    std::weak_ptr<TagView> selectedTagView_;
    bool selectionLocked_ = false;

    std::shared_ptr<TagView> floatingCopy(const TagView& tag) const;
    void finishSelection(const std::shared_ptr<TagView>& tag);
};

}  // namespace zova
