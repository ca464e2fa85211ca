#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/CGSize.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIModalPresentationStyle.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIStatusBarStyle.hpp"
#include "ui/UITraitCollection.hpp"
#include "ui/UIView.hpp"

namespace ui {

class UINavigationController;
class UINavigationItem;
class UITabBarController;
class UITabBarItem;
class UIPresentationController;
class UISheetPresentationController;
class UIViewControllerTransitioningDelegate;
class UIViewControllerTransitionCoordinator;

// Manages one screen's view: loads it on first access, hears when it appears and disappears
// and when it lays out, and says how the status bar should look over it. Always held by
// `std::shared_ptr`; main thread only.
//
// The view made by the default `loadView` reports its layout passes and trait changes to the
// controller (`viewWillLayoutSubviews`, `viewDidLayoutSubviews`, `traitCollectionDidChange`).
// A view a subclass installs itself reports nothing of the kind unless it calls
// `viewWillLayoutSubviews`/`viewDidLayoutSubviews` from its own `layoutSubviews`.
//
// A controller is a responder between its root view and what lies above: its `next()` is the
// controller that presented it, else its view's superview.
class UIViewController : public UIResponder {
public:
    // Where the controller is between the appearance callbacks.
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    UIViewController();
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;
    static std::shared_ptr<UIViewController> make() { return std::make_shared<UIViewController>(); }

    // Shared pointers to this controller (it is held by one).
    std::shared_ptr<UIViewController> shared_from_this() {
        return std::static_pointer_cast<UIViewController>(UIResponder::shared_from_this());
    }
    std::shared_ptr<const UIViewController> shared_from_this() const {
        return std::static_pointer_cast<const UIViewController>(UIResponder::shared_from_this());
    }
    std::weak_ptr<UIViewController> weak_from_this() {
        return std::static_pointer_cast<UIViewController>(UIResponder::weak_from_this().lock());
    }
    std::weak_ptr<const UIViewController> weak_from_this() const {
        return std::static_pointer_cast<const UIViewController>(UIResponder::weak_from_this().lock());
    }

    // UIResponder: the presenting controller while presented, else the view's superview.
    std::shared_ptr<UIResponder> next() const override;

    // The root view, loaded on first access: `loadView`, then `viewDidLoad` once.
    const std::shared_ptr<UIView>& view();
    const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded();
    // Called from `loadView` (or before the view is first asked for) to install the root view.
    void setView(std::shared_ptr<UIView> view);
    // Makes the root view: a plain view of the main screen's size. Overrides call `setView`.
    virtual void loadView();
    virtual void viewDidLoad() {}

    // Appearance, in the platform's order: will, then did (never a "did" without its "will").
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    // Around the root view's `layoutSubviews`.
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void traitCollectionDidChange(const UITraitCollection& /*previous*/) {}
    // The root view's traits (the main screen's while the view is in no window).
    UITraitCollection traitCollection() const;

    // Drives the appearance callbacks, as a window or a container does: `begin` calls "will",
    // `end` the matching "did". A begin that changes nothing (appearing while appeared) calls
    // nothing, so callbacks never repeat.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    Appearance appearance() const { return appearance_; }

    // The status bar over this screen. The window's status bar reads these again after
    // `setNeedsStatusBarAppearanceUpdate`.
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual UIStatusBarAnimation preferredStatusBarUpdateAnimation() const {
        return UIStatusBarAnimation::fade;
    }
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate();
    // How many updates were asked for (what the window's status bar has to catch up with).
    int statusBarAppearanceUpdateCount() const { return statusBarUpdates_; }

    std::string title;

    // --- Containment -------------------------------------------------------------------------
    // A container adds a child, puts the child's view into its own, then calls
    // `didMoveToParentViewController`. `addChild` calls `willMoveToParentViewController` itself;
    // `removeFromParent` calls `didMoveToParentViewController(nullptr)` itself. While the
    // parent's appearance changes, children whose views are in the parent's view tree follow
    // (unless the container drives them itself).
    void addChild(const std::shared_ptr<UIViewController>& child);
    void removeFromParent();
    virtual void willMoveToParentViewController(UIViewController* parent);
    virtual void didMoveToParentViewController(UIViewController* parent);
    std::shared_ptr<UIViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    // Containers that call the children's appearance callbacks themselves answer false.
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

