#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/Clock.hpp"

namespace cloud {

// Where the embedded back end lives and whether it answers. Each is a setting with an
// embedded default, so the app runs with no configuration:
//   back-end database   $ZOVA_CLOUD_BACKEND, else the standard user-defaults key
//                       "CloudBackendPath", else "<data root>/cloud-backend.sqlite"
//   server offline      $ZOVA_CLOUD_OFFLINE ("1", "true", "yes"), else the standard
//                       user-defaults key "CloudBackendOffline"; read on every request, so a
//                       test (or a person) can take the server away and bring it back
//   back-end secret     "<back-end database>.key" beside the database (32 random bytes made on
//                       first use, readable only by the user), or $ZOVA_CLOUD_SECRET_FILE
//   outbox              "<folder of the database>/outbox": "mail" (a Maildir of the messages
//                       the server sends) and "phone-codes.txt" (texted codes)
//   action links        "https://<auth domain>/__/auth/action?mode=…&oobCode=…", the domain from
//                       $ZOVA_CLOUD_AUTH_DOMAIN, else the key "CloudAuthDomain", else
//                       "auth.zova.app"
//   client cache        "<data root>/Library/Application Support/cloud/<app name>"
struct BackendConfiguration {
    static constexpr std::string_view kBackendPathKey = "CloudBackendPath";
    static constexpr std::string_view kOfflineKey = "CloudBackendOffline";

    static std::filesystem::path defaultDatabasePath();
    static bool isServerOffline();
    static std::filesystem::path secretFilePath(const std::filesystem::path& databasePath);
    static std::filesystem::path outboxDirectory(const std::filesystem::path& databasePath);
    static std::string authDomain();
    static std::filesystem::path clientDirectory(std::string_view appName);
    // How often a client asks the back end whether another process changed something.
    static foundation::Duration pollInterval();
};

}  // namespace cloud
