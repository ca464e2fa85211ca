#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabPage.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UITabBarController.hpp"

namespace zova {

class HeroDelegate;

// Who hears of a tap on another tab (the tab-bar coordinator).
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual void didSelectTab(TabPage page, bool userInitiated) = 0;
};

// The app's one tab-bar controller (the locator's shared answer). The tab-bar coordinator gives it its
// screens and the page of each position; the controller styles the bar, reports a tap on another tab, and on
// a repeated tap on the shown tab scrolls that tab's visible list back to its top.
class ZovaTabBarController : public ui::UITabBarController {
public:
    // A list within this distance of its top counts as already there.
    static constexpr ui::CGFloat atTopTolerance = 1;

    struct Dependencies {
        // The bridge that hears every transition of the shared coordinator (none: the
        // coordinator keeps its delegate).
        std::shared_ptr<HeroDelegate> transitionEvents;
    };

    explicit ZovaTabBarController(Dependencies dependencies = {}) : dependencies_(std::move(dependencies)) {}
    static std::shared_ptr<ZovaTabBarController> make(Dependencies dependencies = {}) {
        return std::make_shared<ZovaTabBarController>(std::move(dependencies));
    }

    std::vector<TabPage> pages;
    std::weak_ptr<TabBarControllerDelegate> controllerDelegate;

    void viewDidLoad() override;
    virtual void setupTabBar();
    // The screen at the first position of `page`; none when the page has no position.
    virtual std::shared_ptr<ui::UIViewController> viewController(TabPage page) const;
    void tabBarDidSelectItem(ui::UITabBar& tabBar, ui::UITabBarItem& item) override;

    // Depth first, first hit wins: the first scroll view of a loaded screen that is in a window.
    static std::shared_ptr<ui::UIScrollView> firstVisibleScrollView(
        const std::shared_ptr<ui::UIViewController>& controller);

private:
    // Makes the shared transition coordinator report to the event bridge, with a clear
    // container and no default animation.
    void configureTransitions();
    TabPage pageAt(std::size_t position) const;
    void scrollToTop(ui::UIScrollView& scrollView) const;

    Dependencies dependencies_;
};

template <>
struct LocatorEntry<ZovaTabBarController> {
    static constexpr std::string_view name = "ZovaTabBarController";
};

}  // namespace zova
