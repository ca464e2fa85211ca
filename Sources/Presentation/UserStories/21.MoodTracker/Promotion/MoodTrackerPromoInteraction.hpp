#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"
#include "Presentation/UserStories/25.Banner/Presenter/BannerModel.hpp"

namespace zova {

class UserSettings;

// Offers a mood check-in in a banner before the user goes on, and answers once: check in
// (`showMoodTracker`) or go on (`continue_`). "Never" turns the offer off for good; with the
// offer off the answer is `continue_` at once, without a banner.
class MoodTrackerPromoInteraction : public std::enable_shared_from_this<MoodTrackerPromoInteraction> {
public:
    using Action = MoodTrackerPromoAction;
    static constexpr double duration = 7;
    static constexpr const char* addId = "add";
    static constexpr const char* skipId = "skip";
    static constexpr const char* neverId = "never";

    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        // Builds the banner screen for the model and shows it over the key window; false when
        // it could not be shown.
        std::function<bool(BannerModel, BannerAnswerClosure)> showBanner;
    };
    static std::shared_ptr<MoodTrackerPromoInteraction> make(Dependencies dependencies);
    explicit MoodTrackerPromoInteraction(Dependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    std::function<void(Action)> completion;

    // Continues at once with the offer off; else shows the banner on a later main-queue turn.
    void start();
    // The banner's answer: the "add" button or a tap on the mood card check in, "never" turns
    // the offer off and goes on, anything else ("skip", the time running out) goes on.
    void answer(const std::string& id);

    // The offer's banner, its texts localised.
    static BannerModel bannerModel();

private:
    void finish(Action action);

    Dependencies dependencies_;
};

}  // namespace zova
