// The Zova app. It parses its command line, prepares the data root and hands over to the
// application's main loop: a phone-sized window, or with --headless no window and an exit once
// the launch has settled. --screenshot writes the screen as a PNG and exits.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "LaunchDelegate.hpp"
#include "PlayShippedSession.hpp"
#include "cloud/Messaging.hpp"
#include "foundation/URL.hpp"
#include "media/AudioEngine.hpp"
#include "ui/UIApplicationMain.hpp"

namespace {

struct Options {
    bool headless = false;
    std::string home;
    std::string screenshot;
    std::string openURL;
    std::string size;
    std::string push;
    std::string play;    // developer aid: a shipped session played without the screens
    std::string render;  // with --play: the mix goes to this WAV file
    std::string seconds;
};

void printUsage() {
    std::fputs(
        "usage: zova [--headless] [--home DIR] [--screenshot FILE] [--open URL] [--size WxH]\n"
        "       zova [--home DIR] --push FILE   (hands a push payload to the app)\n"
        "       zova [--headless] [--home DIR] --play ID [--render FILE.wav] [--seconds N]\n",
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
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--home")
            ok = value(options.home);
        else if (arg == "--screenshot")
            ok = value(options.screenshot);
        else if (arg == "--open")
            ok = value(options.openURL);
        else if (arg == "--size")
            ok = value(options.size);
        else if (arg == "--push")
            ok = value(options.push);
        else if (arg == "--play")
            ok = value(options.play);
        else if (arg == "--render")
            ok = value(options.render);
        else if (arg == "--seconds")
            ok = value(options.seconds);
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

// "390x844": a size in points, each side 1 to 10000.
std::optional<ui::CGSize> parseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto side = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, value);
        if (ec != std::errc() || ptr != end || value < 1 || value > 10000) return std::nullopt;
        return value;
    };
    auto width = side(text.substr(0, x));
    auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return ui::CGSize{static_cast<ui::CGFloat>(*width), static_cast<ui::CGFloat>(*height)};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    if (!options.home.empty()) ::setenv("ZOVA_HOME", options.home.c_str(), 1);

    // A push payload goes into the app's push inbox, where the running app (or the next launch)
    // picks it up; this process does nothing else.
    if (!options.push.empty()) {
        auto queued = cloud::Messaging::enqueue(options.push);
        if (!queued) {
            std::fprintf(stderr, "zova: the push payload was not accepted: %s\n",
                         queued.error().localizedDescription.c_str());
            return 1;
        }
        return 0;
    }

    if (options.headless)
        media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);

    if (!options.play.empty()) {
        double seconds = 3600;
        if (!options.seconds.empty()) {
            const auto* end = options.seconds.data() + options.seconds.size();
            auto [ptr, ec] = std::from_chars(options.seconds.data(), end, seconds);
            if (ec != std::errc() || ptr != end || !(seconds > 0)) {
                std::fprintf(stderr, "zova: --seconds wants a positive number\n");
                return 2;
            }
        }
        std::optional<std::filesystem::path> wav;
        if (!options.render.empty()) wav = options.render;
        return zova::playShippedSession(options.play, wav, seconds);
    }

    ui::UIApplicationHostOptions host;
    host.headless = options.headless;
    if (!options.size.empty()) {
        host.size = parseSize(options.size);
        if (!host.size) {
            std::fprintf(stderr, "zova: --size wants WIDTHxHEIGHT in points, such as 390x844\n");
            return 2;
        }
    }
    if (!options.screenshot.empty()) host.screenshot = options.screenshot;
    if (!options.openURL.empty()) {
        host.openURL = foundation::URL::make(options.openURL);
        if (!host.openURL || host.openURL->scheme().empty()) {
            std::fprintf(stderr, "zova: --open wants an absolute URL\n");
            return 2;
        }
    }
    return ui::UIApplicationMain(
        argc, argv, [] { return std::make_shared<zova::LaunchDelegate>(); }, host);
}
