#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cloud {
class Auth;
}

namespace zova {

class AuthService;

// What the application delegate needs of the cloud authentication at launch and on each
// activation: the current user, its reload, a state listener, and the two sign-ins a launch
// may make (an anonymous one, or one with the custom token that a sign-in link delivered).
class LaunchAuth {
public:
    using Handle = std::uint64_t;
    using Listener = std::function<void(std::optional<std::string> userID)>;
    virtual ~LaunchAuth() = default;

    virtual std::optional<std::string> currentUserID() const = 0;
    virtual void reloadCurrentUser(std::function<void()> done) = 0;
    // The listener is called soon after with the current user, then on every change.
    virtual Handle addListener(Listener listener) = 0;
    virtual void removeListener(Handle handle) = 0;
    virtual void signInAnonymously() = 0;
    // `done` says whether the sign-in succeeded.
    virtual void signInWithCustomToken(const std::string& token, std::function<void(bool)> done) = 0;
    // Waits up to `seconds` for a custom sign-in token; none when the time ran out.
    virtual void waitForCustomToken(double seconds, std::function<void(std::optional<std::string>)> done) = 0;
};

// The platform's cloud authentication behind that interface. With the app's authentication
// service, the wait takes the token that service is handed (by a sign-in link) and the answers
// of both launch sign-ins go to it; without one the wait simply lets its time run out.
std::shared_ptr<LaunchAuth> makeCloudLaunchAuth(std::shared_ptr<cloud::Auth> auth,
                                                std::shared_ptr<AuthService> service = nullptr);

}  // namespace zova
