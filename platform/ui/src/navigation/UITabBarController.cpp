/*
 * Shows one of several child controllers at a time above a tab bar and keeps selection, child
 * views and appearance callbacks in step. Taps arrive through userTapped(), code through the two
 * selection setters, and both end in show(), which switches at once or hands over to an animated
 * transition supplied by the delegate. selectedIndex_ is the source of truth: installSelected()
 * and updateItems() derive the visible view and the highlighted tab from it. transitioning_ blocks
 * further switches until the running transition reports its end.
 */
#include "ui/UITabBarController.hpp"

#include <algorithm>

#include "ContainerRootView.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewControllerTransitionContext.hpp"

namespace ui {

namespace {

using Controllers = std::vector<std::shared_ptr<UIViewController>>;

bool contains(const Controllers& list, const std::shared_ptr<UIViewController>& controller) {
    return std::find(list.begin(), list.end(), controller) != list.end();
}

}  // namespace

UITabBarController::UITabBarController() = default;
UITabBarController::~UITabBarController() = default;

const std::shared_ptr<UITabBar>& UITabBarController::tabBar() {
    if (!tabBar_) {
        tabBar_ = UITabBar::make();
        // The bar is owned by this controller, so a strong capture here would form a cycle and
        // keep both alive.
        tabBar_->itemTapped = [weak = weak_from_this()](UITabBarItem& item) {
            if (auto self = std::static_pointer_cast<UITabBarController>(weak.lock())) self->userTapped(item);
        };
        // tabBar_ must be assigned by now, because updateItems() does nothing without a bar. This
        // call catches up on controllers that were set before the bar existed.
        updateItems();
    }
    return tabBar_;
}

void UITabBarController::loadView() {
    std::weak_ptr<UIViewController> weak = weak_from_this();
    auto root = std::make_shared<ContainerRootView>(UIScreen::main()->bounds(), weak, [weak] {
        if (auto self = std::static_pointer_cast<UITabBarController>(weak.lock())) self->layoutContainer();
    });
    // The order matters: installSelected() needs the root view to be set, and it inserts the child
    // below the tab bar, which must already be a subview.
    setView(root);
    root->addSubview(tabBar());
    installSelected();
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    // An empty controller list or an index past the end gives null, so callers check the result.
    return selectedIndex_ < controllers_.size() ? controllers_[selectedIndex_] : nullptr;
}

// Only the selected child receives the container's appearance events; the others are off screen.
Controllers UITabBarController::appearanceForwardingChildren() const {
    auto selected = selectedViewController();
    if (!selected) return {};
    return {selected};
}

void UITabBarController::updateItems() {
    if (!tabBar_) return;
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (const auto& controller : controllers_) items.push_back(controller->tabBarItem().shared_from_this());
    // Items go in before the selection, since the bar ignores a selected item that it does not
    // hold.
    tabBar_->setItems(std::move(items));
    auto selected = selectedViewController();
    tabBar_->setSelectedItem(selected ? selected->tabBarItem().shared_from_this() : nullptr);
}

// Replaces the children in phases: clean the list, detach those that leave, adopt those that are
// new, settle the index, then refresh the bar and the view. Controllers in both lists keep their
// parent and get no containment calls.
void UITabBarController::setViewControllers(Controllers controllers, bool) {
    Controllers list;
    for (auto& controller : controllers)
        if (controller && controller.get() != this && !contains(list, controller))
            list.push_back(std::move(controller));
    auto oldSelected = selectedViewController();
    const bool shown = appearance() == Appearance::appearing || appearance() == Appearance::appeared;
    const bool keepsSelected = oldSelected && contains(list, oldSelected);
    // Iterates over a copy, so the loop stays valid if a callback made while detaching alters
    // controllers_.
    for (const auto& old : Controllers(controllers_)) {
        if (contains(list, old)) continue;
        old->willMoveToParentViewController(nullptr);
        // Only the selected child was visible, so only it hears that it disappears. The view is
        // removed between the begin and end calls.
        if (old == oldSelected && shown) old->beginAppearanceTransition(false, false);
        if (old->isViewLoaded() && isViewLoaded() && old->viewIfLoaded()->superview() == viewIfLoaded())
            old->viewIfLoaded()->removeFromSuperview();
        if (old == oldSelected && shown) old->endAppearanceTransition();
        old->removeFromParent();
    }
    for (const auto& controller : list) {
        if (contains(controllers_, controller)) continue;
        addChild(controller);
        controller->didMoveToParentViewController(this);
    }
    controllers_ = std::move(list);
    // A surviving selection is followed to its new position: with B selected, {A, B, C} to {B, C}
    // moves the index from 1 to 0. Otherwise the index is kept if it still fits, so {D, E} would
    // select E, and a shorter list falls back to 0.
    if (keepsSelected)
        selectedIndex_ = static_cast<std::size_t>(
            std::find(controllers_.begin(), controllers_.end(), oldSelected) - controllers_.begin());
    else if (selectedIndex_ >= controllers_.size())
        selectedIndex_ = 0;
    updateItems();
    // When the selected child survived, its view is already in place and it must not hear that it
    // appears a second time.
    if (!keepsSelected && isViewLoaded()) {
        auto selected = selectedViewController();
        if (selected && shown) selected->beginAppearanceTransition(true, false);
        installSelected();
        if (selected && shown) selected->endAppearanceTransition();
    }
    updateTabBarVisibility();
    setNeedsStatusBarAppearanceUpdate();
}

void UITabBarController::setSelectedIndex(std::size_t index) {
    if (index >= controllers_.size()) return;
    show(index);
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller) {
    auto it = std::find(controllers_.begin(), controllers_.end(), controller);
    // A controller that is not a child, including null, leaves the selection unchanged.
    if (it == controllers_.end()) return;
    show(static_cast<std::size_t>(it - controllers_.begin()));
}

// The index must be in range, as the new selection is dereferenced without a check; both setters
// and userTapped() ensure this.
void UITabBarController::show(std::size_t index) {
    if (index == selectedIndex_ || transitioning_) return;
    auto from = selectedViewController();
    // The old index is kept so that a cancelled transition can restore it. selectedIndex_ changes
    // before animateSwitch(), which reads the incoming controller from it.
    const std::size_t previous = selectedIndex_;
    selectedIndex_ = index;
    auto to = selectedViewController();
    if (tabBar_) tabBar_->setSelectedItem(to->tabBarItem().shared_from_this());
    // When this returns true, the transition's end handler does the remaining work, including bar
    // visibility and status bar.
    if (animateSwitch(from, previous)) return;
    if (isViewLoaded()) {
        const bool shown = appearance() == Appearance::appearing || appearance() == Appearance::appeared;
        // Both begin calls come before the views are swapped and both end calls after, so each
        // child sees the swap happen inside its own transition.
        if (shown && from) from->beginAppearanceTransition(false, false);
        if (shown) to->beginAppearanceTransition(true, false);
        if (from && from->isViewLoaded() && from->viewIfLoaded()->superview() == viewIfLoaded())
            from->viewIfLoaded()->removeFromSuperview();
        installSelected();
        if (shown && from) from->endAppearanceTransition();
        if (shown) to->endAppearanceTransition();
    }
    updateTabBarVisibility();
    setNeedsStatusBarAppearanceUpdate();
}

// Tries to switch with an animator from the delegate. False means nothing was started and show()
// must switch directly; true means the end handler will finish the switch, now or later.
bool UITabBarController::animateSwitch(const std::shared_ptr<UIViewController>& from,
                                       std::size_t previousIndex) {
    auto watcher = delegate.lock();
    auto to = selectedViewController();
    const bool shown = appearance() == Appearance::appearing || appearance() == Appearance::appeared;
    // An animation needs both controllers and a root view that is loaded, shown and in a window.
    // The delegate is not asked for an animator otherwise.
    if (!watcher || !from || !to || !isViewLoaded() || !shown || !viewIfLoaded()->window()) return false;
    auto animator = watcher->animationController(*this, *from, *to);
    if (!animator) return false;
    auto interaction = watcher->interactionController(*this, *animator);
    transitioning_ = true;
    from->beginAppearanceTransition(false, true);
    to->beginAppearanceTransition(true, true);
    // Adds the incoming view while the outgoing one remains, so the animator has both to work
    // with.
    installSelected();
    const CGRect bounds = viewIfLoaded()->bounds();
    UIViewControllerTransitionContext::Setup setup;
    setup.containerView = viewIfLoaded();
    // Start and end frames are both the full bounds, for either side; any movement in between is
    // left to the animator.
    setup.from = {from, from->viewIfLoaded(), bounds, bounds};
    setup.to = {to, to->viewIfLoaded(), bounds, bounds};
    auto context = UIViewControllerTransitionContext::make(std::move(setup));
    std::weak_ptr<UIViewController> weak = weak_from_this();
    // Both children are held strongly, so they outlive the animation even if they leave the
    // controller list. The controller is held weakly, and if it is gone there is nothing left to
    // restore.
    context->onTransitionEnd = [weak, from, to, previousIndex](bool didComplete) {
        auto self = std::static_pointer_cast<UITabBarController>(weak.lock());
        if (!self) return;
        self->transitioning_ = false;
        // On completion the old tab leaves; on cancellation the new one does. With tab 0 shown and
        // a cancelled switch to tab 2, the index returns to 0 and tab 2's view is removed.
        auto leaving = didComplete ? from : to;
        auto staying = didComplete ? to : from;
        if (!didComplete) {
            // Back to the tab that was shown; both hear their way back.
            self->selectedIndex_ = previousIndex;
            if (self->tabBar_) self->tabBar_->setSelectedItem(from->tabBarItem().shared_from_this());
            // The earlier begin calls announced the opposite direction, so both are reversed
            // before the end calls below close them.
            from->beginAppearanceTransition(true, true);
            to->beginAppearanceTransition(false, true);
        }
        if (leaving->isViewLoaded() && leaving->viewIfLoaded()->superview() == self->viewIfLoaded())
            leaving->viewIfLoaded()->removeFromSuperview();
        self->installSelected();
        leaving->endAppearanceTransition();
        staying->endAppearanceTransition();
        self->updateTabBarVisibility();
        self->setNeedsStatusBarAppearanceUpdate();
    };
    // The end handler is set before this call, so a transition that finishes immediately is still
    // cleaned up.
    context->start(std::move(animator), std::move(interaction));
    return true;
}

// Puts the selected child's view under the tab bar, filling the root. It can be called repeatedly:
// a view already in the root is resized but not inserted again. Without a selection or a loaded
// root it does nothing.
void UITabBarController::installSelected() {
    auto selected = selectedViewController();
    const auto& root = viewIfLoaded();
    if (!selected || !root) return;
    const auto& view = selected->view();
    view->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    view->setFrame(root->bounds());
    if (view->superview() != root) root->insertSubviewBelow(view, tabBar());
    root->setNeedsLayout();
}

void UITabBarController::userTapped(UITabBarItem& item) {
    // The hooks and delegate calls below may release the last outside reference, so this one keeps
    // the controller alive until the method returns.
    auto keep = shared_from_this();
    // Runs before the delegate is asked, so it also hears taps that shouldSelect() then refuses.
    tabBarDidSelectItem(*tabBar(), item);
    auto it = std::find_if(controllers_.begin(), controllers_.end(),
                           [&](const auto& controller) { return &controller->tabBarItem() == &item; });
    if (it == controllers_.end()) return;
    auto controller = *it;
    auto watcher = delegate.lock();
    if (watcher && !watcher->shouldSelect(*this, *controller)) return;
    if (controller == selectedViewController()) {
        // The shown tab again: back to the root of its stack.
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller))
            navigation->popToRootViewController(true);
    } else {
        show(static_cast<std::size_t>(it - controllers_.begin()));
    }
    // Reported for a repeated tap on the shown tab as well. Selecting from code goes through
    // show() directly and never gets here.
    if (watcher) watcher->didSelect(*this, *controller);
}

