/*
 * Creates apps and keeps one default app for the process. configure or the first call of app()
 * makes the default one, and both hold the same mutex while they touch it or the remembered
 * options. Apps from make stand apart and are not recorded here.
 */
#include "cloud/App.hpp"

#include <mutex>
#include <optional>
#include <utility>

#include "cloud/BackendConfiguration.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/UUID.hpp"
#include "foundation/UserDefaults.hpp"

namespace cloud {

namespace {

std::mutex& defaultMutex() {
    static std::mutex mutex;
    return mutex;
}

// Call this with defaultMutex held, since it hands out a reference to the shared pointer. The
// handler is registered once, on the first call.
std::shared_ptr<App>& defaultApp() {
    static std::shared_ptr<App> app = [] {
        // A forgotten default app is made again, from the options it was configured with.
        foundation::ProcessState::onForget([] {
            // Declared before the lock, so it is destroyed after the unlock; if this was the last
            // owner, the app's destructor runs without the mutex held.
            std::shared_ptr<App> forgotten;
            std::lock_guard lock(defaultMutex());
            forgotten = std::exchange(defaultApp(), nullptr);
        });
        return std::shared_ptr<App>();
    }();
    return app;
}

std::optional<AppOptions>& configuredOptions() {
    static std::optional<AppOptions> options;
    return options;
}

}  // namespace

App::App(std::string name, AppOptions options) : name_(std::move(name)), options_(std::move(options)) {
    if (options_.clientID.empty()) {
        options_.clientID =
            foundation::UserDefaults::standard()->string("CloudClientID").value_or("zova-desktop");
    }
    backendPath_ = options_.backendPath.value_or(BackendConfiguration::defaultDatabasePath());
    dataDirectory_ = options_.dataDirectory.value_or(
        BackendConfiguration::clientDirectory(name_ == kDefaultName ? std::string("default") : name_));
    // A new key for each instance, so two apps with the same name still differ.
    clientKey_ = foundation::UUID().uuidString();
}

void App::configure(AppOptions options) {
    std::lock_guard lock(defaultMutex());
    // The first app wins: options are ignored if configure or app() has already made one.
    if (defaultApp()) return;
    configuredOptions() = options;
    defaultApp() = std::make_shared<App>(kDefaultName, std::move(options));
}

std::shared_ptr<App> App::app() {
    std::lock_guard lock(defaultMutex());
    if (!defaultApp())
        defaultApp() = std::make_shared<App>(kDefaultName, configuredOptions().value_or(AppOptions{}));
    return defaultApp();
}

std::shared_ptr<App> App::make(std::string name, AppOptions options) {
    return std::make_shared<App>(std::move(name), std::move(options));
}

}  // namespace cloud
