#include "ui/UIApplicationMain.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/SDLHost.hpp"
#include "ui/SingleInstance.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIApplicationDelegate.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

// How long a windowed screenshot waits for the first frame to reach the window.
constexpr auto firstFrameTimeout = std::chrono::seconds(10);
// The shorter side from which a screen is a tablet's (the smallest tablet is 744 points wide),
// with a tablet's scale and the insets its status bar and home indicator keep clear.
constexpr CGFloat tabletShortSide = 744;
constexpr CGFloat tabletScale = 2;
constexpr UIEdgeInsets tabletSafeAreaInsets{24, 0, 20, 0};
// How long a screenshot waits for the delegate to say its launch has settled.
constexpr auto launchSettleTimeout = std::chrono::seconds(15);

std::expected<std::shared_ptr<Host>, foundation::Error> makeHost(
    const std::shared_ptr<UIApplication>& application, const UIApplicationHostOptions& options) {
    if (!options.headless) {
        auto host = SDLHost::make(application, SDLHostOptions{options.title, options.size, options.borderless,
                                                              options.softwareRenderer});
        if (!host) return std::unexpected(host.error());
        return std::shared_ptr<Host>(*host);
    }
    if (options.size && options.size->width > 0 && options.size->height > 0) {
        auto scene = application->windowScene();
        const auto old = scene->screen()->bounds();
        scene->screen()->setSize(*options.size);
        scene->screenDidChange(old);
    }
    // Nobody sees a headless launch's frames (a screenshot draws its own), except the first
    // frame with content when the launch is timed to it, which turns them on.
    auto host = HeadlessHost::make(application);
    host->setDrawsFramePixels(false);
    return std::shared_ptr<Host>(std::move(host));
}

// A headless screen whose shorter side is a tablet's is a tablet: its idiom, scale and insets.
void installTabletScreenIfWanted(const std::optional<CGSize>& size) {
    if (!size || std::min(size->width, size->height) < tabletShortSide) return;
    auto configuration = UIScreen::main()->configuration();
    configuration.size = *size;
    configuration.idiom = UIUserInterfaceIdiom::pad;
    configuration.scale = tabletScale;
    configuration.safeAreaInsets = tabletSafeAreaInsets;
    UIScreen::setMain(UIScreen::make(configuration));
}

int writeScreenshot(Host& host, const std::filesystem::path& path) {
    auto written = host.screenshot(path);
    if (written) return 0;
    std::fprintf(stderr, "zova: the screenshot could not be written to %s: %s\n", path.c_str(),
                 written.error().localizedDescription.c_str());
    return 1;
}

// Watches for the first frame that shows the delegate's first screen with its content. Its
// observer runs before the host's in each turn of the loop (it is added first), so every frame
// presented after it first sees the content shows that content.
class FirstContentFrame {
public:
    FirstContentFrame(foundation::RunLoop& loop, const std::shared_ptr<UIApplicationDelegate>& delegate,
                      const std::shared_ptr<Host>& host)
        : loop_(loop), host_(host) {
        observer_ = loop.addObserver([this, delegate] {
            if (framesBefore_ || !delegate || !delegate->hasFirstScreenContent()) return;
            framesBefore_ = host_->framesPresented();
            if (auto* headless = dynamic_cast<HeadlessHost*>(host_.get()))
                headless->setDrawsFramePixels(true);
            host_->setNeedsFrame();
        });
    }
    ~FirstContentFrame() { loop_.removeObserver(observer_); }
    FirstContentFrame(const FirstContentFrame&) = delete;
    FirstContentFrame& operator=(const FirstContentFrame&) = delete;

    // Runs the loop to that frame, announced on stdout as it is presented ("first frame
    // drawn"); the frame itself as a PNG when `screenshot` names a file and the host keeps its
    // frames. 0, or 1 with the reason on stderr when the content or the frame did not come.
    int run(const std::optional<std::filesystem::path>& screenshot) {
        if (!loop_.runUntil([&] { return framesBefore_.has_value(); }, launchSettleTimeout)) {
            std::fprintf(stderr, "zova: the first screen did not get its content in time\n");
            return 1;
        }
        if (!loop_.runUntil([&] { return host_->framesPresented() > *framesBefore_; }, firstFrameTimeout)) {
            std::fprintf(stderr, "zova: no frame was drawn\n");
            return 1;
        }
        // The moment a launch timing ends, for whoever measures from outside the process.
        std::fputs("first frame drawn\n", stdout);
        std::fflush(stdout);
        auto* headless = dynamic_cast<HeadlessHost*>(host_.get());
        if (!screenshot || !headless) return 0;
        auto frame = headless->lastFrame();
        auto png = frame ? UIImage(*frame, UIScreen::main()->scale()).pngData() : std::nullopt;
        if (png && foundation::FileManager::defaultManager().write(*png, *screenshot)) return 0;
        std::fprintf(stderr, "zova: the first frame could not be written to %s\n", screenshot->c_str());
        return 1;
    }

private:
    foundation::RunLoop& loop_;
    std::shared_ptr<Host> host_;
    std::size_t observer_ = 0;
    std::optional<std::uint64_t> framesBefore_;
};

