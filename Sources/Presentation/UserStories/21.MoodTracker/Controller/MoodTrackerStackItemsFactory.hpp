#pragma once

#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerInterfaces.hpp"

namespace zova {

// The five rows of the mood tracker screen, in order: header, selected mood (starting with the
// calm mood), the life-area tags, the comment box and the picker of the twelve moods.
class MoodTrackerStackItemsFactory final : public IMoodTrackerStackItemsFactory {
public:
    static constexpr int commentLimit = 2000;
    std::vector<std::shared_ptr<ui::UIViewController>> makeRows(
        const std::shared_ptr<MoodTrackerPresenter>& presenter, const std::string& headerTitle) override;
};

}  // namespace zova
