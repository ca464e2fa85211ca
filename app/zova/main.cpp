// The Zova app. It parses its command line, prepares the data root and runs the launch
// sequence on the main run loop. With --headless it exits once the run loop is idle.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"

namespace {

struct Options {
    bool headless = false;
    std::string home;
    std::string screenshot;
    std::string openURL;
    std::string size;
};

void printUsage() {
    std::fputs(
        "usage: zova [--headless] [--home DIR] [--screenshot FILE] [--open URL] [--size WxH]\n",
        stderr);
}

// Returns false (after printing why) when the command line cannot be used.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--headless") options.headless = true;
        else if (arg == "--home") ok = value(options.home);
        else if (arg == "--screenshot") ok = value(options.screenshot);
        else if (arg == "--open") ok = value(options.openURL);
        else if (arg == "--size") ok = value(options.size);
        else if (arg == "--help" || arg == "-h") {
            printUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "zova: unknown option %s\n", argv[i]);
            ok = false;
        }
        if (!ok) {
            printUsage();
            return false;
        }
    }
    return true;
}

// The steps every launch runs before the first screen.
void runLaunchSequence() {
    zova::AppConfiguration::verifyScheme();
    // A language chosen for one run only never survives into the next launch.
    foundation::UserDefaults::standard()->removeObject(zova::UserSettingsKey::customLanguage);
    // Resolving the debug log writes its session header.
    (void)zova::Locator::shared().resolve<zova::IDebugLogsService>();
    zova::AppConfiguration::syncWidgetLanguage();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    if (!options.home.empty()) ::setenv("ZOVA_HOME", options.home.c_str(), 1);

    foundation::RunLoop::bindMainThread();
    auto& loop = foundation::RunLoop::main();
    loop.perform(runLaunchSequence);
    loop.runUntilIdle();

    if (!options.headless) {
        std::fputs("zova: the window is not available in this build yet; ran the launch sequence headless\n",
                   stderr);
    }
    return 0;
}
