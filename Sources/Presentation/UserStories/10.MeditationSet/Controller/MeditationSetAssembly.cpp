/*
 * Connects router, presenter and view controller for one card and presents the result in a fresh
 * navigation stack. The stack has to exist before the screen, because the screen's routes are
 * bound to it.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetAssembly.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetRouter.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

std::shared_ptr<MeditationSetViewController> MeditationSetAssembly::build(
    const AppDomain::Card& card, const std::weak_ptr<ui::UINavigationController>& navigation,
    const Dependencies& dependencies) {
    auto router =
        std::make_shared<MeditationSetRouter>(CardSetRouter::routes(navigation, dependencies.routes));
    // Without a presenter factory the presenter gets default-constructed dependencies.
    auto presenter = MeditationSetPresenter::make(
        card, Theme::dark, std::move(router),
        dependencies.presenter ? dependencies.presenter() : MeditationSetPresenter::Dependencies{});
    return MeditationSetViewController::make(std::move(presenter), dependencies.routes.screen);
}

bool MeditationSetAssembly::open(const AppDomain::Card& card, MetricsFrom from,
                                 const std::shared_ptr<ui::UINavigationController>& parent,
                                 const Dependencies& dependencies,
                                 const CardRouter::CardExpansion& expansion) {
    // Leaves before anything is built, so `setOpened` is not called either.
    if (!parent) return false;
    auto navigation = NavigationController::make(nullptr);
    // The stack owns the screen while the screen's routes refer back weakly, which avoids an
    // ownership cycle.
    navigation->setViewControllers({build(card, navigation, dependencies)}, false);
    navigation->hidesBottomBarWhenPushed = true;
    // Growing out of the card needs both the expand info and the transition delegate; if either is
    // absent, the full-screen style is used. Style and delegate must be set before `present`,
    // which reads them.
    if (expansion.expandInfo && expansion.transitions) {
        expansion.transitions->cardExpandInfo = expansion.expandInfo;
        navigation->modalPresentationStyle = ui::UIModalPresentationStyle::custom;
        navigation->transitioningDelegate = expansion.transitions;
    } else {
        navigation->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    }
    parent->present(navigation, true, nullptr);
    // Reported once presentation has been requested, without waiting for the animation to finish.
    if (dependencies.routes.setOpened) dependencies.routes.setOpened(card, from);
    return true;
}

}  // namespace zova
