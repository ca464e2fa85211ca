#include "screentools/ScreenTools.hpp"

#include <cstdio>
#include <string>

#include "foundation/URL.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"

namespace zova::screentools {

bool writeScreenshot(ui::HeadlessHost& host, const std::filesystem::path& path, std::string_view tool) {
    if (auto written = host.screenshot(path.string()); !written) {
        std::fprintf(stderr, "%.*s: could not write %s: %s\n", static_cast<int>(tool.size()), tool.data(),
                     path.c_str(), written.error().localizedDescription.c_str());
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

HeadlessApp startHeadlessApp() {
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    return {app, ui::HeadlessHost::make(app)};
}

}  // namespace zova::screentools
