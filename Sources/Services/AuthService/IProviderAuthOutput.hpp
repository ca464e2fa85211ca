#pragma once

#include <optional>
#include <string>

#include "Services/AuthServiceContract/AuthTypes.hpp"
#include "cloud/AuthCredential.hpp"
#include "foundation/Error.hpp"

namespace zova {

// What the Apple, Google and Facebook sign-in services hand back to the authentication
// service, which signs in, links or re-authenticates with the credential they built.
class IProviderAuthOutput {
public:
    virtual ~IProviderAuthOutput() = default;
    // Sign in, or link to the current anonymous user; the provider's name and e-mail when it
    // gave them (Apple gives them once, on the first sign-in).
    virtual void providerDidSignIn(AuthType type, const cloud::AuthCredential& credential,
                                   std::optional<std::string> name, std::optional<std::string> email) = 0;
    virtual void providerDidFail(AuthType type, const foundation::Error& error) = 0;
    // A new login for a change that asked for one; then the change runs again.
    virtual void providerDidReauthenticate(AuthType type, const cloud::AuthCredential& credential,
                                           const AccountChange& change) = 0;
    // A re-authentication that ended without a login (cancelled or failed): no message.
    virtual void providerDidEndReauthentication(AuthType type) = 0;
};

}  // namespace zova
