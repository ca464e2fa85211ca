#include "screentools/ScreenTools.hpp"

#include <cstdio>
#include <string>

#include "ui/HeadlessHost.hpp"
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

}  // namespace zova::screentools
