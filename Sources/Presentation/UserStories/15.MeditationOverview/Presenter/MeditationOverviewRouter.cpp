/*
 * Presents sheets from the overview screen, which it locks for each call and never keeps alive.
 */
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewRouter.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

bool MeditationOverviewRouter::present(std::shared_ptr<ui::UIViewController> screen,
                                       std::function<void()> completion) {
    auto from = transitionHandler.lock();
    // On false the completion is dropped without being called.
    if (!from || !screen) return false;
    from->present(std::move(screen), true, std::move(completion));
    return true;
}

void MeditationOverviewRouter::openGiftSharing() {
    auto from = transitionHandler.lock();
    if (!from || !makeGiftSharing_) return;
    // The sharing screen may keep its output closure, so the closure holds the overview screen
    // weakly. An output of false leaves the sheet open.
    std::weak_ptr<ui::UIViewController> weak = from;
    auto sharing = makeGiftSharing_([weak](bool done) {
        if (!done) return;
        if (auto screen = weak.lock()) screen->dismiss(true);
    });
    // The maker may return null, and then no empty navigation controller is presented.
    if (!sharing) return;
    from->present(NavigationController::make(std::move(sharing)), true);
}

}  // namespace zova
