#include "ui/UIViewController.hpp"

#include "ViewControllerRootView.hpp"
#include "foundation/FatalError.hpp"
#include "ui/CALayer.hpp"
#include "ui/UIScreen.hpp"

namespace ui {

UIViewController::UIViewController() = default;
UIViewController::~UIViewController() = default;

const std::shared_ptr<UIView>& UIViewController::view() {
    loadViewIfNeeded();
    return view_;
}

void UIViewController::loadViewIfNeeded() {
    if (view_) return;
    foundation::precondition(!loading_, "UIViewController: the view was asked for while it was being loaded");
    loading_ = true;
    loadView();
    loading_ = false;
    foundation::precondition(view_ != nullptr, "UIViewController::loadView must install a view");
    viewDidLoad();
}

void UIViewController::setView(std::shared_ptr<UIView> view) { view_ = std::move(view); }

void UIViewController::loadView() {
    auto root = std::make_shared<ViewControllerRootView>(UIScreen::main()->bounds(), weak_from_this());
    root->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    setView(std::move(root));
}

UITraitCollection UIViewController::traitCollection() const {
    if (view_ && view_->window()) return view_->traitCollection();
    return UIScreen::main()->traitCollection();
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    const bool shown = appearance_ == Appearance::appearing || appearance_ == Appearance::appeared;
    if (isAppearing == shown) return;
    animatedTransition_ = animated;
    if (isAppearing) {
        loadViewIfNeeded();
        appearance_ = Appearance::appearing;
        viewWillAppear(animated);
    } else {
        appearance_ = Appearance::disappearing;
        viewWillDisappear(animated);
    }
}

void UIViewController::endAppearanceTransition() {
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(animatedTransition_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(animatedTransition_);
    }
}

void UIViewController::willMoveToParentViewController(UIViewController* /*parent*/) {}
void UIViewController::didMoveToParentViewController(UIViewController* /*parent*/) {}

void UIViewController::setNeedsStatusBarAppearanceUpdate() {
    ++statusBarUpdates_;
    // The host draws again so a status bar drawn over the screen can follow.
    CALayer::noteChange();
}

}  // namespace ui
