#include "ui/UIApplicationMain.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <expected>

#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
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

// How a windowed app ends when its display goes away: the application terminates as on a window
// close, when the main thread met the lost display (another thread would race the main thread's
// screens), the app says its last words, and the settings are on disk.
std::function<void()> endInOrderWhenDisplayIsLost(const std::shared_ptr<UIApplication>& application,
                                                  std::function<void()> lastWords) {
    return [weakApplication = std::weak_ptr(application), lastWords = std::move(lastWords)] {
        if (auto application = weakApplication.lock(); application && foundation::RunLoop::isMainThread())
            application->terminate();
        if (lastWords) lastWords();
        (void)foundation::UserDefaults::standard()->synchronize();
    };
}

std::expected<std::shared_ptr<Host>, foundation::Error> makeHost(
    const std::shared_ptr<UIApplication>& application, const UIApplicationHostOptions& options) {
    if (!options.headless) {
        auto host = SDLHost::make(
            application,
            SDLHostOptions{options.title, options.size, options.borderless, options.softwareRenderer,
                           endInOrderWhenDisplayIsLost(application, options.displayLost)});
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

}  // namespace

void installTabletScreenIfWanted(const std::optional<CGSize>& size) {
    if (!size || std::min(size->width, size->height) < tabletShortSide) return;
    auto configuration = UIScreen::main()->configuration();
    configuration.size = *size;
    configuration.idiom = UIUserInterfaceIdiom::pad;
    configuration.scale = tabletScale;
    configuration.safeAreaInsets = tabletSafeAreaInsets;
    UIScreen::setMain(UIScreen::make(configuration));
}

namespace {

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

// Hands this launch's link or intent to an instance already running (or brings it forward).
SingleInstance::HandOff handToRunningInstance(const std::filesystem::path& socket,
                                              const UIApplicationHostOptions& options) {
    std::string message = "activate";
    if (options.intent)
        message = std::string(intentPrefix) + *options.intent;
    else if (options.openURL)
        message = std::string(openPrefix) + options.openURL->absoluteString();
    return SingleInstance::handOff(socket, message);
}

// The exit status of a launch that an instance running on the same data root answered, or
// none when no instance runs and this launch goes on. A hand-over that failed never starts a
// second app on the same data: it says why and ends.
std::optional<int> endedByRunningInstance(SingleInstance::HandOff handOff) {
    switch (handOff) {
        case SingleInstance::HandOff::noInstance:
            return std::nullopt;
        case SingleInstance::HandOff::delivered:
            return 0;
        case SingleInstance::HandOff::tooLong:
            std::fprintf(stderr,
                         "zova: the link is too long to hand to the app already running on this data "
                         "folder (at most %zu bytes); nothing was opened\n",
                         SingleInstance::maximumMessageSize);
            return 1;
        case SingleInstance::HandOff::refused:
            break;
    }
    std::fprintf(stderr,
                 "zova: the app already running on this data folder did not take this launch; a "
                 "second one is not started on the same data\n");
    return 1;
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

// Who hears later launches: filled once the application and its host exist. Lines that arrive
// before wait on the main queue, which runs only after that.
struct LaterLaunchReceiver {
    std::weak_ptr<UIApplication> application;
    std::weak_ptr<Host> host;
    std::function<void(const std::string&)> runIntent;
};

// Makes this launch the one instance of its data root before anything starts: its line goes to
// an instance already running (the launch's exit status comes back), else it takes the socket,
// so two launches at once never both run. None without a socket.
std::expected<std::unique_ptr<SingleInstance>, int> becomeTheInstance(
    const std::optional<std::filesystem::path>& socket, const UIApplicationHostOptions& options,
    const std::shared_ptr<LaterLaunchReceiver>& receiver) {
    if (!socket) return nullptr;
    if (auto status = endedByRunningInstance(handToRunningInstance(*socket, options)))
        return std::unexpected(*status);
    auto instance = SingleInstance::listen(*socket, [receiver](std::string line) {
        foundation::DispatchQueue::main()->async([receiver, line = std::move(line)] {
            receiveFromLaterLaunch(receiver->application, receiver->host, line, receiver->runIntent);
        });
    });
    if (instance) return instance;
    // Not taken: an instance started meanwhile (it gets the line), or the socket cannot be made
    // here at all (then this launch runs alone, as without a runtime folder).
    if (auto status = endedByRunningInstance(handToRunningInstance(*socket, options)))
        return std::unexpected(*status);
    return nullptr;
}

}  // namespace

int UIApplicationMain(int /*argc*/, char** /*argv*/, const UIApplicationDelegateFactory& delegateFactory,
                      const UIApplicationHostOptions& options) {
    foundation::RunLoop::bindMainThread();
    auto receiver = std::make_shared<LaterLaunchReceiver>();
    auto instance = becomeTheInstance(instanceSocket(options), options, receiver);
    if (!instance) return instance.error();
    auto& loop = foundation::RunLoop::main();
    // A tablet's size is a tablet in a window too: its idiom, scale and insets, as headless.
    installTabletScreenIfWanted(options.size);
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
    // What later launches send reaches the app from now on, after the launch.
    *receiver = LaterLaunchReceiver{application, *host, options.runIntent};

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
    instance->reset();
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
