#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerState.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "ui/CGGeometry.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

class MoodEmojiUpdater;
class MoodTrackerPresenter;
class TagView;

// The rows of the mood tracker screen, top to bottom.
enum class MoodTrackerRow { header, selectedEmoji, tags, comment, picker };

// Hears the screen's reports (the flow).
class IMoodTrackerPresenterDelegate {
public:
    virtual ~IMoodTrackerPresenterDelegate() = default;
    virtual void moodTrackerDidReport(const MoodTrackerState& state) = 0;
};

// The picker row's reports: a chip was tapped (with its floating copy, its frame and where the
// copy should land, both in the picker's view), and its fade-out ended.
class IMoodTrackerPickerPresenterDelegate {
public:
    virtual ~IMoodTrackerPickerPresenterDelegate() = default;
    virtual void moodPicked(MoodTrackerModel::MoodEmojiTag mood, const std::shared_ptr<TagView>& copy,
                            ui::CGRect frame, ui::CGRect targetFrame) = 0;
    virtual void hidePickerRow() = 0;
};

// What the selected-mood row reads when it refreshes.
class IMoodTrackerSelectedEmojiPresenterDelegate {
public:
    virtual ~IMoodTrackerSelectedEmojiPresenterDelegate() = default;
    virtual std::optional<MoodTrackerModel::MoodEmojiTag> currentMood() const = 0;
    virtual std::shared_ptr<MoodEmojiUpdater> moodEmojiUpdater() const = 0;
};

// Opens the sign-up screen over the mood tracker; `signedIn` tells whether it ended signed in.
class IMoodTrackerRouter {
public:
    virtual ~IMoodTrackerRouter() = default;
    virtual void openSignUp(std::function<void(bool signedIn)> completion) = 0;
};

// What the presenter asks of its screen.
class IMoodTrackerView {
public:
    virtual ~IMoodTrackerView() = default;
    virtual void setRows(const std::vector<std::shared_ptr<ui::UIViewController>>& rows) = 0;
    // A missing row does nothing (the completion does not run).
    virtual void setRowHidden(MoodTrackerRow row, bool hidden, bool animated,
                              std::function<void()> completion = {}) = 0;
    virtual void setTagViewCopy(const std::shared_ptr<TagView>& copy) = 0;
    virtual void scrollToSelectedEmoji() = 0;
    // Lays the copy over the screen at `frame` (picker coordinates) and flies it to `target`.
    virtual void flyEmojiCopy(const std::shared_ptr<TagView>& copy, ui::CGRect frame, ui::CGRect target) = 0;
    virtual void reloadSelectedEmoji() = 0;
    // Back from the tags step: the rows and the copy go back to the picker, then the step closes.
    virtual void runBackTransition() = 0;
    virtual void dismissScreen(bool animated, std::function<void()> completion) = 0;
};

// Builds the screen's five rows for the presenter.
class IMoodTrackerStackItemsFactory {
public:
    virtual ~IMoodTrackerStackItemsFactory() = default;
    // The presenter is the delegate of the rows that report.
    virtual std::vector<std::shared_ptr<ui::UIViewController>> makeRows(
        const std::shared_ptr<MoodTrackerPresenter>& presenter, const std::string& headerTitle) = 0;
};

}  // namespace zova
