#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cloud/App.hpp"
#include "cloud/RemoteConfig.hpp"
#include "cloud/RemoteConfigTemplate.hpp"
#include "foundation/Data.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"

namespace zova::testing {

// One device over a back end of its own, whose remote-config file a test writes, and which a
// test can take offline.
struct RemoteConfigDevice {
    std::shared_ptr<cloud::App> app;

    static RemoteConfigDevice make() {
        cloud::AppOptions options;
        options.backendPath = foundation::FileManager::dataRoot() / "server" / "backend.sqlite";
        options.dataDirectory = foundation::FileManager::dataRoot() / "device";
        std::filesystem::create_directories(options.backendPath->parent_path());
        return RemoteConfigDevice{cloud::App::make("phone", options)};
    }

    // A new client over the stored state, as the next launch makes it.
    std::shared_ptr<cloud::RemoteConfig> client() const { return cloud::RemoteConfig::make(app); }

    bool publish(const std::string& json) const {
        auto file = cloud::RemoteConfigTemplate::defaultFile(app->backendPath());
        std::filesystem::create_directories(file.parent_path());
        return foundation::FileManager::defaultManager()
            .write(foundation::dataFromString(json), file)
            .has_value();
    }

    static void setOffline(bool offline) {
        if (offline) {
            ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
        } else {
            ::unsetenv("ZOVA_CLOUD_OFFLINE");
        }
    }
};

// Lets `seconds` of manual time pass, with every fetch and retry on the way.
inline void elapse(double seconds) {
    foundation::RunLoop::main().runUntil(
        [] { return false; },
        std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds)));
}

inline void settle() {
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(1));
}

}  // namespace zova::testing
