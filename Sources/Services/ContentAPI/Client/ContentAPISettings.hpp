#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zova {

// Where the catalogue and its media come from. Each is a setting with an embedded default, so
// the app runs with no configuration (and, offline, from what it ships):
//   content API host   $ZOVA_CONTENT_API_HOST, else the standard user-defaults key
//                      "ContentAPIHost", else "content.zova.app". A bare host (optionally with a
//                      port) is reached over HTTPS; a value that starts with "http://" or
//                      "https://" is taken as the whole origin (a local content server).
//   media hosts        $ZOVA_MEDIA_HOSTS, else the key "MediaHosts" (comma-separated), else
//                      "media.zova.app". With the content API host these are the app's own hosts,
//                      the only ones that ever receive the app-attestation header.
struct ContentAPISettings {
    ContentAPISettings() = delete;

    static constexpr std::string_view kHostKey = "ContentAPIHost";
    static constexpr std::string_view kMediaHostsKey = "MediaHosts";
    static constexpr std::string_view kDefaultHost = "content.zova.app";
    static constexpr std::string_view kDefaultMediaHosts = "media.zova.app";

    // "https://content.zova.app": scheme and authority, no path.
    static std::string baseURL();
    // The host names (no port) of the content API and of the media.
    static std::vector<std::string> ownHosts();
};

}  // namespace zova