    // show(_:sender:): pushed (animated) onto this navigation controller or the nearest one
    // above, else presented.
    void show(const std::shared_ptr<UIViewController>& controller);

    // The nearest navigation or tab bar controller above this one (itself excluded).
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;
    // Made on first use; the navigation bar shows the top controller's item.
    UINavigationItem& navigationItem();
    UITabBarItem& tabBarItem();
    bool hidesBottomBarWhenPushed = false;

    // Added to the safe area the controller's view inherits (a container's bars add to it).
    UIEdgeInsets additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
    void setAdditionalSafeAreaInsets(UIEdgeInsets insets);
    // For containers: what their bars cover of this child's view, added to its safe area as
    // well (kept apart from `additionalSafeAreaInsets`, which belongs to the controller).
    UIEdgeInsets containerSafeAreaInsets() const { return containerSafeAreaInsets_; }
    void setContainerSafeAreaInsets(UIEdgeInsets insets);
    // The size a container or a sheet should give this controller's view (zero: no preference).
    CGSize preferredContentSize;

    // The controller whose status bar preferences apply instead of this one's (a container
    // answers its visible child).
    virtual std::shared_ptr<UIViewController> childViewControllerForStatusBarStyle() const { return nullptr; }
    virtual std::shared_ptr<UIViewController> childViewControllerForStatusBarHidden() const {
        return nullptr;
    }

    // --- Presentation ------------------------------------------------------------------------
    // Shows `controller` modally above this one (or above the controller that defines the
    // presentation context), in the style `controller.modalPresentationStyle` asks for, with
    // the transitioning delegate's animators when it has one. The completion runs once the
    // presented controller has appeared. Presenting while this controller already presents
    // another is refused with a debug message; the completion does not run.
    // Subclasses may wrap both (and call these).
    virtual void present(const std::shared_ptr<UIViewController>& controller, bool animated,
                         std::function<void()> completion = {});
    // Dismisses what this controller presents (or, called on the presented one, itself).
    virtual void dismiss(bool animated, std::function<void()> completion = {});
    std::shared_ptr<UIViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }

    UIModalPresentationStyle modalPresentationStyle = UIModalPresentationStyle::automatic;
    UIModalTransitionStyle modalTransitionStyle = UIModalTransitionStyle::coverVertical;
    bool definesPresentationContext = false;
    // A sheet the user may not swipe away.
    bool isModalInPresentation = false;
    // Held weakly, as the platform does: the caller keeps its delegate alive.
    std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate;
    // The object managing the presentation of this controller: while presented, the one in
    // use; before, one made on first use so a delegate can be set ahead of `present`.
    std::shared_ptr<UIPresentationController> presentationController() const;
    // The sheet form of it, made on first use for page and form sheets.
    std::shared_ptr<UISheetPresentationController> sheetPresentationController();
    // While a transition involving this controller runs (presentation or a container's).
    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;

protected:
    // The children this controller's appearance passes to: by default, while it forwards
    // automatically, those whose views are inside its view. Containers that drive their
    // children name the one they show.
    virtual std::vector<std::shared_ptr<UIViewController>> appearanceForwardingChildren() const;

    // For the presentation machinery and containers.
    friend class UIPresentationMachinery;
    std::shared_ptr<UIViewControllerTransitionCoordinator> ownTransitionCoordinator_;

private:
    std::shared_ptr<UIView> view_;
    Appearance appearance_ = Appearance::disappeared;
    bool animatedTransition_ = false;
    bool loading_ = false;
    int statusBarUpdates_ = 0;

    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::shared_ptr<UITabBarItem> tabBarItem_;
    UIEdgeInsets additionalSafeAreaInsets_;
    UIEdgeInsets containerSafeAreaInsets_;

    void applySafeAreaInsets();
    // The root view entered or left a window (before and after the move).
    void viewMovedWindow(bool intoWindow, bool didMove);
    bool isInViewTreeOf(const UIViewController& ancestor) const;

    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    std::shared_ptr<UIPresentationController> presentationController_;
    std::shared_ptr<UISheetPresentationController> sheetPresentationController_;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
};

}  // namespace ui
