#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughViewController.hpp"

namespace zova {

class MetricsManager;

// Wires a walkthrough: presenter, screen and the navigation controller that holds it (the
// screen is the delegate of its presentation). The opener shows the navigation controller.
namespace WalkthroughAssembly {

struct Module {
    std::shared_ptr<NavigationController> navigationController;
    std::shared_ptr<WalkthroughViewController> viewController;
    std::shared_ptr<WalkthroughPresenter> presenter;
};

WalkthroughPresenter::Dependencies dependencies(std::shared_ptr<MetricsManager> metrics,
                                                std::function<std::optional<std::string>()> goalAnswer);

Module build(WalkthroughPresenter::Dependencies dependencies, WalkthroughKind kind, bool manualDismiss,
             WalkthroughPresentation presentation, std::weak_ptr<IWalkthroughPresenterDelegate> delegate,
             std::shared_ptr<NavigationController> navigationController = nullptr);

}  // namespace WalkthroughAssembly

}  // namespace zova
