#pragma once

#include <cstdint>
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
// What one catalogue load may take from the server, each a user-defaults key with a default:
//   list size          the most bytes of one list's answer, counted unpacked (a compressed
//                      answer counts as what it inflates to); a larger answer fails as soon as
//                      it crosses the limit. Cards "ContentAPICardsMaximumBytes" (8 MiB), daily
//                      practices "ContentAPIDailyPracticesMaximumBytes", pages
//                      "ContentAPIPagesMaximumBytes" (4 MiB each), people
//                      "ContentAPIPeopleMaximumBytes" (2 MiB). A hundred times the shipped lists
//                      at least; the decoded list takes several times its text in memory.
//   load time          "ContentAPILoadTimeLimit": the seconds a load without a time limit of its
//                      own (cacheFirst) may wait for the server, 120, so a server that trickles
//                      bytes, each in time for the idle timeout, cannot hold a load for ever.
// A value that is not a positive number reads as the default.
struct ContentAPISettings {
    ContentAPISettings() = delete;

    static constexpr std::string_view kHostKey = "ContentAPIHost";
    static constexpr std::string_view kMediaHostsKey = "MediaHosts";
    static constexpr std::string_view kDefaultHost = "content.zova.app";
    static constexpr std::string_view kDefaultMediaHosts = "media.zova.app";

    struct ListLimit {
        std::string_view key;
        std::uint64_t defaultBytes;
    };
    static constexpr ListLimit kCardsLimit{"ContentAPICardsMaximumBytes", std::uint64_t{8} << 20};
    static constexpr ListLimit kDailyPracticesLimit{"ContentAPIDailyPracticesMaximumBytes",
                                                    std::uint64_t{4} << 20};
    static constexpr ListLimit kPagesLimit{"ContentAPIPagesMaximumBytes", std::uint64_t{4} << 20};
    static constexpr ListLimit kPeopleLimit{"ContentAPIPeopleMaximumBytes", std::uint64_t{2} << 20};
    static constexpr std::string_view kLoadTimeLimitKey = "ContentAPILoadTimeLimit";
    static constexpr double kDefaultLoadTimeLimit = 120;

    // The limit in effect for one list, and the largest of the four (what a stored copy of any
    // list may hold).
    static std::uint64_t maximumBytes(const ListLimit& limit);
    static std::uint64_t largestListBytes();
    // Seconds.
    static double loadTimeLimit();

    // "https://content.zova.app": scheme and authority, no path.
    static std::string baseURL();
    // The host names (no port) of the content API and of the media.
    static std::vector<std::string> ownHosts();
};

}  // namespace zova
