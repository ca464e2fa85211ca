#include "Presentation/UserStories/8.Main/Controller/MainAssembly.hpp"

#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/Shell/NavigationController.hpp"

namespace zova {

std::shared_ptr<ui::UINavigationController> MainAssembly::buildMain(Dependencies dependencies) {
    auto headerFactory = std::make_shared<MainHeaderFactory>();
    auto presenter =
        MainPresenter::make(std::move(dependencies.presenter), dependencies.router, headerFactory);
    PageCollectionView page;
    page.viewModel = PageCollectionViewModel::make(
        0, PageCollectionContext{.tabBarPage = 0, .isHome = true, .isGradientOn = false},
        dependencies.pageRouter, dependencies.contentStore);
    if (dependencies.people) {
        std::weak_ptr<PageCollectionViewModel> pageModel = page.viewModel;
        auto people = PeopleSectionViewModel::make(std::move(*dependencies.people), [pageModel] {
            if (auto model = pageModel.lock()) model->openGiftSharing();
        });
        people->isGiftSharingAvailable.set(dependencies.giftSharingAvailable &&
                                           dependencies.giftSharingAvailable());
        page.peopleSection = [people] { return declarative::View(PeopleSectionView{people}); };
    }
    page.isNew = dependencies.isNew;
    auto controller = MainViewController::make(presenter, std::move(page));
    presenter->view = controller;
    auto navigation = NavigationController::make(controller);
    navigation->setNavigationBarHidden(true, false);
    return navigation;
}

std::shared_ptr<ui::UINavigationController> MainAssembly::buildPage(const Dependencies& dependencies,
                                                                    int pageIndex, std::uint8_t tabBarPage,
                                                                    bool isGradientOn) {
    PageCollectionView page;
    page.viewModel = PageCollectionViewModel::make(
        pageIndex,
        PageCollectionContext{.tabBarPage = tabBarPage, .isHome = false, .isGradientOn = isGradientOn},
        dependencies.pageRouter, dependencies.contentStore);
    page.isNew = dependencies.isNew;
    auto hosting = PageCollectionHostingController::make(std::move(page));
    auto insets = hosting->additionalSafeAreaInsets();
    insets.top = KitDevice::isSystem26OrLater() ? -MainViewController::safeAreaPull26
                                                : -MainViewController::safeAreaPull;
    hosting->setAdditionalSafeAreaInsets(insets);
    auto navigation = NavigationController::make(hosting);
    navigation->setNavigationBarHidden(true, false);
    return navigation;
}

}  // namespace zova
