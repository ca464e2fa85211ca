#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tracking {

// Whether the user lets the app track them across other companies' apps and sites. The answer
// is kept in the standard user defaults under "TrackingAuthorizationStatus" ("notDetermined",
// "restricted", "denied", "authorized"), so it survives restarts and a person can set it.
// There is no system prompt on the desktop: the question goes to a prompter the app installs
// (its own permission screen); without one the answer is denied, the privacy-preserving choice.
class ATTrackingManager {
public:
    enum class AuthorizationStatus { notDetermined, restricted, denied, authorized };
    static constexpr std::string_view kStatusKey = "TrackingAuthorizationStatus";

    static AuthorizationStatus trackingAuthorizationStatus();
    // Asks once: an answered question answers at once with the stored status. The completion
    // runs on the main queue.
    static void requestTrackingAuthorization(std::function<void(AuthorizationStatus)> completion);
    // The app's question to the person: calls back with true (allow) or false (ask not to track).
    using Prompter = std::function<void(std::function<void(bool allowed)> answer)>;
    static void setPrompter(Prompter prompter);

    static std::string_view name(AuthorizationStatus status);
    static std::optional<AuthorizationStatus> statusNamed(std::string_view name);
};

}  // namespace tracking
