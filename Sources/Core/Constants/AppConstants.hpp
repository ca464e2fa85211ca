#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "foundation/URL.hpp"

namespace zova {

// App-wide constants. The identifiers of outside services are settings of the build, read from
// the main bundle's info dictionary, with the shipped values as defaults:
//   "FacebookAppID"            the Facebook app identifier (no default)
//   "GoogleReversedClientID"   the Google sign-in scheme, "com.googleusercontent.apps.…" (no default)
//   "AttributionShortLinkHost" the HTTPS origin of the attribution short links
//   "WebSiteRoot"              the product web site, where the account mails' links come back to
//   "WebCredentialsDomain"     the web domain the account's password is saved for, so the web
//                              site's password autofill offers it (default: the web site's host)
struct AppConstants {
    AppConstants() = delete;

    // What the app does with a URL it is opened with, by its scheme.
    enum class URLSchemeKind {
        facebook = 0,          // "fb" and the Facebook app identifier
        instagramStories = 1,  // "instagram-stories"
        app = 2,               // "zovahome", the app's own scheme
        facebookLogin = 3,     // "zovafb"
        googleSignIn = 4,      // the reversed Google client identifier
        other = 5,
    };

    static constexpr std::string_view appScheme = "zovahome";
    static constexpr std::string_view facebookLoginScheme = "zovafb";
    static constexpr std::string_view instagramStoriesScheme = "instagram-stories";

    // `scheme` as the caller has it, lower-cased.
    static URLSchemeKind urlSchemeKind(std::string_view scheme);

    // The attribution short-link base: path "/d21L" for the bundle identifier "app.zovahome",
    // "/2f49" for every other identifier and when there is none.
    static foundation::URL shortLinkBaseURL();

    // The product web site's root address, without a trailing "/".
    static std::string webSiteRoot();
    // The domain of the shared web credentials: "WebCredentialsDomain", else the web site's host
    // ("zovahome.app"); empty when neither names one.
    static std::string webCredentialsDomain();

    // The hosts whose web pages open in the app: the web site's and the short links'.
    static std::set<std::string> universalLinkHosts();

    static std::optional<std::string> facebookAppID();
    static std::optional<std::string> googleReversedClientID();

    // The terms-of-use and privacy-policy pages the sign-in footer links: "TermsOfUseURL" and
    // "PrivacyPolicyURL", else "/terms" and "/privacy" under the web site.
    static std::string termsOfUseURL();
    static std::string privacyPolicyURL();
};

}  // namespace zova
