#pragma once

#include <optional>
#include <string>

namespace cloud {

// How the link of an action mail comes back: to `url`, handled by the app itself or first by
// the back end's page, for the app of `iOSBundleID`.
struct ActionCodeSettings {
    std::optional<std::string> url;
    bool handleCodeInApp = false;
    std::optional<std::string> iOSBundleID;

    void setIOSBundleID(std::string bundleID) { iOSBundleID = std::move(bundleID); }
    friend bool operator==(const ActionCodeSettings&, const ActionCodeSettings&) = default;
};

}  // namespace cloud
