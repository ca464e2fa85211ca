// memory_walk_bench [--size WxH] [--headless] [--rounds N] [--shots DIR] [--explore]: the app as a
// person uses it, in a window (run it under xvfb-run, or on a desktop), from a fresh data root:
// onboarding, then rounds of three sessions played and every tab visited (bench/memory-walk/*.walk),
// with the process's resident memory printed at the marks of the walk and its peak per round.
// --headless runs the same walk without a window, as `zova --headless` runs (no frames drawn).
// --explore reads walk lines from standard input and runs each at once (for writing walks).
// bench/memory-walk/run runs it on a phone and a tablet size in a window and headless.
//
// The window is SDL's own (x11 on a virtual display from xvfb-run), the host the app uses; the
// walk runs the app's launch delegate in this process and taps through the touch dispatcher.
// Figures, bench preset, shared build machine (load average 34-75), resident memory in MB:
//   before: home tab idle 329 (the window's OpenGL renderer loaded 63 MB of graphics driver),
//     after a story 416, peak of round 1 652 (measured under heaptrack; without it the walk
//     stopped early that run), heap peak 378 of which 309 was bitmaps: vector pictures kept at
//     every size drawn (77, a player's backdrop), decoded covers (73), backing stores of layers
//     not on screen (110); freed bitmaps stayed resident in the heap.
//   after, phone window: home tab idle 169 / 214 / 218 (rounds 1-3: the image and drawing
//     caches fill to their limits in round 2), peak per round 255 / 303 / 303 (+0.2 % from
//     round 2 to 3); tablet window (820 x 1180): home 152 / 174 / 177, peaks 253 / 303 / 303
//     (-0.0 %). Once off-screen layers keep a drawing made for another size than theirs (it
//     would not come back the same): phone home 168 / 226 / 220, peaks 252 / 304 / 304 (-0.2 %);
//     tablet home 152 / 204 / 208, peaks 269 / 323 / 324 (+0.3 %). At the
//     reminders page of onboarding a window holds 121 (peak 134) and headless 77 (a headless
//     walk stops there: its reminders page does not go on). The peaks are the moments a player
//     opens: its backdrop drawn at the screen's size (a cover 844 points square at scale 3,
//     25 MB) beside the composed picture and the transition's snapshots.
//   Once the pictures the image loader shows keep their encoded bytes and let go of their
//   decoded pixels under one 24 MB budget (each page's covers had all stayed decoded, 102 MB at
//   the walk's peak), and a vector drawn beyond its target is rasterised only where it shows (the
//   backdrop's cover: 12 MB instead of 25 on a phone), phone and tablet side by side, load
//   average 27-35 before and 39-36 after: phone home 168 / 224 / 228 -> 148 / 158 / 156, peaks
//   236 / 284 / 285 -> 186 / 204 / 199 (-2.1 % from round 2 to 3); tablet home 152 / 210 / 213
//   -> 151 / 197 / 197, peaks 275 / 329 / 330 -> 253 / 299 / 299 (+0.1 %). What is left on a
//   tablet at scale 3 is mostly screen-sized bitmaps of 35 MB each: the player's composed
//   backdrop beside its image view's backing store, and the transitions' snapshots.
//   Once recycled bitmap memory pinned the allocator's mmap threshold at 32 MB and its trim
//   threshold at 64 MB for the whole process (overriding the app's 256 kB), every arena kept its
//   freed large blocks: phone window, home tab idle 297.7 / 302.8, peaks 297.8 / 317.6, never
//   coming down. Without the pinning (the frames' large layers in motion drawn in recycled
//   memory instead, the trim at rest gone with it), one round side by side, load average 5 to
//   6: home 292.6 -> 162.1, peak 292.6 -> 215.7, at the round's end 295.9 -> 171.8 (the
//   pinning alone undone, the trim kept: home 164.4, peak 213.8, end 168.7: the trim is not
//   worth keeping); two rounds side by side, load average 6 to 1: home 297.6 / 299.0 -> 164.2 /
//   167.2, peaks 296.3 / 315.0 -> 216.6 / 213.8, at the rounds' ends 295.9 / 315.0 -> 160.0 /
//   157.7 (-1.3 % from round 1 to 2). The recycler's 48 MB (32 MB before the pinning, home
//   166.8 / 177.7, peaks 214.2 / 224.0 then) do not show in these figures: it keeps what
//   transitions let go for ten idle seconds only.
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "../../app/zova/AllocatorSettings.hpp"
#include "../../app/zova/LaunchDelegate.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "ProcessMemory.hpp"
#include "WalkScript.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/SDLHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIApplicationDelegate.hpp"
#include "ui/UIApplicationMain.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Options {
    std::optional<ui::CGSize> size;
    bool headless = false;
    bool explore = false;
    int rounds = 3;
    std::optional<fs::path> shots;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string arg = argv[index];
        const bool hasValue = index + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--explore") {
            options.explore = true;
        } else if (arg == "--size" && hasValue) {
            double width = 0, height = 0;
            if (std::sscanf(argv[++index], "%lfx%lf", &width, &height) != 2 || width < 1 || height < 1)
                return std::nullopt;
            options.size = ui::CGSize{width, height};
        } else if (arg == "--rounds" && hasValue) {
            options.rounds = std::max(1, std::atoi(argv[++index]));
        } else if (arg == "--shots" && hasValue) {
            options.shots = fs::path(argv[++index]);
            std::error_code ignored;
            fs::create_directories(*options.shots, ignored);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::vector<zova::bench::WalkStep> readWalkFile(const std::string& name) {
    std::ifstream in(fs::path(ZOVA_WALKS_DIR) / name);
    return zova::bench::readWalk(in);
}

std::expected<std::shared_ptr<ui::Host>, foundation::Error> makeHost(
    const std::shared_ptr<ui::UIApplication>& application, const Options& options) {
    if (!options.headless) {
        auto host = ui::SDLHost::make(application, ui::SDLHostOptions{.title = "Zova", .size = options.size});
        if (!host) return std::unexpected(host.error());
        return std::shared_ptr<ui::Host>(*host);
    }
    if (options.size) {
        auto scene = application->windowScene();
        const auto old = scene->screen()->bounds();
        scene->screen()->setSize(*options.size);
        scene->screenDidChange(old);
    }
    auto host = ui::HeadlessHost::make(application);
    host->setDrawsFramePixels(false);  // as the app runs headless: nobody sees its frames
    return std::shared_ptr<ui::Host>(std::move(host));
}

zova::bench::WalkOutput makeOutput(ui::Host& host, const Options& options) {
    zova::bench::WalkOutput output;
    output.text = [](const std::string& key) { return zova::localized(key); };
    output.say = [](const std::string& line) { std::printf("%s\n", line.c_str()), std::fflush(stdout); };
    output.reportMemory = [](const std::string& label) {
        const auto memory = zova::bench::ProcessMemory::read();
        std::printf("  %-28s rss %6.1f MB  peak %6.1f MB\n", label.c_str(), memory.residentMB, memory.peakMB);
        std::fflush(stdout);
    };
    output.screenshot = [&host, shots = options.shots](const std::string& name) {
        if (!shots) return;
        if (auto written = host.screenshot(*shots / (name + ".png")); !written)
            std::fprintf(stderr, "memory-walk: %s\n", written.error().localizedDescription.c_str());
    };
    return output;
}

// Walk lines from standard input, each run as it arrives, until the input ends.
void explore(zova::bench::ScreenWalker& walker, const zova::bench::WalkOutput& output) {
    auto& loop = foundation::RunLoop::main();
    std::string pending;
    for (;;) {
        loop.runFor(100ms);
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 0) <= 0) continue;
        char buffer[1024];
        const auto got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) return;
        pending.append(buffer, std::size_t(got));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            zova::bench::runWalk(zova::bench::readWalk(line), walker, output);
            output.say("ok");
        }
    }
}

