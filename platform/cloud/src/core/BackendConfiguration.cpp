/*
 * Decides where the back end and its clients keep their files and how they behave. Where a setting
 * can be overridden, an environment variable comes first, then for some settings the user
 * defaults, then a built-in value.
 */
#include "cloud/BackendConfiguration.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "foundation/FileManager.hpp"
#include "foundation/UserDefaults.hpp"

namespace cloud {

namespace {

// A variable set to nothing counts as unset, so the next source is used.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

bool truthy(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "1" || text == "true" || text == "yes";
}

}  // namespace

std::filesystem::path BackendConfiguration::defaultDatabasePath() {
    if (auto path = environment("ZOVA_CLOUD_BACKEND")) return *path;
    if (auto path = foundation::UserDefaults::standard()->string(kBackendPathKey); path && !path->empty())
        return *path;
    return foundation::FileManager::dataRoot() / "cloud-backend.sqlite";
}

bool BackendConfiguration::isServerOffline() {
    // A set variable decides alone: "0" or "no" means online even if the stored setting says
    // offline.
    if (auto value = environment("ZOVA_CLOUD_OFFLINE")) return truthy(*value);
    return foundation::UserDefaults::standard()->boolean(kOfflineKey);
}

std::filesystem::path BackendConfiguration::secretFilePath(const std::filesystem::path& databasePath) {
    if (auto path = environment("ZOVA_CLOUD_SECRET_FILE")) return *path;
    auto file = databasePath;
    // Appends to the full name and does not replace the extension, so cloud-backend.sqlite gets
    // cloud-backend.sqlite.key beside it.
    file += ".key";
    return file;
}

std::filesystem::path BackendConfiguration::outboxDirectory(const std::filesystem::path& databasePath) {
    return databasePath.parent_path() / "outbox";
}

std::string BackendConfiguration::authDomain() {
    if (auto domain = environment("ZOVA_CLOUD_AUTH_DOMAIN")) return *domain;
    if (auto domain = foundation::UserDefaults::standard()->string("CloudAuthDomain");
        domain && !domain->empty())
        return *domain;
    return "auth.zova.app";
}

std::filesystem::path BackendConfiguration::clientDirectory(std::string_view appName) {
    return foundation::FileManager::defaultManager().url(
               foundation::SearchPathDirectory::applicationSupportDirectory) /
           "cloud" / std::string(appName);
}

foundation::Duration BackendConfiguration::pollInterval() { return std::chrono::milliseconds(250); }

}  // namespace cloud
