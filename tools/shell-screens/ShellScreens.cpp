// zova-shell-screens [--out DIR] [--tablet] [--language RAW] [--switch-to RAW]: writes
// DIR/shortcuts.png (the shortcuts screen pushed on a navigation stack) and
// DIR/shortcuts-page.png (the shortcuts page its link opens), on a phone of 390 x 844 points or
// with --tablet a tablet of 820 x 1180. With --switch-to it also writes DIR/tabbar.png (the tab
// bar over the home tab with the shipped catalogue) and DIR/tabbar-<RAW>.png, the same screen
// after the language was switched to RAW while it showed.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/AppShellDependencies.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabBarCoordinator.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Presentation/Intents/ShortcutsViewController.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "intents/IntentViews.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-shell-screens");
}

// The shortcuts screen pushed over a root screen, as the profile's settings push it.
bool writeShortcuts(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto root = ui::UIViewController::make();
    auto navigation = zova::NavigationController::make(root);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, navigation);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(500ms);

    navigation->pushViewController(zova::ShortcutsViewController::make(zova::makeScreenServices()), false);
    loop.runFor(1s);
    if (!write(host, out / "shortcuts.png")) return false;
    intents::openShortcutsPage();
    loop.runFor(1s);
    return write(host, out / "shortcuts-page.png");
}

// The tab bar over the home tab, before and after a language switch while it shows: its titles
// and the home header follow without a relaunch.
bool writeLanguageSwitch(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                         zova::Language to) {
    auto& loop = foundation::RunLoop::main();
    auto shell = zova::makeAppDelegateDependencies();  // the app's own language updater among them
    if (!foundation::runBlocking(zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(
                                     zova::FetchPolicy::bundleOnly()),
                                 20s)) {
        std::fprintf(stderr, "zova-shell-screens: the shipped catalogue did not load\n");
        return false;
    }
    auto tabBar = zova::ZovaTabBarController::make();
    auto coordinator = zova::TabBarCoordinator::make(shell.coordinator.tabBar, tabBar);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    window->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);  // as the app coordinator does
    app.windowScene()->setRootViewController(window, tabBar);
    app.windowScene()->makeKeyAndVisible(window);
    coordinator->start();
    loop.runFor(4s);
    if (!write(host, out / "tabbar.png")) return false;
    zova::Locator::shared().resolve<zova::LanguageUpdater>()->setLanguage(to, false);
    loop.runFor(1s);
    // The app coordinator reloads the catalogue after a change; here the shipped one is reloaded.
    (void)foundation::runBlocking(
        zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(zova::FetchPolicy::bundleOnly()),
        20s);
    loop.runFor(3s);
    const bool written = write(host, out / ("tabbar-" + std::string(zova::rawValue(to)) + ".png"));
    app.windowScene()->removeWindow(window);
    loop.runFor(200ms);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = ".";
    bool tablet = false;
    zova::Language language = zova::Language::english;
    std::optional<zova::Language> switchTo;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--tablet") {
            tablet = true;
        } else if (arg == "--language" && i + 1 < argc && zova::languageFromRawValue(argv[i + 1])) {
            language = *zova::languageFromRawValue(argv[++i]);
        } else if (arg == "--switch-to" && i + 1 < argc && zova::languageFromRawValue(argv[i + 1])) {
            switchTo = zova::languageFromRawValue(argv[++i]);
        } else {
            std::fprintf(
                stderr,
                "usage: zova-shell-screens [--out DIR] [--tablet] [--language RAW] [--switch-to RAW]\n");
            return 2;
        }
    }
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::registerAppIntents(intents::AppIntentCenter::shared());
    zova::AppConfiguration::setLanguage(language);
    auto [app, host] = zova::screentools::startHeadlessApp();
    bool written = writeShortcuts(*host, *app, out);
    if (written && switchTo) written = writeLanguageSwitch(*host, *app, out, *switchTo);
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}