constexpr std::string_view openPrefix = "open ";
constexpr std::string_view intentPrefix = "intent ";

// The socket of this launch's instance key, when it takes part in the one-instance rule.
std::optional<std::filesystem::path> instanceSocket(const UIApplicationHostOptions& options) {
    if (!options.instanceKey || options.screenshot || options.quitAfterFirstContentFrame) return std::nullopt;
    return SingleInstance::socketPath(*options.instanceKey);
}

// Whether an instance already running took this launch's link (or was brought forward).
bool handedToRunningInstance(const std::filesystem::path& socket, const UIApplicationHostOptions& options) {
    std::string message = "activate";
    if (options.intent)
        message = std::string(intentPrefix) + *options.intent;
    else if (options.openURL)
        message = std::string(openPrefix) + options.openURL->absoluteString();
    return SingleInstance::handOff(socket, message) == SingleInstance::HandOff::delivered;
}

// A later launch's line, on the main thread: its link goes in as the desktop's, its intent runs,
// and the window comes forward.
void receiveFromLaterLaunch(const std::weak_ptr<UIApplication>& weakApplication,
                            const std::weak_ptr<Host>& weakHost, const std::string& line,
                            const std::function<void(const std::string&)>& runIntent) {
    auto application = weakApplication.lock();
    if (!application || application->isTerminated()) return;
    if (auto host = weakHost.lock()) host->raise();
    application->becomeActive();
    if (line.starts_with(intentPrefix)) {
        if (runIntent) runIntent(line.substr(intentPrefix.size()));
        return;
    }
    if (!line.starts_with(openPrefix)) return;
    if (auto url = foundation::URL::make(line.substr(openPrefix.size())); url && !url->scheme().empty())
        (void)application->openIncomingURL(*url);
}

std::unique_ptr<SingleInstance> listenForLaterLaunches(const std::filesystem::path& socket,
                                                       const std::shared_ptr<UIApplication>& application,
                                                       const std::shared_ptr<Host>& host,
                                                       std::function<void(const std::string&)> runIntent) {
    std::weak_ptr<UIApplication> weakApplication = application;
    std::weak_ptr<Host> weakHost = host;
    return SingleInstance::listen(socket, [weakApplication, weakHost, runIntent](std::string line) {
        foundation::DispatchQueue::main()->async(
            [weakApplication, weakHost, runIntent, line = std::move(line)] {
                receiveFromLaterLaunch(weakApplication, weakHost, line, runIntent);
            });
    });
}

}  // namespace

int UIApplicationMain(int /*argc*/, char** /*argv*/, const UIApplicationDelegateFactory& delegateFactory,
                      const UIApplicationHostOptions& options) {
    const auto socket = instanceSocket(options);
    if (socket && handedToRunningInstance(*socket, options)) return 0;
    foundation::RunLoop::bindMainThread();
    auto& loop = foundation::RunLoop::main();
    if (options.headless) installTabletScreenIfWanted(options.size);
    auto application = std::make_shared<UIApplication>();
    UIApplication::setShared(application);

    auto host = makeHost(application, options);
    if (!host) {
        std::fprintf(stderr, "zova: %s (try --headless)\n", host.error().localizedDescription.c_str());
        return 1;
    }
    if (delegateFactory) application->setDelegate(delegateFactory());
    std::optional<FirstContentFrame> firstContentFrame;
    if (options.quitAfterFirstContentFrame) firstContentFrame.emplace(loop, application->delegate(), *host);
    (*host)->start();
    // Later launches are heard from now on; what they send runs after the launch.
    auto instance = socket ? listenForLaterLaunches(*socket, application, *host, options.runIntent) : nullptr;

    UIApplicationLaunchOptions launchOptions;
    launchOptions.url = options.openURL;
    application->launch(launchOptions);
    // The launch's intent runs once the launch has run, as the system runs an intent that opens
    // the app.
    if (options.intent && options.runIntent) {
        foundation::DispatchQueue::main()->async(
            [runIntent = options.runIntent, name = *options.intent] { runIntent(name); });
    }

    int status = 0;
    if (options.quitAfterFirstContentFrame) {
        status = firstContentFrame->run(options.screenshot);
        firstContentFrame.reset();
    } else if (options.screenshot) {
        if (auto delegate = application->delegate())
            loop.runUntil([&] { return delegate->isLaunchSettled(); }, launchSettleTimeout);
        if ((*host)->hasWindow()) {
            loop.runUntil([&] { return (*host)->framesPresented() > 0; }, firstFrameTimeout);
        }
        status = writeScreenshot(**host, *options.screenshot);
    } else if ((*host)->hasWindow()) {
        loop.run();
    } else {
        loop.runUntilIdle();
    }
    instance.reset();
    application->terminate();
    loop.runUntilIdle();
    (*host)->stop();
    host->reset();
    // Windows and views go now, while the layout engine and the other statics they use live.
    UIApplication::setShared(nullptr);
    application->setDelegate(nullptr);
    application.reset();
    return status;
}

}  // namespace ui
