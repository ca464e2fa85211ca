/*
 * Runs a view controller's life: loading its view on demand, moving it through appearance states,
 * keeping the parent and child tree, and passing safe area insets to the view. Appearance changes
 * come as a begin and end pair, called from outside or by the hook that setView puts on the view
 * to report window moves. The begin call sends the "will" callbacks from parent to children, the
 * end call sends the "did" callbacks from children to parent. The parent owns its children, while
 * the links back up and the view's hook are weak.
 */
#include "ui/UIViewController.hpp"

#include <algorithm>

#include "ViewControllerRootView.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CALayer.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UITabBarController.hpp"
#include "ui/UITabBarItem.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

namespace {

bool isShown(UIViewController::Appearance appearance) {
    return appearance == UIViewController::Appearance::appearing ||
           appearance == UIViewController::Appearance::appeared;
}

}  // namespace

UIViewController::UIViewController() = default;
// The view is shared and may outlive the controller, so the hook and the back link are cleared
// here.
UIViewController::~UIViewController() {
    if (view_) {
        view_->windowMoveHook = nullptr;
        view_->setViewController({});
    }
}

// A presented controller passes events to its presenter; otherwise they go to the superview of its
// view. Reading view_ directly keeps this from loading a view.
std::shared_ptr<UIResponder> UIViewController::next() const {
    if (auto presenting = presentingViewController()) return presenting;
    return view_ ? view_->superview() : nullptr;
}

const std::shared_ptr<UIView>& UIViewController::view() {
    loadViewIfNeeded();
    return view_;
}

void UIViewController::loadViewIfNeeded() {
    if (view_) return;
    // Calling view() from inside loadView before setView has run would come back here with view_
    // still null and recurse without end, so it stops here.
    foundation::precondition(!loading_, "UIViewController: the view was asked for while it was being loaded");
    loading_ = true;
    loadView();
    loading_ = false;
    foundation::precondition(view_ != nullptr, "UIViewController::loadView must install a view");
    // Runs after view_ is set and loading_ is cleared, so an override can call view() freely.
    viewDidLoad();
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    // A replaced view must lose its hook, back link and insets, or it would go on reporting window
    // moves to this controller. Setting null unloads the view, and the next view() call loads
    // again.
    if (view_ && view_ != view) {
        view_->windowMoveHook = nullptr;
        view_->setViewController({});
        view_->setControllerSafeAreaInsets({});
    }
    view_ = std::move(view);
    if (!view_) return;
    view_->setViewController(UIResponder::weak_from_this());
    // The controller owns the view, which owns this closure, so a strong capture would form a
    // cycle and keep both alive.
    view_->windowMoveHook = [weak = weak_from_this()](UIWindow* window, bool didMove) {
        if (auto self = weak.lock()) self->viewMovedWindow(window != nullptr, didMove);
    };
    // Insets may have been set before there was a view; this hands them over now.
    applySafeAreaInsets();
}

void UIViewController::loadView() {
    auto root = std::make_shared<ViewControllerRootView>(UIScreen::main()->bounds(), weak_from_this());
    root->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    setView(std::move(root));
}

UITraitCollection UIViewController::traitCollection() const {
    // A view outside a window has no window traits to inherit, so the main screen answers instead.
    if (view_ && view_->window()) return view_->traitCollection();
    return UIScreen::main()->traitCollection();
}

bool UIViewController::isInViewTreeOf(const UIViewController& ancestor) const {
    return view_ && ancestor.view_ && view_->isDescendant(*ancestor.view_);
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    // Appearing and appeared both count as shown, so a repeated begin in the same direction does
    // nothing. A reversal passes: beginning to disappear while still appearing moves to
    // disappearing, and viewDidAppear is not sent for the cut-off transition.
    if (isAppearing == isShown(appearance_)) return;
    animatedTransition_ = animated;
    if (isAppearing) {
        loadViewIfNeeded();
        // The state changes before the callback, so a nested begin in the same direction from
        // viewWillAppear returns at once.
        appearance_ = Appearance::appearing;
        viewWillAppear(animated);
    } else {
        appearance_ = Appearance::disappearing;
        viewWillDisappear(animated);
    }
    // Children follow, after this controller's "will".
    for (const auto& child : appearanceForwardingChildren())
        child->beginAppearanceTransition(isAppearing, animated);
}

// Returns owning copies rather than walking children_ directly, so callbacks can add or remove
// children during the caller's loop. A child whose view is not loaded, or sits outside this
// controller's view, is left out.
std::vector<std::shared_ptr<UIViewController>> UIViewController::appearanceForwardingChildren() const {
    std::vector<std::shared_ptr<UIViewController>> shown;
    if (!shouldAutomaticallyForwardAppearanceMethods()) return shown;
    for (const auto& child : children_)
        if (child->isInViewTreeOf(*this)) shown.push_back(child);
    return shown;
}

void UIViewController::endAppearanceTransition() {
    // Without a begun transition there is nothing to finish, so an extra end call is harmless.
    if (appearance_ != Appearance::appearing && appearance_ != Appearance::disappearing) return;
    // Children finish first: their "did" comes before this controller's.
    for (const auto& child : appearanceForwardingChildren())
        if (child->appearance_ == appearance_) child->endAppearanceTransition();
    // Children were compared with appearance_ above, so it must keep its transitional value until
    // that loop is done.
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(animatedTransition_);
    } else {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(animatedTransition_);
    }
}

