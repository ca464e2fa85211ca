/*
 * Wraps the completions of presenting and dismissing so that the status bar is refreshed before
 * control returns to the caller's work. Both overrides call shared_from_this(), so a shared_ptr
 * must already own the controller.
 */
#include "Presentation/Shell/ViewController.hpp"

#include "Presentation/Shell/StatusBarFollowingCompletion.hpp"

namespace zova {

void ViewController::present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                             std::function<void()> completion) {
    ZovaStyledViewController::present(controller, animated,
                                      completionUpdatingStatusBar(shared_from_this(), std::move(completion)));
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    ZovaStyledViewController::dismiss(animated,
                                      completionUpdatingStatusBar(shared_from_this(), std::move(completion)));
}

}  // namespace zova
