/*
 * Builds the article reader in a navigation stack of its own and presents that stack full screen
 * over the caller's. The stack is made first, because the model's dismiss and share callbacks act
 * on it; the model is then handed to the hosted page, and the bar buttons call close and share on
 * it. Model and buttons reach their targets through weak pointers, so neither keeps the screen
 * alive once it is dismissed.
 */
#include "Presentation/UserStories/8.Main/Router/ArticleReaderRouter.hpp"

#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Views/ArticleReader/ArticleReaderView.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr const char* closeSymbol = "xmark";
constexpr const char* shareSymbol = "square.and.arrow.up";

std::shared_ptr<ui::UIBarButtonItem> symbolItem(const char* symbol, std::function<void()> action) {
    // A symbol that can't be found gives an empty image, so the button is still made and keeps its
    // action.
    auto image = ui::UIImage::systemName(symbol);
    return ui::UIBarButtonItem::make(image ? *image : ui::UIImage(), ui::UIBarButtonItemStyle::plain,
                                     [action = std::move(action)](ui::UIBarButtonItem&) { action(); });
}

}  // namespace

void ArticleReaderRouter::share(const ArticleReaderItem& article,
                                const std::shared_ptr<ui::UIViewController>& from) const {
    if (!article.cover || !presentShare) return;
    auto cover = foundation::URL::make(article.cover->url);
    if (!cover) return;
    presentShare(from, ShareMeditationModel{std::move(*cover), article.title, article.subtitle, {}, {}});
}

std::shared_ptr<ui::UIViewController> ArticleReaderRouter::open(
    const ArticleReaderItem& item, MetricsFrom from,
    const std::shared_ptr<ui::UINavigationController>& parent) const {
    if (!parent) return nullptr;
    auto navigation = NavigationController::make(nullptr);
    std::weak_ptr<ui::UINavigationController> weakNavigation = navigation;
    // Without a factory the model starts from default services; dismiss and share are set below in
    // either case, replacing whatever the factory put there.
    auto dependencies = model ? model() : ArticleReaderViewModel::Dependencies{};
    dependencies.dismiss = [weakNavigation] {
        if (auto shown = weakNavigation.lock()) shown->dismiss(true, nullptr);
    };
    // The router is copied into the callback, so sharing doesn't depend on this object outliving
    // the reader.
    dependencies.share = [router = *this, weakNavigation](const ArticleReaderItem& article) {
        router.share(article, weakNavigation.lock());
    };
    auto viewModel = ArticleReaderViewModel::make(item, from, std::move(dependencies));
    auto host = ZovaHostingController<ArticleReaderView>::make(
        ArticleReaderView{.viewModel = viewModel,
                          .sideInset = KitDevice::isPad() ? ArticleReaderView::padSideInset
                                                          : ArticleReaderView::phoneSideInset,
                          .coverWidth = ui::UIScreen::main()->bounds().size.width},
        debugLogs);
    std::weak_ptr<ArticleReaderViewModel> weakModel = viewModel;
    host->navigationItem().setLeftBarButtonItem(symbolItem(closeSymbol, [weakModel] {
        if (auto reader = weakModel.lock()) reader->close();
    }));
    host->navigationItem().setRightBarButtonItem(symbolItem(shareSymbol, [weakModel] {
        if (auto reader = weakModel.lock()) reader->share();
    }));
    ui::UINavigationBarAppearance clear;
    clear.configureWithTransparentBackground();
    // Both appearances get the same transparent bar, so no background fades in when the page
    // scrolls under it.
    host->navigationItem().setStandardAppearance(clear);
    host->navigationItem().setScrollEdgeAppearance(clear);
    navigation->setViewControllers({host}, false);
    navigation->navigationBar()->setTintColor(ui::UIColor::white());
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    parent->present(navigation, true, nullptr);
    return navigation;
}

}  // namespace zova
