#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/ScreenServices.hpp"
#include "Presentation/AppShell/Base/Navigation/IScreenNavigator.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/19.Walkthrough/Presenter/WalkthroughPresenter.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerRouter.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerPresenter.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "vendors/MixpanelType.hpp"

namespace zova {

class MoodTrackerViewController;

// Runs one mood check-in in a sheet over the screen it was opened from: the mood walkthrough on
// first use, then the picker, the tags-and-comment step for the chosen mood, and the save. The
// caller hears `moodSaved` when a record was stored and `closed` once when the sheet is gone.
// The caller keeps the coordinator alive until `closed`. Main thread only.
//
// The app's `Dependencies` are made by the composition root (`makeMoodTrackerDependencies`),
// which hands them to every screen that opens a check-in.
class MoodTrackerCoordinator final : public IWalkthroughPresenterDelegate,
                                     public IMoodTrackerPresenterDelegate,
                                     public std::enable_shared_from_this<MoodTrackerCoordinator> {
public:
    struct OutputEvent {
        enum class Kind { closed, moodSaved };
        Kind kind = Kind::closed;
        bool moodSaved = false;  // with `closed`: whether a mood was saved
        static OutputEvent closed(bool saved) { return {Kind::closed, saved}; }
        static OutputEvent saved() { return {Kind::moodSaved, true}; }
    };
    struct Dependencies {
        std::shared_ptr<UserSettings> userSettings;
        std::function<void(std::string_view event, const vendors::Properties& properties)> track;
        // Tells the system a mood check-in started (the log-a-mood intent's donation).
        std::function<void()> donateMoodActivity;
        WalkthroughPresenter::Dependencies walkthrough;
        MoodTrackerPresenter::Dependencies screen;
        MoodTrackerRouter::SignUpOpener openSignUp;
        // What the check-in screen's base is given.
        ScreenServices screenServices = {};
    };
    using Output = std::function<void(const OutputEvent&)>;

    // Presents over `presenting` (held weakly: once it is gone nothing is shown or reported).
    static std::shared_ptr<MoodTrackerCoordinator> make(std::weak_ptr<ui::UIViewController> presenting,
                                                        MetricsFrom from, Dependencies dependencies);
    MoodTrackerCoordinator(std::shared_ptr<IScreenNavigator> navigator, MetricsFrom from,
                           Dependencies dependencies);

    void start(Output completion);

    MetricsFrom from() const { return from_; }
    const std::shared_ptr<NavigationController>& navigationController() const {
        return navigationController_;
    }

    void walkthroughDidFinish(WalkthroughKind kind, bool isDismissed, bool isCompleted) override;
    void moodTrackerDidReport(const MoodTrackerState& state) override;

private:
    std::shared_ptr<IScreenNavigator> navigator_;
    std::shared_ptr<NavigationController> navigationController_ = NavigationController::make();
    MetricsFrom from_;
    Dependencies dependencies_;
    Output output_;
    std::function<void(const MoodTrackerState&)> moodTrackerCompletion_;
    std::function<void(bool)> walkthroughCompletion_;

    std::shared_ptr<MoodTrackerViewController> buildScreen(
        const MoodTrackerState& state, std::function<void(const MoodTrackerState&)> handler);
    void handleReport(const MoodTrackerState& state);
    void showWalkthrough();
    void send(const OutputEvent& event);
};

template <>
struct LocatorEntry<MoodTrackerCoordinator::Dependencies> {
    static constexpr std::string_view name = "MoodTrackerCoordinator::Dependencies";
};

}  // namespace zova
