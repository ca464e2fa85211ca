#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Services/AuthService/IProviderAuthOutput.hpp"
#include "vendors/ASAuthorizationController.hpp"

namespace cloud {
class Auth;
}

namespace zova {

class IDebugLogsService;

// Sign in with Apple: a request with a fresh nonce (the request carries its SHA-256, the
// credential the nonce itself), answered by the platform's authorisation controller. The
// sign-in flow signs in or links; the re-authentication flow logs in again for a change.
// A callback without a pending request is logged and ignored; the nonce is cleared after
// every completion.
class AppleAuthService final : public vendors::ASAuthorizationControllerDelegate,
                               public std::enable_shared_from_this<AppleAuthService> {
public:
    struct Flow {
        std::optional<AccountChange> reauthenticating;  // none: sign in or link
    };

    // `debugLogs`: where an ignored callback is noted; absent: nowhere.
    AppleAuthService(std::weak_ptr<IProviderAuthOutput> output, std::shared_ptr<cloud::Auth> auth,
                     std::shared_ptr<IDebugLogsService> debugLogs)
        : output_(std::move(output)), auth_(std::move(auth)), debugLogs_(std::move(debugLogs)) {}

    Flow flow;
    void start(bool throwErrorWhenCancelled);

    void didCompleteWithAuthorization(vendors::ASAuthorizationController& controller,
                                      const vendors::ASAuthorization& authorization) override;
    void didCompleteWithError(vendors::ASAuthorizationController& controller,
                              const foundation::Error& error) override;

    // The request's raw nonce while one is pending (for tests of the request).
    const std::optional<std::string>& currentNonce() const { return currentNonce_; }

private:
    void log(const std::string& line) const;

    std::weak_ptr<IProviderAuthOutput> output_;
    std::shared_ptr<cloud::Auth> auth_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    std::optional<std::string> currentNonce_;
    std::optional<bool> throwErrorWhenCancelled_;
    std::shared_ptr<vendors::ASAuthorizationController> controller_;
};

}  // namespace zova
