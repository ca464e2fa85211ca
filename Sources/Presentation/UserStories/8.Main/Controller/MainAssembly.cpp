/*
 * Puts together the root of a catalogue tab: a page model and its view, a controller to host them,
 * and a navigation controller around that. The home tab also gets a presenter, a header factory
 * and an optional people section, while the other pages need only the hosting controller. Both
 * ways use the content store and page router from the dependencies, and the tab's number goes into
 * the page context as a byte.
 */
#include "Presentation/UserStories/8.Main/Controller/MainAssembly.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"

namespace zova {
namespace {

// What a page tab shows: its catalogue page and whether the page lies under the gradient.
enum class PageGradient { off, on };
struct PageOfTab {
    PageTab page;
    PageGradient gradient;
};

std::optional<PageOfTab> pageOfTab(TabPage tab) {
    switch (tab) {
        case TabPage::library:
            return PageOfTab{PageTab::library, PageGradient::off};
        case TabPage::sleep:
            return PageOfTab{PageTab::sleep, PageGradient::on};
        case TabPage::music:
            return PageOfTab{PageTab::sounds, PageGradient::off};
        case TabPage::alcoholTab:
            return PageOfTab{PageTab::alcohol, PageGradient::on};
        case TabPage::smokingTab:
            return PageOfTab{PageTab::smoking, PageGradient::on};
        case TabPage::gamblingTab:
            return PageOfTab{PageTab::gambling, PageGradient::on};
        // These two have no entry here: the main tab is built by `buildMain`, and the profile tab
        // has no catalogue page. There is no default case, so a compiler that warns about
        // unhandled enum values can point out a new tab.
        case TabPage::main:
        case TabPage::profile:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<ui::UINavigationController> MainAssembly::buildMain(Dependencies dependencies) {
    auto headerFactory = std::make_shared<MainHeaderFactory>();
    // Only the presenter's part of the dependencies is moved out here; the page router, store and
    // screen services are still read further down.
    auto presenter =
        MainPresenter::make(std::move(dependencies.presenter), dependencies.router, headerFactory);
    PageCollectionView page;
    page.viewModel = PageCollectionViewModel::make(
        static_cast<int>(PageTab::home),
        PageCollectionContext{
            .tabBarPage = static_cast<std::uint8_t>(TabPage::main), .isHome = true, .isGradientOn = false},
        dependencies.pageRouter, dependencies.contentStore);
    if (dependencies.people) {
        // The people section is stored in the page, so its callback holds the page's model weakly
        // rather than keeping it alive from within.
        std::weak_ptr<PageCollectionViewModel> pageModel = page.viewModel;
        auto people = PeopleSectionViewModel::make(std::move(*dependencies.people), [pageModel] {
            if (auto model = pageModel.lock()) model->openGiftSharing();
        });
        // Asked once, while the tab is built; without a provider, gift sharing counts as
        // unavailable.
        people->isGiftSharingAvailable.set(dependencies.giftSharingAvailable &&
                                           dependencies.giftSharingAvailable());
        page.peopleSection = [people] { return declarative::View(PeopleSectionView{people}); };
    }
    page.cardMarks = dependencies.cardMarks;
    page.debugLogs = dependencies.screen.debugLogs;
    auto controller = MainViewController::make(presenter, std::move(page), dependencies.screen);
    // The controller is made with the presenter, so the link back can only follow here. It is set
    // before the navigation controller gets the screen, because `viewDidLoad` starts the
    // presenter.
    presenter->view = controller;
    auto navigation = NavigationController::make(controller);
    navigation->setNavigationBarHidden(true, false);
    return navigation;
}

std::shared_ptr<ui::UINavigationController> MainAssembly::buildTab(Dependencies dependencies, TabPage tab) {
    if (tab == TabPage::main) return buildMain(std::move(dependencies));
    return buildPage(dependencies, tab);
}

std::shared_ptr<ui::UINavigationController> MainAssembly::buildPage(const Dependencies& dependencies,
                                                                    TabPage tab) {
    const auto shown = pageOfTab(tab);
    if (!shown) return nullptr;
    PageCollectionView page;
    page.viewModel = PageCollectionViewModel::make(
        static_cast<int>(shown->page),
        PageCollectionContext{.tabBarPage = static_cast<std::uint8_t>(tab),
                              .isHome = false,
                              .isGradientOn = shown->gradient == PageGradient::on},
        dependencies.pageRouter, dependencies.contentStore);
    page.cardMarks = dependencies.cardMarks;
    page.debugLogs = dependencies.screen.debugLogs;
    auto hosting = PageCollectionHostingController::make(std::move(page), dependencies.screen.debugLogs);
    auto insets = hosting->additionalSafeAreaInsets();
    // A negative inset takes away safe area at the top and so pulls the page up under the hidden
    // bar; `MainViewController` applies the same pull to the home screen.
    insets.top = KitDevice::isSystem26OrLater() ? -MainViewController::safeAreaPull26
                                                : -MainViewController::safeAreaPull;
    hosting->setAdditionalSafeAreaInsets(insets);
    auto navigation = NavigationController::make(hosting);
    navigation->setNavigationBarHidden(true, false);
    return navigation;
}

}  // namespace zova
