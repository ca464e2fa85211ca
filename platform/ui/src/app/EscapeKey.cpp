/*
 * Picks what a press of Escape closes and reports whether the press was used up. It finds the
 * topmost presentation of the key window, looks for a close item on the screen shown there, and
 * falls back to the user's dismissal with the delegate's consent.
 */
#include "EscapeKey.hpp"

#include <vector>

#include "../presentation/UIPresentationMachinery.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIPresentationController.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

bool isCloseItem(const UIBarButtonItem& item) {
    // A disabled item is passed over, and the search goes on to other items and containers.
    if (!item.isEnabled()) return false;
    const auto kind = item.systemItem();
    return item.closesOnEscape ||
           (kind && (*kind == UIBarButtonSystemItem::close || *kind == UIBarButtonSystemItem::cancel));
}

// The close item the screen shows on its bar, from the screen up through its containers.
std::shared_ptr<UIBarButtonItem> closeItemOf(const std::shared_ptr<UIViewController>& screen) {
    // The nearest screen wins over its containers, and on each bar the right items come before the
    // left ones.
    for (auto current = screen; current; current = current->parent()) {
        auto& item = current->navigationItem();
        for (const auto* items : {&item.rightBarButtonItems(), &item.leftBarButtonItems()})
            for (const auto& candidate : *items)
                if (candidate && isCloseItem(*candidate)) return candidate;
    }
    return nullptr;
}

// The screen the user sees inside a presented controller.
std::shared_ptr<UIViewController> visibleScreen(const std::shared_ptr<UIViewController>& presented) {
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(presented))
        if (auto top = navigation->topViewController()) return top;
    return presented;
}

}  // namespace

bool closeTopPresentation(const UIWindowScene& scene) {
    auto window = scene.keyWindow();
    if (!window) return false;
    auto presenter = scene.rootViewController(*window);
    if (!presenter) return false;
    std::shared_ptr<UIViewController> top;
    for (auto next = presenter->presentedViewController(); next; next = next->presentedViewController()) {
        // A controller on its way out no longer counts. If A presents B and B is being dismissed,
        // Escape acts on A; if only one is presented and it is leaving, nothing is closed.
        if (next->isBeingDismissed()) break;
        top = next;
    }
    if (!top) return false;
    if (auto item = closeItemOf(visibleScreen(top))) {
        item->perform();
        return true;
    }
    auto presentation = top->presentationController();
    if (!presentation) return false;
    auto delegate = presentation->delegate.lock();
    // A modal screen is refused without asking the delegate. A refusal still returns true, since
    // the key has been dealt with.
    if (top->isModalInPresentation ||
        (delegate && !delegate->presentationControllerShouldDismiss(*presentation))) {
        if (delegate) delegate->presentationControllerDidAttemptToDismiss(*presentation);
        return true;
    }
    UIPresentationMachinery::dismissByUser(*presentation, nullptr);
    return true;
}

}  // namespace ui
