// zova-main-screens [--out DIR] [--tablet] [--language RAW]: loads the shipped catalogue (in RAW,
// English by default), shows the home tab and each page tab headless and writes DIR/<tab>.png,
// <tab>-middle.png and <tab>-end.png (a phone of 390 x 844 points, or with --tablet a tablet of
// 820 x 1180). It runs as a fresh user in a
// data root of its own (unless ZOVA_HOME names one), so earlier runs change nothing it shows.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/25.Banner/Controller/BannerViewController.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-main-screens");
}

bool writeTab(ui::HeadlessHost& host, ui::UIApplication& app, zova::TabPage page,
              const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto root = zova::makePageTabRoot(page);
    if (!root) return true;
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(4s);
    const auto name = std::string(zova::rawValue(page));
    if (!write(host, out / (name + ".png"))) return false;
    if (auto scroll = zova::screentools::tallestScrollView(window)) {
        const auto end =
            std::max<ui::CGFloat>(0, scroll->contentSize().height - scroll->bounds().size.height +
                                         scroll->adjustedContentInset().bottom);
        scroll->setContentOffset({0, end / 2});
        loop.runFor(800ms);
        if (!write(host, out / (name + "-middle.png"))) return false;
        scroll->setContentOffset({0, end});
        loop.runFor(800ms);
        if (!write(host, out / (name + "-end.png"))) return false;
    }
    app.windowScene()->removeWindow(window);
    loop.runFor(200ms);
    return true;
}

// The new-content offer over the home tab, for three of the shipped cards made new.
bool writeNewContentOffer(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    const auto newContent = zova::Locator::shared().resolve<zova::NewContentStore>();
    const auto& latest = newContent->lastMaterialDocumentIds();
    newContent->setNewMaterialDocumentIds(
        std::vector<std::string>(latest.begin(), latest.begin() + std::min<std::size_t>(3, latest.size())));
    auto root = zova::makePageTabRoot(zova::TabPage::main);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(1s);
    if (!zova::presentNewContentOffer(root)) {
        std::fprintf(stderr, "zova-main-screens: no new cards to offer\n");
        return false;
    }
    loop.runFor(4s);
    return write(host, out / "main-new-content.png");
}

// A banner with a countdown and two answers over the home tab.
bool writeBanner(ui::HeadlessHost& host, const std::filesystem::path& out) {
    zova::BannerModel banner;
    banner.content = zova::BannerModel::TextContent{"Keep your streak going", "30 s", std::nullopt};
    banner.answers = {
        {"open", "Open today's practice", std::nullopt,
         zova::BannerModel::BannerAnswer::BannerAnswerType::primary},
        {"later", "Later", std::nullopt, zova::BannerModel::BannerAnswer::BannerAnswerType::text}};
    banner.duration = 30;
    banner.showsSwipeIndicator = true;
    auto screen = zova::BannerAssembly::build(
        banner, nullptr,
        zova::BannerAssembly::defaults(nullptr, nullptr,
                                       zova::Locator::shared().resolve<zova::UserSettings>()));
    if (!zova::BannerAssembly::present(screen)) return false;
    foundation::RunLoop::main().runFor(2500ms);
    return write(host, out / "main-banner.png");
}

// Every screen in turn; false at the first that fails.
bool writeAll(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    using zova::TabPage;
    for (const auto page : {TabPage::main, TabPage::library, TabPage::sleep, TabPage::music,
                            TabPage::alcoholTab, TabPage::smokingTab, TabPage::gamblingTab})
        if (!writeTab(host, app, page, out)) return false;
    return writeNewContentOffer(host, app, out) && writeBanner(host, out);
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: zova-main-screens [--out DIR] [--tablet] [--language RAW]\n");
        return 2;
    }
    const auto& [out, tablet, language] = *arguments;
    const auto freshRoot = zova::screentools::useFreshDataRoot("zova-main-screens");
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    auto loaded = foundation::runBlocking(
        zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(zova::FetchPolicy::bundleOnly()),
        20s);
    if (!loaded) {
        std::fprintf(stderr, "zova-main-screens: the shipped catalogue did not load\n");
        return 1;
    }
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = writeAll(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    // The screens go before the process's own statics (their layout engine among them).
    host = nullptr;
    ui::UIApplication::setShared(nullptr);
    app = nullptr;
    if (freshRoot) {
        std::error_code ignored;
        std::filesystem::remove_all(*freshRoot, ignored);
    }
    return written ? 0 : 1;
}
