/*
 * Supplies keys, tokens and addresses for the vendor services, each looked up through setting() so
 * that a non-empty user default overrides the built-in value. The push app ids have no default in
 * the code and take theirs from the main bundle's info dictionary.
 */
#include "vendors/VendorKeys.hpp"

#include "foundation/Bundle.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {
namespace {

// A setting whose default comes with the build, in the main bundle's info dictionary.
std::string deploymentSetting(std::string_view key) {
    std::string supplied;
    // A missing entry, or one that asString() cannot give as text, leaves this empty, so callers
    // get an empty string when user defaults hold nothing either.
    if (const auto value = foundation::Bundle::main()->object(key)) supplied = value->asString().value_or("");
    return setting(key, supplied);
}

}  // namespace

std::string VendorKeys::analyticsSandboxToken() {
    return setting(kAnalyticsSandboxTokenKey, "a41e09d6b5c870f3e92d1b4ac6f05e88");
}
std::string VendorKeys::analyticsStoreToken() {
    return setting(kAnalyticsStoreTokenKey, "7c04f2b9e8d1a6035fb7e2c49d80a1fe");
}
std::string VendorKeys::analyticsServerURL() {
    return setting(kAnalyticsServerURLKey, "https://tracking.zova.app");
}
std::string VendorKeys::attributionDevKey() {
    return setting(kAttributionDevKeyKey, "Kq8WtNe3HjXc5UoBi7DyZs");
}
std::string VendorKeys::stringsProjectID() { return setting(kStringsProjectIDKey, "zova_app_ios"); }
std::string VendorKeys::stringsToken() {
    return setting(kStringsTokenKey, "3f9c2a71d04be85617ac29e0b4d3f6c8");
}

std::string VendorKeys::pushAppID() { return deploymentSetting(kPushAppIDKey); }
std::string VendorKeys::secondaryPushAppID() { return deploymentSetting(kPushAppIDSecondaryKey); }

}  // namespace vendors
