#include "vendors/VendorKeys.hpp"

#include "vendors/VendorSettings.hpp"

namespace vendors {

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

}  // namespace vendors
