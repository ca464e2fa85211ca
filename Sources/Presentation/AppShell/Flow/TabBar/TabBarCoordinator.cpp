/*
 * Builds the tab bar's pages from the user's goal, the recovery setting and the badge counts, and
 * rebuilds them when the account or the new cards change. Each rebuild goes through reloadTabs,
 * which takes the order from tabPages, reuses the root controllers cached in roots_, refreshes
 * their items and restores the selection by page. The coordinator must already be owned by a
 * shared_ptr when start runs, because start hands it out as a delegate.
 */
#include "Presentation/AppShell/Flow/TabBar/TabBarCoordinator.hpp"

#include <algorithm>
#include <array>

#include "Core/Constants/StringLocalization.hpp"
#include "ui/UIImage.hpp"

namespace zova {
namespace {

constexpr std::array recoveryGoals{
    std::pair{"alcohol", TabPage::alcoholTab},
    std::pair{"smoking", TabPage::smokingTab},
    std::pair{"gambling", TabPage::gamblingTab},
};

}  // namespace

std::shared_ptr<TabBarCoordinator> TabBarCoordinator::make(
    Dependencies dependencies, std::shared_ptr<ZovaTabBarController> tabBarController) {
    return std::make_shared<TabBarCoordinator>(std::move(dependencies), std::move(tabBarController));
}

TabBarCoordinator::TabBarCoordinator(Dependencies dependencies,
                                     std::shared_ptr<ZovaTabBarController> tabBarController)
    : dependencies_(std::move(dependencies)), tabBar_(std::move(tabBarController)) {}

void TabBarCoordinator::start() {
    tabBar_->controllerDelegate = std::static_pointer_cast<TabBarCoordinator>(shared_from_this());
    std::weak_ptr<TabBarCoordinator> weak = std::static_pointer_cast<TabBarCoordinator>(shared_from_this());
    // Held weakly because the subscriptions live in this object's own cancelables_; a strong
    // capture would keep the coordinator alive through itself.
    auto reload = [weak] {
        if (auto self = weak.lock()) self->reloadTabs();
    };
    // With an account publisher, start leaves the first load to the values the publishers send;
    // without one it loads the tabs directly.
    if (dependencies_.accountChanges)
        dependencies_.accountChanges->sink(reload).store(cancelables_);
    else
        reloadTabs();
    if (dependencies_.newCardsChanges) dependencies_.newCardsChanges->sink(reload).store(cancelables_);
    if (dependencies_.navigationService)
        dependencies_.navigationService->add(std::static_pointer_cast<TabBarCoordinator>(shared_from_this()));
    if (dependencies_.languageUpdater)
        dependencies_.languageUpdater->addDelegate(
            std::static_pointer_cast<TabBarCoordinator>(shared_from_this()));
}

std::shared_ptr<ui::UIViewController> TabBarCoordinator::selectedScreen() const {
    return tabBar_->selectedViewController();
}

std::optional<TabPage> TabBarCoordinator::recoveryTabPage() const {
    const auto enabled = dependencies_.recoveryTabValue ? dependencies_.recoveryTabValue() : std::nullopt;
    // Only the exact text "true" turns the recovery tab on; a missing value or any other text
    // leaves it off.
    if (enabled != "true") return std::nullopt;
    const auto goal = dependencies_.personalGoal ? dependencies_.personalGoal() : std::nullopt;
    if (!goal) return std::nullopt;
    // With the setting on, the goal "smoking" gives smokingTab, while a goal outside the table
    // gives none.
    for (const auto& [text, page] : recoveryGoals)
        if (*goal == text) return page;
    return std::nullopt;
}

std::vector<TabPage> TabBarCoordinator::tabPages() const {
    // The third place is the only one that varies: with the setting on and the goal "gambling" the
    // order is main, library, gamblingTab, music, profile; without a recovery page, sleep takes
    // that place.
    const auto third = recoveryTabPage().value_or(TabPage::sleep);
    return {TabPage::main, TabPage::library, third, TabPage::music, TabPage::profile};
}

std::optional<TabPage> TabBarCoordinator::initialTabPage() const {
    const auto goal = dependencies_.personalGoal ? dependencies_.personalGoal() : std::nullopt;
    // "sleep" is not a recovery goal, so tabPages keeps the sleep page in third place and this
    // answer names a tab that is there.
    if (goal == "sleep") return TabPage::sleep;
    return recoveryTabPage();
}

std::shared_ptr<ui::UINavigationController> TabBarCoordinator::rootController(TabPage page) {
    // The first request for a page creates an empty slot and fills it; later reloads get the same
    // controller back, along with the screens on its stack.
    auto& root = roots_[page];
    if (!root) root = dependencies_.makeRootController(page);
    return root;
}

void TabBarCoordinator::reloadTabs() {
    // Noted before the pages are replaced, because the same index may mean another page
    // afterwards. An index past the end, as with an empty page list, counts as main.
    const auto previous = tabBar_->selectedIndex() < tabBar_->pages.size()
                              ? tabBar_->pages[tabBar_->selectedIndex()]
                              : TabPage::main;
    const auto pages = tabPages();
    std::vector<std::shared_ptr<ui::UIViewController>> controllers;
    for (const auto page : pages) controllers.push_back(rootController(page));
    configureItems(pages);
    // `pages` and the view controllers share one order, which lets an index into one be used for
    // the other.
    tabBar_->pages = pages;
    tabBar_->setViewControllers(std::move(controllers), false);
    const auto found = std::ranges::find(pages, previous);
    // If sleep was selected at index 2 and smokingTab has replaced it, sleep is not found and the
    // selection falls back to 0, the main tab; library would stay at 1.
    tabBar_->setSelectedIndex(found == pages.end() ? 0 : static_cast<std::size_t>(found - pages.begin()));
}

void TabBarCoordinator::configureItems(const std::vector<TabPage>& pages) {
    if (dependencies_.badgeCounts) {
        newContentCounts_ = dependencies_.badgeCounts(pages);
        // The profile tab takes no count from here, even if badgeCounts returns one.
        newContentCounts_.erase(TabPage::profile);
    }
    for (const auto page : pages) {
        auto& item = rootController(page)->tabBarItem();
        const auto& pageLook = look(page);
        item.setTitle(localized(pageLook.titleKey));
        item.setImage(ui::UIImage::named(pageLook.icon));
        item.setSelectedImage(ui::UIImage::named(pageLook.selectedIcon));
        if (newContentCounts_.empty()) continue;
        const auto count = newContentCounts_.find(page);
        if (count == newContentCounts_.end()) continue;
        // A count of 3 shows as "3", and 0 clears the badge. Pages without an entry were skipped
        // above and keep the badge they have.
        item.setBadgeValue(count->second >= 1 ? std::optional(std::to_string(count->second)) : std::nullopt);
    }
}

void TabBarCoordinator::popAllTabsToRoot() {
    for (const auto page : tabPages()) rootController(page)->popToRootViewController(true);
}

void TabBarCoordinator::didSelectTab(TabPage page, bool userInitiated) {
    if (dependencies_.logTabButton) dependencies_.logTabButton(page);
    // Selections made by code are logged too but stop here, so only a user's tap can bring up
    // waiting content.
    if (!userInitiated) return;
    // Pending content is tried only when the first call returns false, so one tap does not set off
    // both.
    if (auto appCoordinator = delegate.lock();
        appCoordinator && !appCoordinator->presentNewContentTriedToBeShown())
        appCoordinator->presentPendingContentIfNeeded();
}

}  // namespace zova
