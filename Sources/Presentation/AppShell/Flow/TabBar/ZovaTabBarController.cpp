/*
 * Maps tab positions to pages through a list that runs parallel to the controller's screens. A tap
 * is resolved from bar item to position to page: a different page is passed to the delegate, while
 * the shown page starts a search for its visible scroll view, which is then scrolled to its top.
 * Loading the view styles the bar and sets up the shared transition coordinator.
 */
#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Theme/Palette.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/EventBridge/HeroDelegate.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UITabBarAppearance.hpp"

namespace zova {
namespace {

// Preorder search: a view that is itself a scroll view wins over those nested in it, and an
// earlier subview's branch is searched to its end before the next.
std::shared_ptr<ui::UIScrollView> firstScrollViewIn(const std::shared_ptr<ui::UIView>& view) {
    if (auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(view)) return scroll;
    for (const auto& subview : view->subviews())
        if (auto found = firstScrollViewIn(subview)) return found;
    return nullptr;
}

}  // namespace

void ZovaTabBarController::viewDidLoad() {
    ui::UITabBarController::viewDidLoad();
    ui::UITabBarAppearance appearance;
    appearance.configureWithDefaultBackground();
    tabBar()->setStandardAppearance(appearance);
    // The scroll-edge appearance is set too, because the bar may otherwise turn transparent when
    // content is scrolled to its edge.
    tabBar()->setScrollEdgeAppearance(appearance);
    configureTransitions();
    setupTabBar();
}

void ZovaTabBarController::configureTransitions() {
    // Screens that want an animated transition ask for one themselves; the bridge hears every
    // transition of the shared coordinator and moves this bar out of the way of presentations.
    const auto& coordinator = Hero::shared();
    if (const auto& bridge = dependencies_.transitionEvents) {
        bridge->tabBar = tabBar();
        coordinator->delegate = bridge;
    }
    // These two settings apply with or without a bridge, and they change the shared coordinator,
    // not just this controller.
    coordinator->containerColor = ui::UIColor::clear();
    coordinator->defaultAnimation = HeroDefaultAnimationType::none();
}

void ZovaTabBarController::setupTabBar() {
    const auto tint = Palette::fixed(Palette::tint());
    tabBar()->setTintColor(ui::UIColor::dynamic([tint](const ui::UITraitCollection&) { return tint; }));
}

std::shared_ptr<ui::UIViewController> ZovaTabBarController::viewController(TabPage page) const {
    const auto found = std::ranges::find(pages, page);
    if (found == pages.end()) return nullptr;
    const auto position = static_cast<std::size_t>(found - pages.begin());
    const auto& controllers = viewControllers();
    // The page list and the screens are set separately, so a page can have a position that has no
    // screen yet.
    if (position >= controllers.size()) return nullptr;
    return controllers[position];
}

TabPage ZovaTabBarController::pageAt(std::size_t position) const {
    return position < pages.size() ? pages[position] : TabPage::main;
}

void ZovaTabBarController::tabBarDidSelectItem(ui::UITabBar& bar, ui::UITabBarItem& item) {
    const auto& items = bar.items();
    const auto found =
        std::ranges::find_if(items, [&](const auto& candidate) { return candidate.get() == &item; });
    if (found == items.end()) return;
    const auto tapped = pageAt(static_cast<std::size_t>(found - items.begin()));
    if (tapped != pageAt(selectedIndex())) {
        if (auto delegate = controllerDelegate.lock()) delegate->didSelectTab(tapped, true);
        return;
    }
    // Reached only when the tapped page equals the shown one; without a visible scroll view the
    // tap does nothing.
    if (auto scroll = firstVisibleScrollView(selectedViewController())) scrollToTop(*scroll);
}

void ZovaTabBarController::scrollToTop(ui::UIScrollView& scroll) const {
    const auto inset = scroll.adjustedContentInset();
    // At the top, the vertical offset is minus the top inset: inset 88 and offset -88 add up to 0,
    // so nothing moves. An offset of 212 gives 300 and goes on to scroll.
    if (std::abs(inset.top + scroll.contentOffset().y) < atTopTolerance) return;
    if (auto* collection = dynamic_cast<ui::UICollectionView*>(&scroll)) {
        // Item 0 of section 0 must exist before it can be scrolled to; an empty first section
        // leaves the collection where it is.
        if (collection->numberOfSections() > 0 && collection->numberOfItemsInSection(0) > 0)
            collection->scrollToItem(foundation::IndexPath(0, 0),
                                     ui::UICollectionViewScrollPosition::centeredVertically, true);
        return;
    }
    scroll.setContentOffset({-inset.left, -inset.top}, true);
}

std::shared_ptr<ui::UIScrollView> ZovaTabBarController::firstVisibleScrollView(
    const std::shared_ptr<ui::UIViewController>& controller) {
    if (!controller) return nullptr;
    if (auto tabs = std::dynamic_pointer_cast<ui::UITabBarController>(controller)) {
        for (const auto& child : tabs->viewControllers())
            if (auto found = firstVisibleScrollView(child)) return found;
        return nullptr;
    }
    if (auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(controller)) {
        // Goes from the root screen upwards; a screen covered by a pushed one normally has no
        // window and is passed over.
        for (const auto& child : navigation->viewControllers())
            if (auto found = firstVisibleScrollView(child)) return found;
        return nullptr;
    }
    // Asking for the loaded view only keeps this search from building screens that were never
    // opened.
    const auto& view = controller->viewIfLoaded();
    if (!view || !view->window()) return nullptr;
    return firstScrollViewIn(view);
}

}  // namespace zova
