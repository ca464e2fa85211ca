#pragma once

#include <expected>
#include <memory>
#include <string>

#include "Services/AuthServiceContract/IAuthServiceDelegate.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "cloud/AuthDataResult.hpp"
#include "foundation/Error.hpp"

namespace zova {

// What the services beside the account back end need of the app's authentication service.
// The application holds one (`appAuthService`); the account back end provides it.
class IAuthService {
public:
    virtual ~IAuthService() = default;
    virtual void setDelegate(std::weak_ptr<IAuthServiceDelegate> delegate) = 0;
    // Hands a custom sign-in token to whoever waits for one (now or later).
    virtual void signIn(const std::string& customToken, MetricsDeeplinkHost tracker) = 0;
    // The common sign-in completion: finishes a cloud sign-in with its result.
    virtual void finishSignIn(std::expected<cloud::AuthDataResult, foundation::Error> result) = 0;
};

// The application's authentication service (absent until the app sets it up).
std::shared_ptr<IAuthService> appAuthService();
void setAppAuthService(std::shared_ptr<IAuthService> service);

}  // namespace zova
