#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cloud {

// How an app instance reaches its back end. Empty members take the settings' defaults
// (`BackendConfiguration`).
struct AppOptions {
    // The OAuth client id the sign-in providers are started with; default: the standard
    // user-defaults key "CloudClientID", else "zova-desktop".
    std::string clientID;
    std::optional<std::filesystem::path> backendPath;
    // The client's own cache (signed-in user, document cache, pending writes).
    std::optional<std::filesystem::path> dataDirectory;

    friend bool operator==(const AppOptions&, const AppOptions&) = default;
};

}  // namespace cloud
