#include "NotificationAgentMode.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "foundation/RunLoop.hpp"
#include "notifications/DesktopNotificationPresenter.hpp"
#include "notifications/NotificationAgent.hpp"
#include "notifications/UNUserNotificationCenter.hpp"

extern char** environ;

namespace zova::app {

namespace {

// Says on standard output what was delivered, and passes it on to the desktop when it can.
class LoggingPresenter final : public notifications::NotificationPresenter {
public:
    explicit LoggingPresenter(std::shared_ptr<notifications::NotificationPresenter> desktop)
        : desktop_(std::move(desktop)) {}

    void present(const notifications::UNNotification& notification,
                 notifications::UNNotificationPresentationOptions options) override {
        (void)deliver(notification, options);
    }
    // Says "delivered" only for a notice the desktop accepted (or, without a session bus, listed
    // here); otherwise why it stays due, once for each new reason.
    std::expected<void, std::string> deliver(
        const notifications::UNNotification& notification,
        notifications::UNNotificationPresentationOptions options) override {
        const auto& identifier = notification.request.identifier;
        if (desktop_) {
            auto accepted = desktop_->deliver(notification, options);
            if (!accepted) {
                if (accepted.error() != lastRefusal_)
                    std::fprintf(stderr, "zova: reminder %s not delivered, it stays due: %s\n",
                                 identifier.c_str(), accepted.error().c_str());
                lastRefusal_ = accepted.error();
                return accepted;
            }
            lastRefusal_.clear();
        }
        const auto& content = notification.request.content;
        std::printf("zova: delivered %s: %s | %s\n", identifier.c_str(), content.title.c_str(),
                    content.body.c_str());
        std::fflush(stdout);
        return {};
    }
    void withdraw(const std::vector<std::string>& identifiers) override {
        if (desktop_) desktop_->withdraw(identifiers);
    }
    void setActivationHandler(ActivationHandler handler) override {
        if (desktop_) desktop_->setActivationHandler(std::move(handler));
    }

private:
    std::shared_ptr<notifications::NotificationPresenter> desktop_;
    std::string lastRefusal_;
};

// The app's own program: the running executable, else the name it was started by.
std::string appProgram(const char* fallback) {
    char path[PATH_MAX];
    const auto length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return fallback;
    return std::string(path, static_cast<std::size_t>(length));
}

// Starts the app in a session of its own, so it outlives the agent; the child is reaped at
// once by a short-lived intermediate process.
void openApp(const std::string& program) {
    const pid_t intermediate = ::fork();
    if (intermediate < 0) return;
    if (intermediate == 0) {
        ::setsid();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t app = 0;
        ::posix_spawn(&app, program.c_str(), nullptr, nullptr, argv, environ);
        ::_exit(0);
    }
    ::waitpid(intermediate, nullptr, 0);
}

}  // namespace

int runNotificationAgent(const char* program, std::optional<double> seconds) {
    foundation::RunLoop::bindMainThread();
    const auto desktop = notifications::DesktopNotificationPresenter::makeIfAvailable();
    if (!desktop) std::printf("zova: no session bus; delivered reminders are only listed here\n");
    const auto executable = appProgram(program);
    auto agent = notifications::NotificationAgent::make({
        notifications::UNUserNotificationCenter::defaultFolder(),
        std::make_shared<LoggingPresenter>(desktop),
        [executable] { openApp(executable); },
    });
    agent->start();
    auto& loop = foundation::RunLoop::main();
    if (seconds) {
        loop.runFor(foundation::seconds(*seconds));
    } else {
        loop.run();
    }
    agent->stop();
    return 0;
}

}  // namespace zova::app
