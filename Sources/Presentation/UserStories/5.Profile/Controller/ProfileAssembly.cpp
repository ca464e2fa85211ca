/*
 * Creates the profile tab's objects and connects them in two passes. First each object is made
 * from those it needs: router and factory, then presenter, view model, screen and navigation
 * controller. Then the links back are set, from presenter to view model, factory to presenter and
 * router to navigation controller, as their targets did not exist earlier.
 */
#include "Presentation/UserStories/5.Profile/Controller/ProfileAssembly.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/NavigationBar/PassThroughNavigationBar.hpp"

namespace zova {

ProfileAssembly::Module ProfileAssembly::build(Dependencies dependencies) {
    auto router = ProfileRouter::make(std::move(dependencies.router));
    auto factory = ProfileDataSourceFactory::make(std::move(dependencies.factory));
    auto presenterDependencies = std::move(dependencies.presenter);
    // Replaces whatever router and factory the caller put in the presenter's dependencies.
    presenterDependencies.router = router;
    presenterDependencies.factory = factory;
    auto presenter = ProfilePresenter::make(std::move(presenterDependencies));
    auto viewModel = std::make_shared<ProfileListViewModel>(presenter);
    auto screen = ProfileListViewController::make({
        .viewModel = viewModel,
        .accountStore = std::move(dependencies.accountStore),
        .componentsFactory = std::move(dependencies.componentsFactory),
        .metrics = dependencies.metrics,
        .offersStatsSharing = router->offersStatsSharing(),
        .screen = std::move(dependencies.screen),
    });
    auto navigation = std::make_shared<NavigationController>([] { return PassThroughNavigationBar::make(); });
    navigation->setViewControllers({screen});
    presenter->view = viewModel;
    factory->output = presenter;
    // The router locks this link on each use, so the navigation controller must be kept alive
    // through the returned module for its screens to open.
    router->transitionHandler = navigation;
    return {navigation, screen, presenter, router};
}

}  // namespace zova
