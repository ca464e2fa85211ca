#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/AppShell/Flow/Launch/Coordinator.hpp"
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"
#include "Services/LanguageUpdater/ILanguageUpdater.hpp"
#include "reactive/AnyPublisher.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/Void.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// What the tab-bar coordinator asks of the app coordinator that made it.
class TabBarCoordinatorDelegate {
public:
    virtual ~TabBarCoordinatorDelegate() = default;
    virtual bool presentNewContentTriedToBeShown() const = 0;
    // The pending one-time presentation over the tab bar, when it may go ahead.
    virtual void presentPendingContentIfNeeded() = 0;
};

// Owns the main tab bar: which five tabs exist (a recovery tab takes the sleep tab's place for
// users whose goal is one of the recovery goals, when the remote switch is on), their titles,
// icons and new-item badges, and the root screen of each tab, made once and kept across
// rebuilds so that pushed screens survive.
class TabBarCoordinator final : public Coordinator,
                                public TabBarControllerDelegate,
                                public INavigationServiceDelegate,
                                public LanguageUpdaterDelegate {
public:
    using Changes = reactive::AnyPublisher<reactive::Void, reactive::Never>;
    struct Dependencies {
        // The remote configuration's text for "recovery_tab" (none when missing).
        std::function<std::optional<std::string>()> recoveryTabValue;
        // The account's answer to the personal-goal question (none when missing).
        std::function<std::optional<std::string>()> personalGoal;
        // Fires on every change of the signed-in account, and once at subscription.
        std::optional<Changes> accountChanges;
        // Fires when the count of unseen new cards changes (not at subscription).
        std::optional<Changes> newCardsChanges;
        // New-item counts per tab for the given list (the profile tab is never counted).
        std::function<std::map<TabPage, int>(const std::vector<TabPage>&)> badgeCounts;
        // Analytics "tabBar_button" with the tapped page.
        std::function<void(TabPage)> logTabButton;
        // The root screen of a tab, made on first request.
        std::function<std::shared_ptr<ui::UINavigationController>(TabPage)> makeRootController;
        // Tracks this tab bar from its start, so shortcuts open their screens over it.
        std::shared_ptr<INavigationService> navigationService;
        // Tells the tab bar of language changes, so the titles follow (held weakly from start).
        std::shared_ptr<ILanguageUpdater> languageUpdater;
    };

    static std::shared_ptr<TabBarCoordinator> make(Dependencies dependencies,
                                                   std::shared_ptr<ZovaTabBarController> tabBarController);
    TabBarCoordinator(Dependencies dependencies, std::shared_ptr<ZovaTabBarController> tabBarController);

    std::weak_ptr<TabBarCoordinatorDelegate> delegate;
    const std::shared_ptr<ZovaTabBarController>& tabBarViewController() const { return tabBar_; }
    const std::map<TabPage, int>& newContentCounts() const { return newContentCounts_; }

    void start() override;
    std::optional<TabPage> recoveryTabPage() const;
    std::vector<TabPage> tabPages() const;
    std::optional<TabPage> initialTabPage() const;
    void reloadTabs();
    void popAllTabsToRoot();
    std::shared_ptr<ui::UINavigationController> rootController(TabPage page);

    // The account updater's events: a changed user record, and a finished data fetch.
    void userRecordDidUpdate() { popAllTabsToRoot(); }
    void appDataSourceDidUpdate() { reloadTabs(); }
    // The interface language changed: the tabs' titles are written again, nothing else moves.
    void languageDidUpdate() override { configureItems(tabBar_->pages); }

    void didSelectTab(TabPage page, bool userInitiated) override;
    std::shared_ptr<ui::UIViewController> selectedScreen() const override;

private:
    Dependencies dependencies_;
    std::shared_ptr<ZovaTabBarController> tabBar_;
    std::map<TabPage, std::shared_ptr<ui::UINavigationController>> roots_;
    std::map<TabPage, int> newContentCounts_;
    reactive::CancellableSet cancelables_;

    void configureItems(const std::vector<TabPage>& pages);
};

}  // namespace zova
