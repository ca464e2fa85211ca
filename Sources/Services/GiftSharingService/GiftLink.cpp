/*
 * Checks the host and the user's id against short lists of allowed characters, then joins them
 * into the link. The host is tested first, so when both are bad the caller gets `invalidHost`.
 */
#include "Services/GiftSharingService/GiftLink.hpp"

#include <algorithm>

namespace zova {
namespace {

constexpr std::size_t maximumHostLength = 253;
constexpr std::size_t maximumIDLength = 128;

bool isHostCharacter(char c) {
    // Explicit ASCII ranges do not depend on the locale and turn away the bytes of non-ASCII
    // letters.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isIDCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::expected<foundation::URL, GiftLink::Error> GiftLink::make(std::string_view webHost,
                                                               const std::optional<std::string>& userID) {
    // The empty test must come first, since `front` needs a character. A host with a port, such as
    // "localhost:8080", fails on the colon.
    if (webHost.empty() || webHost.size() > maximumHostLength || webHost.front() == '.' ||
        webHost.front() == '-' || webHost.find("..") != std::string_view::npos ||
        !std::all_of(webHost.begin(), webHost.end(), isHostCharacter))
        return std::unexpected(Error::invalidHost);
    // Without "/", "?", "#" or "%" the id needs no escaping: "u_7" passes, "a/b" gives `noUser`.
    if (!userID || userID->empty() || userID->size() > maximumIDLength ||
        !std::all_of(userID->begin(), userID->end(), isIDCharacter))
        return std::unexpected(Error::noUser);
    auto url = foundation::URL::make("https://" + std::string(webHost) + std::string(path) + *userID);
    if (!url) return std::unexpected(Error::invalidHost);
    return *url;
}

}  // namespace zova
