// The widget host: runs the widget extension's one widget as the phone's home screen would,
// in a small borderless window at the family's size, or headless as a PNG with --screenshot.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "HostOptions.hpp"
#include "Widget/WidgetExtension.hpp"
#include "WidgetHostDelegate.hpp"
#include "foundation/Bundle.hpp"
#include "ui/UIApplicationMain.hpp"
#include "ui/UIScreen.hpp"

namespace {

// The screen is the widget: the family's size, nothing kept clear for bars.
void installWidgetScreen(widgets::WidgetFamily family) {
    const auto size = widgets::displaySize(family);
    auto configuration = ui::UIScreen::main()->configuration();
    configuration.size = ui::CGSize{size.width, size.height};
    configuration.safeAreaInsets = {};
    ui::UIScreen::setMain(ui::UIScreen::make(configuration));
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = zova::widgethost::parseHostOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "zova-widget: %s\n", parsed.error().c_str());
        return 2;
    }
    const auto& options = *parsed;
    if (options.help) {
        zova::widgethost::printHostHelp(stdout);
        return 0;
    }
    // What the widget keeps beside the app's is the user's alone, as the app's is.
    ::umask(077);
    if (!options.home.empty()) ::setenv("ZOVA_HOME", options.home.c_str(), 1);
    installWidgetScreen(options.family);

    auto widgets = zova::widget::makeWidgets(foundation::Bundle::main());
    zova::widgethost::WidgetHostDelegate::Options delegate{
        .configuration = widgets.body().front(),
        .family = options.family,
        .appearance = options.appearance.value_or(widgets::desktopAppearance()),
        .gallery = options.gallery,
        .followsDesktop = !options.appearance && !options.screenshot,
    };
    ui::UIApplicationHostOptions host;
    host.headless = options.screenshot.has_value();
    host.title = delegate.configuration.displayName;
    const auto size = widgets::displaySize(options.family);
    host.size = ui::CGSize{size.width, size.height};
    host.borderless = true;
    host.softwareRenderer = true;
    host.screenshot = options.screenshot;
    host.quitAfterFirstContentFrame = options.firstFrame;
    return ui::UIApplicationMain(
        argc, argv, [delegate] { return zova::widgethost::WidgetHostDelegate::make(delegate); }, host);
}
