#include "Presentation/AppShell/Base/Controllers/StatusBarFollowingCompletion.hpp"

namespace zova {

std::function<void()> completionUpdatingStatusBar(const std::shared_ptr<ui::UIViewController>& controller,
                                                  std::function<void()> completion) {
    // The weak capture lets the controller be released while the transition runs. The caller's
    // completion goes first, so any changes it makes are in place before the refresh.
    return [weak = std::weak_ptr(controller), completion = std::move(completion)] {
        if (completion) completion();
        if (auto strong = weak.lock()) strong->setNeedsStatusBarAppearanceUpdate();
    };
}

}  // namespace zova
