/*
 * Builds the row controllers of the mood tracker screen, handing the interactive ones the
 * presenter they report to.
 */
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerStackItemsFactory.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Header/MoodTrackerHeaderViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Picker/MoodTrackerPickerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/SelectedEmoji/MoodTrackerSelectedEmojiViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerPresenter.hpp"
#include "Services/MoodTracker/MoodTags.hpp"

namespace zova {

// The presenter must not be null, since its personal goal is read here to choose the tags. The
// screen later finds a row by the type of its controller and takes the first match, so each type
// should appear only once in this list.
std::vector<std::shared_ptr<ui::UIViewController>> MoodTrackerStackItemsFactory::makeRows(
    const std::shared_ptr<MoodTrackerPresenter>& presenter, const std::string& headerTitle) {
    std::vector<MoodTrackerModel::MoodEmojiTag> moods;
    // The picker gets the moods in the order of allMoods(), so reordering that list reorders the
    // picker.
    for (const auto& info : MoodTrackerModel::allMoods()) moods.push_back(info.mood);
    // The picker starts with no mood chosen, while the selected-mood row needs one from the start.
    return {
        MoodTrackerHeaderViewController::build(headerTitle),
        MoodTrackerSelectedEmojiViewController::build(MoodTrackerModel::MoodEmojiTag::calm, presenter),
        RateTagsAssembly::build(presenter, localized("moodTracker_addTags"),
                                moodTags(presenter->personalGoal()), {}),
        RateCommentAssembly::build(
            presenter,
            {"", localized("rateSession_yourComment"), RateCommentView::RateCommentInsets::regular},
            commentLimit, RateCommentViewController::CommentKind::moodTrackerKind),
        MoodTrackerPickerViewController::build({moods, std::nullopt}, presenter),
    };
}

}  // namespace zova
