#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentPresenter.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsPresenter.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodEmojiUpdater.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerInterfaces.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/MoodTracker/MoodRecordStore.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "vendors/MixpanelType.hpp"

namespace zova {

// One step of a mood check-in: the picker, or the tags and comment for a chosen mood. It edits
// the record, decides which rows show, saves the record for a signed-in (not anonymous) user and
// reports each step to the flow. Main thread only.
class MoodTrackerPresenter final : public IMoodTrackerPickerPresenterDelegate,
                                   public IMoodTrackerSelectedEmojiPresenterDelegate,
                                   public IRateTagsPresenterDelegate,
                                   public IRateCommentPresenterDelegate,
                                   public std::enable_shared_from_this<MoodTrackerPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<IMoodRecordStore> store;
        std::function<bool()> isAnonymous;
        // The account's name for the header ("…, how are you?"), none or empty for the plain title.
        std::function<std::optional<std::string>()> accountName;
        // The account's onboarding goal: it leads the tags with the habit the user wants to leave.
        std::function<std::optional<std::string>()> personalGoal;
        // Whether the chosen mood's chip shows the habit mark while a habit tag is ticked.
        std::function<bool()> isHabitIndicatorEnabled;
        // A saved record with a habit tag dates that habit's last activity.
        std::function<void(RateSessionTag habit, foundation::Date date)> setLastHabitActivity;
        std::function<void(std::string_view event, const vendors::Properties& properties)> track;
        // The "mood saved" toast over the key window.
        std::function<void()> showSavedToast;
        std::function<void(const std::string&)> debugLog;
    };
    static constexpr double closeDelayAfterSave = 0.9;

    MoodTrackerPresenter(MoodTrackerState state, MetricsFrom from,
                         std::weak_ptr<IMoodTrackerPresenterDelegate> delegate,
                         std::shared_ptr<IMoodTrackerRouter> router,
                         std::shared_ptr<IMoodTrackerStackItemsFactory> stackItemsFactory,
                         Dependencies dependencies);

    std::weak_ptr<IMoodTrackerView> view;
    std::function<void()> flowCompletion;

    const MoodTrackerState& state() const { return state_; }
    MetricsFrom from() const { return from_; }
    const MoodTrackerModel& moodTrackerModel() const { return model_; }
    reactive::CurrentValueSubject<bool>& isHarmfulTagSelected() { return isHarmfulTagSelected_; }
    // The header's title: with the account's name when it has one.
    std::string headerTitle() const;
    std::optional<std::string> personalGoal() const {
        return dependencies_.personalGoal ? dependencies_.personalGoal() : std::nullopt;
    }

    // The screen's life.
    void viewDidLoad();
    void viewWillAppear();
    // Whether a swipe may take the sheet away: not on the tags step.
    bool canDismissBySwipe() const { return state_.kind != MoodTrackerState::Kind::tagsComment; }
    void close();
    void didDismissBySwipe();
    void back();
    void save();

    // Row delegates.
    void moodPicked(MoodTrackerModel::MoodEmojiTag mood, const std::shared_ptr<TagView>& copy,
                    ui::CGRect frame, ui::CGRect targetFrame) override;
    void hidePickerRow() override;
    std::optional<MoodTrackerModel::MoodEmojiTag> currentMood() const override { return model_.mood; }
    std::shared_ptr<MoodEmojiUpdater> moodEmojiUpdater() const override { return moodEmojiUpdater_; }
    void tagDidChange(RateSessionTag tag, bool isSelected) override;
    void commentDidChange(const std::string& comment) override;

private:
    MoodTrackerState state_;
    MetricsFrom from_;
    std::weak_ptr<IMoodTrackerPresenterDelegate> delegate_;
    std::shared_ptr<IMoodTrackerRouter> router_;
    std::shared_ptr<IMoodTrackerStackItemsFactory> stackItemsFactory_;
    Dependencies dependencies_;
    MoodTrackerModel model_;
    reactive::CurrentValueSubject<bool> isHarmfulTagSelected_{false};
    std::vector<reactive::AnyCancellable> cancelables_;
    std::shared_ptr<MoodEmojiUpdater> moodEmojiUpdater_;
    bool finished_ = false;
    // A save in flight or done: a second tap writes no second record.
    bool saving_ = false;

    void applyMood(MoodTrackerModel::MoodEmojiTag mood);
    void report(const MoodTrackerState& state);
    void finish(bool saved);
    void performSave();
    void didSave();
    void log(const std::string& line) const;
};

}  // namespace zova
