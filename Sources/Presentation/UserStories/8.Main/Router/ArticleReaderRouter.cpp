#include "Presentation/UserStories/8.Main/Router/ArticleReaderRouter.hpp"

#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Views/ArticleReader/ArticleReaderView.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

std::shared_ptr<ui::UIViewController> ArticleReaderRouter::open(
    const ArticleReaderItem& item, MetricsFrom from,
    const std::shared_ptr<ui::UINavigationController>& parent) const {
    if (!parent) return nullptr;
    auto navigation = NavigationController::make(nullptr);
    std::weak_ptr<ui::UINavigationController> weakNavigation = navigation;
    auto dependencies = model ? model() : ArticleReaderViewModel::Dependencies{};
    dependencies.dismiss = [weakNavigation] {
        if (auto shown = weakNavigation.lock()) shown->dismiss(true, nullptr);
    };
    auto viewModel = ArticleReaderViewModel::make(item, from, std::move(dependencies));
    auto host = ZovaHostingController<ArticleReaderView>::make(ArticleReaderView{
        .viewModel = viewModel,
        .sideInset = KitDevice::isPad() ? ArticleReaderView::padSideInset : ArticleReaderView::phoneSideInset,
        .coverWidth = ui::UIScreen::main()->bounds().size.width});
    std::weak_ptr<ArticleReaderViewModel> weakModel = viewModel;
    auto image = ui::UIImage::systemName("xmark");
    host->navigationItem().setLeftBarButtonItem(ui::UIBarButtonItem::make(
        image ? *image : ui::UIImage(), ui::UIBarButtonItemStyle::plain, [weakModel](ui::UIBarButtonItem&) {
            if (auto reader = weakModel.lock()) reader->close();
        }));
    ui::UINavigationBarAppearance clear;
    clear.configureWithTransparentBackground();
    host->navigationItem().setStandardAppearance(clear);
    host->navigationItem().setScrollEdgeAppearance(clear);
    navigation->setViewControllers({host}, false);
    navigation->navigationBar()->setTintColor(ui::UIColor::white());
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    parent->present(navigation, true, nullptr);
    return navigation;
}

}  // namespace zova
