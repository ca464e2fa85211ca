/*
 * Builds the overview's router, row factory, presenter and screen, links them, and can embed the
 * result in a navigation controller. The screen holds the presenter strongly and the presenter
 * holds the router and factory, while the links back to the screen are weak, so no ownership cycle
 * forms between them.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewAssembly.hpp"

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

std::shared_ptr<MeditationOverviewViewController> MeditationOverviewAssembly::make(
    const std::shared_ptr<ui::UINavigationController>& navigation, Input input, Dependencies dependencies) {
    auto factory = std::make_shared<MeditationOverviewStackItemsFactory>(std::move(dependencies.stackItems));
    auto router = std::make_shared<MeditationOverviewRouter>(std::move(dependencies.makeGiftSharing));
    auto presenter = std::make_shared<MeditationOverviewPresenter>(input.state, std::move(input.item),
                                                                   std::move(input.audio), router, factory,
                                                                   std::move(dependencies.presenter));
    // Once registered, the presenter can hear account updates before its view has loaded.
    if (dependencies.accountUpdater) dependencies.accountUpdater->addDelegate(presenter);
    auto screen =
        std::make_shared<MeditationOverviewViewController>(presenter, std::move(dependencies.screen));
    screen->requestReview = std::move(dependencies.requestReview);
    // The back links can only be set here, because the screen takes the presenter in its
    // constructor. They must be in place before the view loads, since loading builds the rows and
    // shows them through `view`.
    presenter->view = std::static_pointer_cast<IMeditationOverviewView>(screen);
    presenter->screen = screen;
    router->parentTransitionHandler = navigation;
    router->transitionHandler = screen;
    screen->modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
    return screen;
}

std::shared_ptr<MeditationOverviewViewController> MeditationOverviewAssembly::embed(
    const std::shared_ptr<ui::UINavigationController>& navigation, Input input, Dependencies dependencies) {
    // Checked before `make`, so a refused call registers no presenter with the account updater.
    if (input.state == PlayerState::music || !navigation || navigation->viewControllers().empty())
        return nullptr;
    auto first = navigation->viewControllers().front();
    auto screen = make(navigation, std::move(input), std::move(dependencies));
    embedSlidingUp(*first, screen);
    // Comes after embedding because it looks at the screen's parent at that moment to choose the
    // navigation item.
    screen->setupForNavigationController();
    return screen;
}

}  // namespace zova
