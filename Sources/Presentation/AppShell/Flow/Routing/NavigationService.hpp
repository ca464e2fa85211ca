#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Runtime/DelegateList.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// A tab bar the navigation service opens screens from: the screen its selected tab shows.
class INavigationServiceDelegate {
public:
    virtual ~INavigationServiceDelegate() = default;
    virtual std::shared_ptr<ui::UIViewController> selectedScreen() const = 0;
};

// Where screens opened from outside the tab's own flow (a shortcut, the desktop's action) are
// shown: the tracked tab bars' selected screens, once whatever was shown over them is closed.
class INavigationService {
public:
    virtual ~INavigationService() = default;
    // Tracks a tab bar (held weakly).
    virtual void add(const std::shared_ptr<INavigationServiceDelegate>& delegate) = 0;
    // The tracked tab bars' selected screens, in the order they were added.
    virtual std::vector<std::shared_ptr<ui::UIViewController>> selectedScreens() const = 0;
    // Closes what is presented over the tracked tab bars, then calls `then` on the main queue.
    virtual void restoreNavigation(std::function<void()> then) = 0;
    // Restores navigation, tells the system a mood check-in started, then starts the mood
    // tracker from each tracked tab bar's selected screen.
    virtual void openMoodTracker(MetricsFrom from) = 0;
};

template <>
struct LocatorEntry<INavigationService> {
    static constexpr std::string_view name = "INavigationService";
};

class NavigationService final : public INavigationService,
                                public std::enable_shared_from_this<NavigationService> {
public:
    // The mood tracker's flow from a screen, for a source.
    class MoodTrackerFlow {
    public:
        virtual ~MoodTrackerFlow() = default;
        virtual void start() = 0;
    };
    struct Dependencies {
        // Tells the system a mood check-in started (the mood-activity intent's donation).
        std::function<void()> donateMoodActivity;
        // The mood tracker flow presenting from a screen; none while the app has no mood tracker.
        std::function<std::shared_ptr<MoodTrackerFlow>(std::weak_ptr<ui::UIViewController>, MetricsFrom)>
            makeMoodTrackerFlow;
        std::function<void(const std::string&)> log;
    };

    static std::shared_ptr<NavigationService> make(Dependencies dependencies);
    explicit NavigationService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    void add(const std::shared_ptr<INavigationServiceDelegate>& delegate) override {
        delegates_.add(delegate);
    }
    std::vector<std::shared_ptr<ui::UIViewController>> selectedScreens() const override;
    void restoreNavigation(std::function<void()> then) override;
    void openMoodTracker(MetricsFrom from) override;

private:
    Dependencies dependencies_;
    DelegateList<INavigationServiceDelegate> delegates_;
    // The running mood tracker flows, kept until a new check-in replaces them.
    std::vector<std::shared_ptr<MoodTrackerFlow>> moodFlows_;
};

}  // namespace zova
