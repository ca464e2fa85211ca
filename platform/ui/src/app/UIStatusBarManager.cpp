#include "ui/UIStatusBarManager.hpp"

#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

std::shared_ptr<UIViewController> keyRoot(const UIWindowScene& scene) {
    auto key = scene.keyWindow();
    return key ? scene.rootViewController(*key) : nullptr;
}

}  // namespace

CGRect UIStatusBarManager::statusBarFrame() const {
    if (isStatusBarHidden()) return {};
    const auto& screen = *scene_.screen();
    return {0, 0, screen.bounds().width(), screen.safeAreaInsets().top};
}

UIStatusBarStyle UIStatusBarManager::statusBarStyle() const {
    auto root = keyRoot(scene_);
    return root ? root->preferredStatusBarStyle() : UIStatusBarStyle::defaultStyle;
}

bool UIStatusBarManager::isStatusBarHidden() const {
    auto root = keyRoot(scene_);
    return root && root->prefersStatusBarHidden();
}

}  // namespace ui