// Onboarding once, then the rounds; each round's peak is its own (the peak is reset before it).
int walk(zova::bench::ScreenWalker& walker, const zova::bench::WalkOutput& output, int rounds) {
    const auto onboarding = readWalkFile("onboarding.walk");
    const auto round = readWalkFile("round.walk");
    if (onboarding.empty() || round.empty()) {
        std::fprintf(stderr, "memory-walk: the walks in %s could not be read\n", ZOVA_WALKS_DIR);
        return 1;
    }
    std::vector<double> peaks;
    for (int index = 1; index <= rounds; ++index) {
        zova::bench::ProcessMemory::resetPeak();
        std::printf("round %d\n", index);
        if (index == 1 && !zova::bench::runWalk(onboarding, walker, output)) return 1;
        if (!zova::bench::runWalk(round, walker, output)) return 1;
        const auto memory = zova::bench::ProcessMemory::read();
        peaks.push_back(memory.peakMB);
        std::printf("round %d: peak %.1f MB, at its end %.1f MB\n", index, memory.peakMB, memory.residentMB);
    }
    if (peaks.size() >= 2) {
        const double growth = (peaks.back() / peaks[peaks.size() - 2] - 1) * 100;
        std::printf("growth of the peak from round %zu to round %zu: %+.1f %%\n", peaks.size() - 1,
                    peaks.size(), growth);
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zova::app::useAppAllocatorSettings();
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: memory_walk_bench [--size WxH] [--headless] [--rounds N] [--shots DIR] "
                     "[--explore]\n");
        return 2;
    }
    ::umask(077);
    const auto home = fs::temp_directory_path() / ("zova-memory-walk-" + std::to_string(::getpid()));
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    // The walk plays sessions; its sound goes nowhere, so a machine without a sound device walks too.
    media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);
    zova::registerAppAnswers(zova::Locator::shared());
    foundation::RunLoop::bindMainThread();
    ui::installTabletScreenIfWanted(options->size);  // as the app's main loop does
    auto application = std::make_shared<ui::UIApplication>();
    ui::UIApplication::setShared(application);
    auto host = makeHost(application, *options);
    if (!host) {
        std::fprintf(stderr, "memory-walk: %s\n", host.error().localizedDescription.c_str());
        return 1;
    }
    application->setDelegate(zova::makeLaunchDelegate(!options->headless));
    (*host)->start();
    application->launch();
    std::printf("%s, %.0f x %.0f points\n", options->headless ? "headless" : "in a window",
                application->windowScene()->screen()->bounds().size.width,
                application->windowScene()->screen()->bounds().size.height);
    zova::bench::ScreenWalker walker(application->windowScene());
    const auto output = makeOutput(**host, *options);
    int status = 0;
    if (options->explore)
        explore(walker, output);
    else
        status = walk(walker, output, options->rounds);
    auto& loop = foundation::RunLoop::main();
    application->terminate();
    loop.runUntilIdle();
    (*host)->stop();
    host->reset();
    ui::UIApplication::setShared(nullptr);
    application->setDelegate(nullptr);
    application.reset();
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return status;
}
