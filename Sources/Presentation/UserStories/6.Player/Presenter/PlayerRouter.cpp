/*
 * Carries out the player's navigation by passing each request to a route function given at
 * construction, together with the player's navigation controller. The controller is locked anew
 * for each call that needs it, so requests made after it is gone open nothing. Routes that weren't
 * supplied are skipped.
 */
#include "Presentation/UserStories/6.Player/Presenter/PlayerRouter.hpp"

#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetPresenter.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// When the controller or the route is missing, the completion is dropped and never runs.
void PlayerRouter::showSignIn(std::function<void()> completion) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !dependencies_.signIn) return;
    dependencies_.signIn(navigation, std::move(completion));
}

void PlayerRouter::showShare(const foundation::URL& url, const std::string& title,
                             const std::optional<std::string>& subtitle) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !dependencies_.share) return;
    dependencies_.share(navigation, url, title, subtitle);
}

void PlayerRouter::closePresented(std::function<void()> completion) {
    // Used on both paths below: the caller's completion runs first, then the action sheet's
    // overlay entry is dismissed by name.
    auto after = [completion = std::move(completion)] {
        if (completion) completion();
        ui::OverlayEntryPresenter::shared().dismiss(ActionSheetPresenter::entryName);
    };
    auto navigation = transitionHandler.lock();
    if (navigation && navigation->presentedViewController()) {
        navigation->dismiss(true, std::move(after));
        return;
    }
    // With nothing presented the work is still queued, not run inside this call.
    foundation::DispatchQueue::main()->async(std::move(after));
}

// The conclusion goes over the player's own screen: the player is presented over the screen it
// was opened from, so anything added under it there would stay hidden.
bool PlayerRouter::showOverview(const PlayerItem& item, const std::optional<PlayerAudio>& audio,
                                PlayerState state, std::function<void()> closePlayer) {
    // An empty navigation stack also gives false, as there is no screen to show the conclusion
    // over.
    auto navigation = transitionHandler.lock();
    if (!navigation || navigation->viewControllers().empty() || !dependencies_.overview) return false;
    return dependencies_.overview(navigation, item, audio, state, std::move(closePlayer));
}

void PlayerRouter::showMilestone(const MilestonePopupType& milestone) {
    if (dependencies_.milestone) dependencies_.milestone(milestone);
}

}  // namespace zova
