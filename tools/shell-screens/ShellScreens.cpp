// zova-shell-screens [--out DIR] [--tablet] [--language RAW]: writes DIR/shortcuts.png (the
// shortcuts screen pushed on a navigation stack) and DIR/shortcuts-page.png (the shortcuts page
// its link opens), on a phone of 390 x 844 points or with --tablet a tablet of 820 x 1180.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Presentation/Intents/ShortcutsViewController.hpp"
#include "Presentation/Shell/NavigationController.hpp"
#include "foundation/RunLoop.hpp"
#include "intents/IntentViews.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    if (auto written = host.screenshot(path.string()); !written) {
        std::fprintf(stderr, "zova-shell-screens: could not write %s: %s\n", path.c_str(),
                     written.error().localizedDescription.c_str());
        return false;
    }
    return true;
}

void installScreen(bool tablet) {
    ui::UIScreenConfiguration configuration;
    if (tablet) {
        configuration.size = {820, 1180};
        configuration.scale = 2;
        configuration.safeAreaInsets = {24, 0, 20, 0};
        configuration.idiom = ui::UIUserInterfaceIdiom::pad;
    }
    ui::UIScreen::setMain(ui::UIScreen::make(configuration));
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

    navigation->pushViewController(zova::ShortcutsViewController::make(), false);
    loop.runFor(1s);
    if (!write(host, out / "shortcuts.png")) return false;
    intents::openShortcutsPage();
    loop.runFor(1s);
    return write(host, out / "shortcuts-page.png");
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = ".";
    bool tablet = false;
    zova::Language language = zova::Language::english;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--tablet") {
            tablet = true;
        } else if (arg == "--language" && i + 1 < argc && zova::languageFromRawValue(argv[i + 1])) {
            language = *zova::languageFromRawValue(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: zova-shell-screens [--out DIR] [--tablet] [--language RAW]\n");
            return 2;
        }
    }
    foundation::RunLoop::bindMainThread();
    installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::registerAppIntents(intents::AppIntentCenter::shared());
    zova::AppConfiguration::setLanguage(language);
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    auto host = ui::HeadlessHost::make(app);
    const bool written = writeShortcuts(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}
