#include "ui/UIApplicationMain.hpp"

#include <chrono>
#include <cstdio>

#include "foundation/RunLoop.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/SDLHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

// How long a windowed screenshot waits for the first frame to reach the window.
constexpr auto firstFrameTimeout = std::chrono::seconds(10);
// How long a screenshot waits for the delegate to say its launch has settled.
constexpr auto launchSettleTimeout = std::chrono::seconds(15);

std::expected<std::shared_ptr<Host>, foundation::Error> makeHost(
    const std::shared_ptr<UIApplication>& application, const UIApplicationHostOptions& options) {
    if (!options.headless) {
        auto host = SDLHost::make(application, SDLHostOptions{options.title, options.size});
        if (!host) return std::unexpected(host.error());
        return std::shared_ptr<Host>(*host);
    }
    if (options.size && options.size->width > 0 && options.size->height > 0) {
        auto scene = application->windowScene();
        const auto old = scene->screen()->bounds();
        scene->screen()->setSize(*options.size);
        scene->screenDidChange(old);
    }
    return std::shared_ptr<Host>(HeadlessHost::make(application));
}

int writeScreenshot(Host& host, const std::filesystem::path& path) {
    auto written = host.screenshot(path);
    if (written) return 0;
    std::fprintf(stderr, "zova: the screenshot could not be written to %s: %s\n", path.c_str(),
                 written.error().localizedDescription.c_str());
    return 1;
}

}  // namespace

int UIApplicationMain(int /*argc*/, char** /*argv*/, const UIApplicationDelegateFactory& delegateFactory,
                      const UIApplicationHostOptions& options) {
    foundation::RunLoop::bindMainThread();
    auto& loop = foundation::RunLoop::main();
    auto application = std::make_shared<UIApplication>();
    UIApplication::setShared(application);

    auto host = makeHost(application, options);
    if (!host) {
        std::fprintf(stderr, "zova: %s (try --headless)\n", host.error().localizedDescription.c_str());
        return 1;
    }
    if (delegateFactory) application->setDelegate(delegateFactory());
    (*host)->start();

    UIApplicationLaunchOptions launchOptions;
    launchOptions.url = options.openURL;
    application->launch(launchOptions);

    int status = 0;
    if (options.screenshot) {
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
