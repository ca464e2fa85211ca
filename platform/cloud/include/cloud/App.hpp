#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "cloud/AppOptions.hpp"

namespace cloud {

// One configured connection of this process to the back end. The default app serves the whole
// process; a test may make a second, named app with its own client cache to stand for a
// second device of the same user.
class App {
public:
    static constexpr const char* kDefaultName = "__DEFAULT__";

    // Configures the default app (again only when not configured yet).
    static void configure(AppOptions options = {});
    // The default app, configured with the defaults on first use.
    static std::shared_ptr<App> app();
    static std::shared_ptr<App> make(std::string name, AppOptions options);

    const std::string& name() const { return name_; }
    const AppOptions& options() const { return options_; }
    const std::filesystem::path& backendPath() const { return backendPath_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    // A random name of this process's connection, for the server's per-client limits.
    const std::string& clientKey() const { return clientKey_; }

    App(std::string name, AppOptions options);

private:
    std::string name_;
    AppOptions options_;
    std::filesystem::path backendPath_;
    std::filesystem::path dataDirectory_;
    std::string clientKey_;
};

}  // namespace cloud
