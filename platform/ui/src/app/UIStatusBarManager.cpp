#include "ui/UIStatusBarManager.hpp"

#include "ui/UIPresentationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

std::shared_ptr<UIViewController> keyRoot(const UIWindowScene& scene) {
    auto key = scene.keyWindow();
    auto controller = key ? scene.rootViewController(*key) : nullptr;
    // A presentation that covers the whole screen answers for the status bar (a sheet does not).
    for (int depth = 0; controller && depth < 64; ++depth) {
        auto presented = controller->presentedViewController();
        if (!presented) break;
        const auto style = presented->presentationController()->presentationStyle();
        if (style != UIModalPresentationStyle::fullScreen &&
            style != UIModalPresentationStyle::overFullScreen)
            break;
        controller = std::move(presented);
    }
    return controller;
}

// Containers hand the question on to the child they show (a navigation stack's top screen,
// the selected tab), down to a controller that answers for itself.
template <typename Next>
std::shared_ptr<UIViewController> answering(std::shared_ptr<UIViewController> controller, Next next) {
    for (int depth = 0; controller && depth < 64; ++depth) {
        auto child = next(*controller);
        if (!child || child == controller) break;
        controller = std::move(child);
    }
    return controller;
}

}  // namespace

CGRect UIStatusBarManager::statusBarFrame() const {
    if (isStatusBarHidden()) return {};
    const auto& screen = *scene_.screen();
    return {0, 0, screen.bounds().width(), screen.safeAreaInsets().top};
}

UIStatusBarStyle UIStatusBarManager::statusBarStyle() const {
    auto root = answering(keyRoot(scene_),
                          [](const UIViewController& c) { return c.childViewControllerForStatusBarStyle(); });
    return root ? root->preferredStatusBarStyle() : UIStatusBarStyle::defaultStyle;
}

bool UIStatusBarManager::isStatusBarHidden() const {
    auto root = answering(
        keyRoot(scene_), [](const UIViewController& c) { return c.childViewControllerForStatusBarHidden(); });
    return root && root->prefersStatusBarHidden();
}

}  // namespace ui
