#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/UITabBar.hpp"
#include "ui/UITabBarControllerDelegate.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

// Screens side by side behind a tab bar: one is shown at a time, and tapping a tab shows its
// screen (tapping the shown tab again takes its navigation stack back to the root). The tab
// bar adds to the shown screen's safe area, and hides while the shown navigation stack holds
// a screen that asks for it (`hidesBottomBarWhenPushed`). The controller drives its children's
// appearance callbacks itself, and the status bar follows the shown screen. The delegate may
// animate a switch; while it runs, other switches are ignored.
class UITabBarController : public UIViewController {
public:
    UITabBarController();
    ~UITabBarController() override;
    static std::shared_ptr<UITabBarController> make() { return std::make_shared<UITabBarController>(); }

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return controllers_; }
    // The shown screen stays shown when it is in the new list; otherwise the same index (or
    // the first) is.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                            bool animated = false);
    std::size_t selectedIndex() const { return selectedIndex_; }
    // An index past the end changes nothing.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<UIViewController> selectedViewController() const;
    // A controller that is not one of the tabs changes nothing.
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    const std::shared_ptr<UITabBar>& tabBar();
    std::weak_ptr<UITabBarControllerDelegate> delegate;

    // Shows or hides the tab bar as the shown navigation stack asks (its controllers call this).
    void updateTabBarVisibility();
    bool isTabBarHidden() const { return tabBarHidden_; }

    // tabBar(_:didSelect:): a tap on `item`, before anything changes (`selectedIndex` still
    // names the tab shown before the tap). Subclasses may override; it does nothing here.
    virtual void tabBarDidSelectItem(UITabBar& /*tabBar*/, UITabBarItem& /*item*/) {}

    void loadView() override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
    std::shared_ptr<UIViewController> childViewControllerForStatusBarStyle() const override {
        return selectedViewController();
    }
    std::shared_ptr<UIViewController> childViewControllerForStatusBarHidden() const override {
        return selectedViewController();
    }

protected:
    std::vector<std::shared_ptr<UIViewController>> appearanceForwardingChildren() const override;

private:
    std::vector<std::shared_ptr<UIViewController>> controllers_;
    std::size_t selectedIndex_ = 0;
    std::shared_ptr<UITabBar> tabBar_;
    bool tabBarHidden_ = false;
    bool transitioning_ = false;

    void show(std::size_t index);
    bool animateSwitch(const std::shared_ptr<UIViewController>& from, std::size_t previousIndex);
    void installSelected();
    void layoutContainer();
    void userTapped(UITabBarItem& item);
    void updateItems();
    bool selectedStackHidesBar() const;
};

}  // namespace ui
