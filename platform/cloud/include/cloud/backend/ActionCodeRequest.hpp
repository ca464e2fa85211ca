#pragma once

#include <optional>
#include <string>

namespace cloud::backend {

// How the link in an action mail brings the user back: the continue address, whether the
// app handles the code itself, the app's bundle identifier.
struct ActionCodeRequest {
    std::optional<std::string> continueURL;
    bool handleCodeInApp = false;
    std::optional<std::string> iOSBundleID;
    std::optional<std::string> languageCode;

    friend bool operator==(const ActionCodeRequest&, const ActionCodeRequest&) = default;
};

}  // namespace cloud::backend