bool UITabBarController::selectedStackHidesBar() const {
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(selectedViewController());
    if (!navigation) return false;
    const auto& stack = navigation->viewControllers();
    // A screen pushed with the flag hides the bar for itself and everything above it.
    return std::any_of(stack.begin() + (stack.empty() ? 0 : 1), stack.end(),
                       [](const auto& controller) { return controller->hidesBottomBarWhenPushed; });
}

void UITabBarController::updateTabBarVisibility() {
    const bool hidden = selectedStackHidesBar();
    // Layout is requested only when the state flips, so callers can run this after every change of
    // selection.
    if (hidden == tabBarHidden_) return;
    tabBarHidden_ = hidden;
    if (const auto& root = viewIfLoaded()) root->setNeedsLayout();
}

void UITabBarController::layoutContainer() {
    const auto& root = viewIfLoaded();
    if (!root) return;
    const CGRect b = root->bounds();
    // The bar extends through the bottom safe area: with an inset of 34 it is UITabBar::height +
    // 34 high and ends at the root's lower edge. When hidden, it keeps that size but starts at the
    // lower edge, outside the root.
    const CGFloat barHeight = UITabBar::height + root->safeAreaInsets().bottom;
    tabBar()->setFrame({0, tabBarHidden_ ? b.height() : b.height() - barHeight, b.width(), barHeight});
    tabBar_->setHidden(tabBarHidden_);
    // Only the tab bar's own height is new; the home indicator's inset is inherited.
    const UIEdgeInsets covered{0, 0, tabBarHidden_ ? 0 : UITabBar::height, 0};
    // Every child gets the inset, not just the selected one, so a tab shown later already has the
    // right value.
    for (const auto& controller : controllers_) controller->setContainerSafeAreaInsets(covered);
    if (auto selected = selectedViewController(); selected && selected->isViewLoaded())
        selected->viewIfLoaded()->setFrame(b);
}

}  // namespace ui
