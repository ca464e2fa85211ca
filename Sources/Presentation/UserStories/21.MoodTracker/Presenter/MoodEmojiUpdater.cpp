/*
 * Subscribes a chip to the habit flag; the indicator is looked up again for each value, so a chip
 * without one is simply passed over.
 */
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodEmojiUpdater.hpp"

#include "Presentation/SharedElements/Views/Tags/HabitIndicatorView.hpp"
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"

namespace zova {

void MoodEmojiUpdater::bind(const std::shared_ptr<TagView>& chip) {
    std::weak_ptr<TagView> weak = chip;
    cancelables_.push_back(isHarmfulTagSelected.sink([weak](bool selected) {
        if (auto tag = weak.lock())
            if (const auto& indicator = tag->habitIndicatorView()) indicator->update(selected);
    }));
}

}  // namespace zova
