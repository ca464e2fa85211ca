/*
 * Presents and pushes screens, and finds the screen or scene currently in front. The presenting
 * helpers share one order: check the pointers, set the styles, then present. The two functions
 * that need the front screen start from the same walk up the key window's chain of presented
 * controllers.
 */
#include "Presentation/AppShell/Base/Controllers/PresentationShortcuts.hpp"

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// A style left unset keeps whatever the controller already has, so a screen may choose its own
// defaults.
void applyStyles(ui::UIViewController& controller, const PresentationStyles& styles) {
    if (styles.presentation) controller.modalPresentationStyle = *styles.presentation;
    if (styles.transition) controller.modalTransitionStyle = *styles.transition;
}

// A controller that is already presenting cannot present another, so the walk goes on to the end
// of the chain: a root showing A, which shows B, gives B.
std::shared_ptr<ui::UIViewController> lastPresentedFromKeyRoot() {
    auto window = currentKeyWindow();
    if (!window) return nullptr;
    auto top = rootViewController(*window);
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}

}  // namespace

void presentController(ui::UIViewController& presenter,
                       const std::shared_ptr<ui::UIViewController>& controller, PresentationStyles styles,
                       bool animated, std::function<void()> completion) {
    if (!controller) return;
    // The styles must be in place before `present`, which reads them to set up the transition.
    applyStyles(*controller, styles);
    // The wrapper tests the closure when it runs, so an empty `completion` is never called.
    presenter.present(controller, animated, [completion = std::move(completion)] {
        if (completion) completion();
    });
}

void presentFrom(const std::shared_ptr<ui::UIViewController>& controller,
                 const std::shared_ptr<ui::UIViewController>& presenter, PresentationStyles styles,
                 std::function<void()> completion) {
    if (!presenter || !controller) return;
    applyStyles(*controller, styles);
    presenter->present(controller, true, std::move(completion));
}

void presentOnTopMost(const std::shared_ptr<ui::UIViewController>& controller, PresentationStyles styles,
                      std::function<void()> completion) {
    auto top = lastPresentedFromKeyRoot();
    if (!top || !controller) return;
    applyStyles(*controller, styles);
    top->present(controller, true, std::move(completion));
}

void push(const ui::UIViewController& receiver, const std::shared_ptr<ui::UIViewController>& controller) {
    if (!controller) return;
    if (auto navigation = receiver.navigationController()) navigation->pushViewController(controller, true);
}

// Returns at once; the answer arrives later through `onYes`, so whatever the closure captures must
// still be valid then. Cancelling reports nothing to the caller.
void showYesOrCancelAlert(ui::UIViewController& receiver, const std::string& message,
                          std::function<void()> onYes) {
    auto alert = ZovaAlertController::make("", message, ui::UIAlertControllerStyle::alert);
    alert->addAction(ui::UIAlertAction::make("Да", ui::UIAlertActionStyle::destructive,
                                             [onYes = std::move(onYes)](ui::UIAlertAction&) {
                                                 if (onYes) onYes();
                                             }));
    alert->addAction(ui::UIAlertAction::make("Отменить", ui::UIAlertActionStyle::defaultStyle));
    receiver.present(alert, true);
}

std::shared_ptr<ui::UIViewController> topScreen() {
    auto top = lastPresentedFromKeyRoot();
    while (auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(top)) {
        auto inner = navigation->topViewController();
        // An empty stack has no top, so the navigation controller itself is the answer rather than
        // null.
        if (!inner) break;
        top = inner;
    }
    return top;
}

// Null scenes are skipped. With several active scenes, the first in iteration order wins.
std::shared_ptr<ui::UIWindowScene> foregroundActiveScene() {
    for (const auto& scene : ui::UIApplication::shared()->connectedScenes())
        if (scene && scene->activationState() == ui::UISceneActivationState::foregroundActive) return scene;
    return nullptr;
}

}  // namespace zova
