/*
 * Closes what is presented over the tracked tab bars and then runs follow-up work on the main
 * queue. openMoodTracker goes through restoreNavigation, which counts the dismissals it starts and
 * sets a timeout beside them; whichever ends first takes the callback. The flows it then starts
 * are held in moodFlows_ until the next check-in clears them.
 */
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"

#include <chrono>
#include <utility>

#include "foundation/DispatchQueue.hpp"
#include "ui/UITabBarController.hpp"

namespace zova {
namespace {

// How long the restore waits for a dismissal that never reports (one refused because another
// presentation was still moving) before it goes on anyway.
constexpr auto restoreTimeout = std::chrono::milliseconds(1500);

// The controller at the root of a screen's containers: the tab bar that shows it.
std::shared_ptr<ui::UIViewController> containerRoot(const std::shared_ptr<ui::UIViewController>& screen) {
    if (auto tabBar = screen->tabBarController()) return tabBar;
    // Without a tab bar, climbs the parents to the outermost container, which is the screen itself
    // when it has no parent.
    auto root = screen;
    while (root->parent()) root = root->parent();
    return root;
}

}  // namespace

std::shared_ptr<NavigationService> NavigationService::make(Dependencies dependencies) {
    return std::make_shared<NavigationService>(std::move(dependencies));
}

std::vector<std::shared_ptr<ui::UIViewController>> NavigationService::selectedScreens() const {
    std::vector<std::shared_ptr<ui::UIViewController>> screens;
    for (const auto& delegate : delegates_.live()) {
        if (auto screen = delegate->selectedScreen()) screens.push_back(std::move(screen));
    }
    return screens;
}

void NavigationService::restoreNavigation(std::function<void()> then) {
    // `then` runs once: after the last dismissal reports, or after the timeout.
    auto once = std::make_shared<std::function<void()>>(std::move(then));
    auto finish = [once] {
        if (!*once) return;
        // Emptying the shared slot is what makes `then` run once: a later report or the timeout
        // finds it empty and returns. An empty `then` queues nothing.
        auto work = std::exchange(*once, nullptr);
        foundation::DispatchQueue::main()->async(std::move(work));
    };
    // Shared by the dismissal callbacks. With two dismissals under way it stands at 2, the first
    // report brings it to 1, and the second to 0, which ends the wait.
    auto pending = std::make_shared<int>(0);
    for (const auto& screen : selectedScreens()) {
        auto root = containerRoot(screen);
        if (!root->presentedViewController()) continue;
        ++*pending;
        root->dismiss(false, [pending, finish] {
            if (--*pending == 0) finish();
        });
    }
    // Nothing is left to wait for, so the work is queued now instead of after the timeout.
    if (*pending == 0) {
        finish();
        return;
    }
    foundation::DispatchQueue::main()->asyncAfter(restoreTimeout, finish);
}

void NavigationService::openMoodTracker(MetricsFrom from) {
    // Held weakly because the restore can take up to the timeout, and the service may go in the
    // meantime.
    std::weak_ptr<NavigationService> weak = shared_from_this();
    restoreNavigation([weak, from] {
        auto self = weak.lock();
        if (!self) return;
        if (self->dependencies_.donateMoodActivity) self->dependencies_.donateMoodActivity();
        self->moodFlows_.clear();
        // The screens are read again after the restore, so the flows start from the tabs selected
        // now.
        for (const auto& screen : self->selectedScreens()) {
            auto flow = self->dependencies_.makeMoodTrackerFlow
                            ? self->dependencies_.makeMoodTrackerFlow(screen, from)
                            : nullptr;
            if (!flow) {
                if (self->dependencies_.log)
                    self->dependencies_.log("Mood check-in from " + std::string(rawValue(from)) +
                                            ": the app has no mood tracker to open");
                continue;
            }
            // Stored before it starts, so that the flow has an owner while start() runs.
            self->moodFlows_.push_back(flow);
            flow->start();
        }
    });
}

}  // namespace zova
