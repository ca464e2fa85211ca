/*
 * Implements two ways to open and close screens behind one interface: through a weakly held
 * presenter, or through closures supplied by the owner.
 */
#include "Presentation/AppShell/Base/Navigation/IScreenNavigator.hpp"

namespace zova {

void ModalPresentScreenNavigator::present(const std::shared_ptr<ui::UIViewController>& controller,
                                          bool animated, std::function<void()> completion) {
    // `lock` holds the presenter for the length of the call, so it cannot be released midway.
    if (auto presenter = presentingViewController.lock())
        presenter->present(controller, animated, std::move(completion));
}

void ModalPresentScreenNavigator::dismiss(bool animated, std::function<void()> completion) {
    if (auto presenter = presentingViewController.lock()) presenter->dismiss(animated, std::move(completion));
}

std::shared_ptr<ui::UINavigationController> ModalPresentScreenNavigator::navigationController() const {
    return std::dynamic_pointer_cast<ui::UINavigationController>(presentingViewController.lock());
}

void CustomScreenNavigator::present(const std::shared_ptr<ui::UIViewController>& controller, bool,
                                    std::function<void()> completion) {
    // An unset closure is skipped but the completion still runs, so a flow waiting on it goes on.
    // The `animated` argument is ignored.
    if (toOpen) toOpen(controller);
    if (completion) completion();
}

void CustomScreenNavigator::dismiss(bool, std::function<void()> completion) {
    if (toClose) toClose();
    if (completion) completion();
}

}  // namespace zova
