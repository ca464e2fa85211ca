#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Services/AuthService/IProviderAuthOutput.hpp"

namespace vendors {
struct LoginResult;
}

namespace zova {

class IDebugLogsService;

// Facebook Login with public profile and e-mail. With tracking authorised the login gives an
// access token; otherwise a limited login whose token carries the SHA-256 of this service's
// raw nonce, which the credential then carries.
class FacebookAuthService final : public std::enable_shared_from_this<FacebookAuthService> {
public:
    // `debugLogs`: where an ignored callback is noted; absent: nowhere.
    FacebookAuthService(std::weak_ptr<IProviderAuthOutput> output,
                        std::shared_ptr<IDebugLogsService> debugLogs)
        : output_(std::move(output)), debugLogs_(std::move(debugLogs)) {}

    void signIn();
    void reauthenticate(const AccountChange& change);

    const std::string& currentNonce() const { return currentNonce_; }

private:
    void start(std::optional<AccountChange> change);
    void answered(const vendors::LoginResult& result, const std::optional<AccountChange>& change);

    std::weak_ptr<IProviderAuthOutput> output_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    std::string currentNonce_;
    bool pending_ = false;
};

}  // namespace zova
