/*
 * Turns optional info dictionary settings into web addresses, hosts and URL scheme decisions.
 * Settings are looked up again on each call through one helper, and nothing is cached here. The
 * page addresses, the credentials domain and the link hosts fall back on the web site root, so
 * changing that setting moves them together.
 */
#include "Core/Constants/AppConstants.hpp"

#include "foundation/Bundle.hpp"

namespace zova {
namespace {

constexpr std::string_view kDefaultShortLinkHost = "https://go.zovahome.app";
constexpr std::string_view kDefaultWebSiteRoot = "https://zovahome.app";

// An absent entry, one that is not a string and an empty string all give none, so a blank setting
// takes the caller's default.
std::optional<std::string> infoString(std::string_view key) {
    const auto value = foundation::Bundle::main()->object(key);
    if (!value) return std::nullopt;
    auto text = value->asString();
    if (!text || text->empty()) return std::nullopt;
    return text;
}

}  // namespace

std::string AppConstants::webSiteRoot() {
    auto root = infoString("WebSiteRoot").value_or(std::string(kDefaultWebSiteRoot));
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root;
}

std::string AppConstants::termsOfUseURL() {
    return infoString("TermsOfUseURL").value_or(webSiteRoot() + "/terms");
}

std::string AppConstants::privacyPolicyURL() {
    return infoString("PrivacyPolicyURL").value_or(webSiteRoot() + "/privacy");
}

std::string AppConstants::webCredentialsDomain() {
    // The setting is returned as written; only the fallback is parsed for its host.
    if (auto domain = infoString("WebCredentialsDomain")) return *domain;
    const auto site = foundation::URL::make(webSiteRoot());
    if (!site || !site->host()) return {};
    return *site->host();
}

std::optional<std::string> AppConstants::facebookAppID() { return infoString("FacebookAppID"); }

std::optional<std::string> AppConstants::googleReversedClientID() {
    return infoString("GoogleReversedClientID");
}

AppConstants::URLSchemeKind AppConstants::urlSchemeKind(std::string_view scheme) {
    // Comparisons are exact. With the identifier "123", "fb123" is the Facebook scheme; with no
    // identifier it ends up as `other`.
    if (const auto facebook = facebookAppID(); facebook && scheme == "fb" + *facebook)
        return URLSchemeKind::facebook;
    if (scheme == instagramStoriesScheme) return URLSchemeKind::instagramStories;
    if (scheme == appScheme) return URLSchemeKind::app;
    if (scheme == facebookLoginScheme) return URLSchemeKind::facebookLogin;
    if (const auto google = googleReversedClientID(); google && scheme == *google)
        return URLSchemeKind::googleSignIn;
    return URLSchemeKind::other;
}

foundation::URL AppConstants::shortLinkBaseURL() {
    const std::string host =
        infoString("AttributionShortLinkHost").value_or(std::string(kDefaultShortLinkHost));
    const auto identifier = foundation::Bundle::main()->bundleIdentifier();
    const std::string path = identifier && *identifier == "app.zovahome" ? "/d21L" : "/2f49";
    if (auto url = foundation::URL::make(host + path)) return *url;
    // A host setting that is no address falls back to the shipped one.
    return *foundation::URL::make(std::string(kDefaultShortLinkHost) + path);
}

std::set<std::string> AppConstants::universalLinkHosts() {
    // A set, so a web site and short links on the same host give one entry.
    std::set<std::string> hosts;
    if (auto site = foundation::URL::make(webSiteRoot()); site && site->host()) hosts.insert(*site->host());
    if (auto host = shortLinkBaseURL().host()) hosts.insert(*host);
    return hosts;
}

}  // namespace zova
