/*
 * Builds a set card's screen inside a navigation stack, presents it, and supplies the callbacks
 * through which that screen opens further ones. `open` makes the stack, chooses between the
 * card-expansion transition and a plain full-screen cover, presents, and then records the opening.
 * The callbacks from `routes` hold the stack weakly and copy the dependencies they need, so they
 * can outlive the call that made them. A callback that presents something itself first locks the
 * stack and does nothing when it has gone.
 */
#include "Presentation/UserStories/8.Main/Router/CardSetRouter.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "Presentation/UserStories/23.DictorInfo/Controller/DictorInfoViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewModel.hpp"
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"
#include "Views/CardSetViews/CardSetViewController.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

namespace {

// Asks before a finished set is played again from its first session.
void confirmStartOver(const std::weak_ptr<ui::UINavigationController>& navigation,
                      std::function<void(bool)> answered) {
    // With the stack gone no alert is shown and `answered` is not called.
    auto stack = navigation.lock();
    if (!stack) return;
    auto alert =
        ZovaAlertController::make(localized("alerts_startOver_title"), localized("alerts_startOver_message"),
                                  ui::UIAlertControllerStyle::alert);
    // The answer comes on the next turn of the main loop, once the alert has gone.
    auto answer = [answered](bool again) {
        // `answer` builds one handler for each button: false for cancel, true for starting over.
        return [answered, again](ui::UIAlertAction&) {
            foundation::DispatchQueue::main()->async([answered, again] {
                if (answered) answered(again);
            });
        };
    };
    alert->addAction(
        ui::UIAlertAction::make(localized("base_cancel"), ui::UIAlertActionStyle::cancel, answer(false)));
    alert->addAction(ui::UIAlertAction::make(localized("alerts_startOver_button"),
                                             ui::UIAlertActionStyle::defaultStyle, answer(true)));
    // A controller that is already presenting can't present a second one, so the alert goes over
    // whatever the stack is showing, one level up.
    auto top = stack->presentedViewController() ? stack->presentedViewController() : stack;
    top->present(alert, true, nullptr);
}

}  // namespace

std::shared_ptr<CardSetViewController> CardSetRouter::makeCardSetViewController(
    const std::weak_ptr<ui::UINavigationController>& navigation, const AppDomain::Card& card,
    const Dependencies& dependencies) {
    // Missing factories fall back to a default model and an empty narrator list, so the screen can
    // still be built.
    return CardSetViewController::make(
        {.card = card,
         .routes = routes(navigation, dependencies),
         .model = dependencies.model ? dependencies.model() : CardSetContentViewModel::Dependencies{},
         .narrators =
             dependencies.narrators ? dependencies.narrators(card) : std::vector<AppDomain::Person>{},
         .screen = dependencies.screen});
}

std::shared_ptr<ui::UINavigationController> CardSetRouter::makeCardSetNavigationController(
    const AppDomain::Card& card, const Dependencies& dependencies) {
    auto navigation = NavigationController::make(nullptr);
    // The stack has to exist before its root screen, since the screen's routes are bound to it.
    navigation->setViewControllers({makeCardSetViewController(navigation, card, dependencies)}, false);
    // This style is only the default for callers that present the stack themselves; `open`
    // replaces it in both of its branches.
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::overCurrentContext;
    navigation->hidesBottomBarWhenPushed = true;
    return navigation;
}

bool CardSetRouter::open(const AppDomain::Card& card, MetricsFrom from,
                         const std::shared_ptr<ui::UINavigationController>& parent,
                         const Dependencies& dependencies, const CardRouter::CardExpansion& expansion) {
    if (!parent) return false;
    auto navigation = makeCardSetNavigationController(card, dependencies);
    // Growing out of the card takes both the expand info and the delegate; with just one of them
    // the screen covers in full.
    if (expansion.expandInfo && expansion.transitions) {
        // The delegate belongs to the card router and serves each set it opens, so the tapped
        // card's info is written to it before presenting, replacing that of the previous opening.
        expansion.transitions->cardExpandInfo = expansion.expandInfo;
        navigation->modalPresentationStyle = ui::UIModalPresentationStyle::custom;
        navigation->transitioningDelegate = expansion.transitions;
    } else {
        navigation->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    }
    parent->present(navigation, true, nullptr);
    // Recorded after presenting, so an attempt without a parent is never counted.
    if (dependencies.setOpened) dependencies.setOpened(card, from);
    return true;
}

// The screen in the stack holds these routes, so a strong pointer back to the stack would form a
// cycle and neither would be released.
CardSetRoutes CardSetRouter::routes(std::weak_ptr<ui::UINavigationController> navigation,
                                    const Dependencies& dependencies) {
    CardSetRoutes routes;
    routes.openPlayer = [navigation, dependencies](const PlayerItem& item, MetricsFrom from) {
        auto stack = navigation.lock();
        if (!stack || !dependencies.playerDependencies) return;
        // The player opens through its declarative entry, over the set screen's stack.
        auto present = [item, from, navigation, makePlayer = dependencies.playerDependencies] {
            // Locked again because the check-in can stay open for a while, and the stack may be
            // dismissed before it is answered.
            auto shown = navigation.lock();
            if (!shown) return;
            const PlayerViewModel entry(
                item, PlayerItemRouter{std::make_shared<ModalPresentScreenNavigator>(shown)}, from);
            entry.openPlayer(makePlayer());
        };
        if (dependencies.moodCheckIn)
            dependencies.moodCheckIn().open(item, stack, from, std::move(present));
        else
            present();
    };
    routes.openArticle = [navigation, dependencies](const ArticleReaderItem& item, MetricsFrom from) {
        // The stack is not checked here: if it has gone, the opener receives a null parent.
        if (dependencies.openArticle)
            dependencies.openArticle(item, from, navigation.lock());
        else if (dependencies.log)
            dependencies.log("Open article " + item.title + " from the set screen");
    };
    routes.openNarrator = [navigation](const AppDomain::Person& person) {
        auto stack = navigation.lock();
        if (!stack) return;
        // The set screen on top hears the page's close and dismisses it.
        auto delegate = std::dynamic_pointer_cast<IDictorInfoPresenterDelegate>(stack->topViewController());
        auto module = DictorInfoViewController::make(delegate);
        module.presenter->update(person);
        stack->present(NavigationController::make(module.screen), true, nullptr);
    };
    routes.confirmStartOver = [navigation](std::function<void(bool)> answered) {
        confirmStartOver(navigation, std::move(answered));
    };
    // Just the two callbacks used here are captured. When only the log is available, `signedIn` is
    // dropped without being called.
    routes.signIn = [navigation, signIn = dependencies.signIn,
                     log = dependencies.log](std::function<void(bool)> signedIn) {
        auto stack = navigation.lock();
        if (!stack) return;
        if (signIn)
            signIn(stack, std::move(signedIn));
        else if (log)
            log("Open sign-in from the set screen");
    };
    return routes;
}

}  // namespace zova