// Turns the view's window moves into appearance calls: the hook's call with didMove false begins a
// transition, the one with didMove true ends it. The shown checks keep a child already told by its
// parent from getting the callbacks twice.
void UIViewController::viewMovedWindow(bool intoWindow, bool didMove) {
    // Only children of containers that leave appearance to the view tree.
    auto parent = this->parent();
    if (!parent || !parent->shouldAutomaticallyForwardAppearanceMethods()) return;
    if (intoWindow) {
        if (!didMove) {
            if (isShown(parent->appearance_) && !isShown(appearance_)) beginAppearanceTransition(true, false);
            return;
        }
        // A parent that is still appearing finishes its children itself; an appeared one does
        // not, so "did appear" follows once the view is laid out, on a later turn of the loop.
        if (appearance_ != Appearance::appearing || parent->appearance_ != Appearance::appeared) return;
        // By the time this runs the controller may be gone, may have left the window or may have
        // finished already, so it is held weakly and its state is tested again.
        foundation::RunLoop::main().perform([weak = weak_from_this()] {
            auto self = weak.lock();
            if (!self || self->appearance_ != Appearance::appearing || !self->view_) return;
            if (auto window = self->view_->window()) window->layoutIfNeeded();
            self->endAppearanceTransition();
        });
        return;
    }
    if (!didMove) {
        if (isShown(appearance_)) beginAppearanceTransition(false, false);
    } else if (appearance_ == Appearance::disappearing) {
        endAppearanceTransition();
    }
}

void UIViewController::willMoveToParentViewController(UIViewController* /*parent*/) {}
void UIViewController::didMoveToParentViewController(UIViewController* /*parent*/) {}

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    foundation::precondition(child != nullptr, "UIViewController::addChild: no child");
    foundation::precondition(child.get() != this,
                             "UIViewController::addChild: a controller cannot contain itself");
    // Walks up from this controller's parent: if A contains B, then B.addChild(A) stops here.
    for (auto p = parent(); p; p = p->parent())
        foundation::precondition(p != child, "UIViewController::addChild: adding an ancestor makes a cycle");
    // Adding a child to the parent it already has sends no callbacks and keeps its place in the
    // order.
    if (child->parent().get() == this) return;
    // A child of another container leaves it first.
    if (child->parent()) {
        child->willMoveToParentViewController(nullptr);
        child->removeFromParent();
    }
    // The "will" callback runs while the child has no parent yet. This method sends no
    // didMoveToParentViewController for the new parent.
    child->willMoveToParentViewController(this);
    children_.push_back(child);
    child->parent_ = weak_from_this();
}

void UIViewController::removeFromParent() {
    auto parent = this->parent();
    if (!parent) return;
    // The parent's list may hold the last owning reference, so this one keeps the controller alive
    // until the callback below returns. parent_ is cleared first, so the callback already sees no
    // parent.
    auto keep = shared_from_this();
    std::erase(parent->children_, keep);
    parent_.reset();
    didMoveToParentViewController(nullptr);
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    // The search starts at the parent, so a navigation controller does not find itself; show()
    // therefore tests itself first.
    for (auto p = parent(); p; p = p->parent())
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(p)) return navigation;
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto p = parent(); p; p = p->parent())
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(p)) return tabs;
    return nullptr;
}

// Pushes onto this controller if it is a navigation controller, else onto the nearest one above
// it, and presents when there is none.
void UIViewController::show(const std::shared_ptr<UIViewController>& controller) {
    if (!controller) return;
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(shared_from_this());
    if (!navigation) navigation = navigationController();
    if (navigation)
        navigation->pushViewController(controller, true);
    else
        present(controller, true);
}

UINavigationItem& UIViewController::navigationItem() {
    // Made on first request, then kept, so later calls return the same item.
    if (!navigationItem_) navigationItem_ = std::make_shared<UINavigationItem>();
    return *navigationItem_;
}

UITabBarItem& UIViewController::tabBarItem() {
    if (!tabBarItem_) tabBarItem_ = std::make_shared<UITabBarItem>();
    return *tabBarItem_;
}

void UIViewController::setAdditionalSafeAreaInsets(UIEdgeInsets insets) {
    if (insets == additionalSafeAreaInsets_) return;
    additionalSafeAreaInsets_ = insets;
    applySafeAreaInsets();
}

void UIViewController::setContainerSafeAreaInsets(UIEdgeInsets insets) {
    if (insets == containerSafeAreaInsets_) return;
    containerSafeAreaInsets_ = insets;
    applySafeAreaInsets();
}

void UIViewController::applySafeAreaInsets() {
    // The two sources add up: a container's top inset of 44 and an additional 10 give 54. With no
    // view loaded the stored values wait for setView.
    if (view_) view_->setControllerSafeAreaInsets(additionalSafeAreaInsets_ + containerSafeAreaInsets_);
}

void UIViewController::setNeedsStatusBarAppearanceUpdate() {
    ++statusBarUpdates_;
    // The host draws again so a status bar drawn over the screen can follow.
    CALayer::noteChange();
}

}  // namespace ui
