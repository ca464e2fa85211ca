#pragma once

#include <string>

namespace vendors {

// The keys and tokens of the outside services, each a setting (standard user defaults) whose
// default is the built-in value. None of them is ever logged or written to the outbox.
struct VendorKeys {
    static constexpr const char* kAnalyticsSandboxTokenKey = "AnalyticsTokenSandbox";
    static constexpr const char* kAnalyticsStoreTokenKey = "AnalyticsTokenStore";
    static constexpr const char* kAnalyticsServerURLKey = "AnalyticsServerURL";
    static constexpr const char* kAttributionDevKeyKey = "AttributionDevKey";
    static constexpr const char* kStringsProjectIDKey = "StringsProjectID";
    static constexpr const char* kStringsTokenKey = "StringsToken";
    static constexpr const char* kPushAppIDKey = "PushAppID";
    static constexpr const char* kPushAppIDSecondaryKey = "PushAppIDSecondary";

    // The analytics project token of sandbox-receipt builds and of store builds.
    static std::string analyticsSandboxToken();
    static std::string analyticsStoreToken();
    // The HTTPS base address of the tracking proxy.
    static std::string analyticsServerURL();
    // The attribution service's developer key.
    static std::string attributionDevKey();
    // The over-the-air strings service's project and access token.
    static std::string stringsProjectID();
    static std::string stringsToken();
    // The push service's applications: the main build's and the "app.zovahome" build's. They are
    // supplied with the deployment, so there is no built-in value: the setting, else the same key
    // of the main bundle's info dictionary, else empty.
    static std::string pushAppID();
    static std::string secondaryPushAppID();
};

}  // namespace vendors
