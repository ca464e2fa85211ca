/*
 * Common steps for command-line programs that render app screens without a display and save them
 * as pictures. The functions keep no state of their own but set process-wide ones: the main
 * screen, the shared application and the ZOVA_HOME variable. installScreen has to run before
 * startHeadlessApp, which builds the application on whatever UIScreen::main() returns at that
 * moment.
 */
#include "screentools/ScreenTools.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/URL.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"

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

std::optional<ScreenArguments> parseScreenArguments(int argc, char** argv) {
    ScreenArguments given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A flag at the end without its value, such as a lone --out, fails the bounds test and
        // falls through to nullopt. A repeated flag overwrites the earlier value.
        if (arg == "--out" && i + 1 < argc)
            given.out = argv[++i];
        else if (arg == "--tablet")
            given.tablet = true;
        else if (arg == "--language" && i + 1 < argc && languageFromRawValue(argv[i + 1]))
            given.language = *languageFromRawValue(argv[++i]);
        else
            return std::nullopt;
    }
    return given;
}

std::optional<std::filesystem::path> useFreshDataRoot(std::string_view tool) {
    // A data root already set in the environment wins, so nullopt covers both that case and a
    // failed creation.
    if (std::getenv("ZOVA_HOME")) return std::nullopt;
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tool) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    if (!mkdtemp(pattern.data())) return std::nullopt;
    setenv("ZOVA_HOME", pattern.c_str(), 1);
    return std::filesystem::path(pattern);
}

// Depth first, the view itself before its children; view must not be null. Content 1200 tall in
// bounds of 800 qualifies, 800 in 800 does not. The tallest content wins, the first found on a
// tie.
std::shared_ptr<ui::UIScrollView> tallestScrollView(const std::shared_ptr<ui::UIView>& view) {
    std::shared_ptr<ui::UIScrollView> best;
    if (auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(view);
        scroll && scroll->contentSize().height > scroll->bounds().size.height)
        best = scroll;
    for (const auto& child : view->subviews()) {
        auto found = tallestScrollView(child);
        if (found && (!best || found->contentSize().height > best->contentSize().height)) best = found;
    }
    return best;
}

}  // namespace zova::screentools
