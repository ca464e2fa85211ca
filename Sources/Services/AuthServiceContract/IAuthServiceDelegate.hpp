#pragma once

#include <optional>

#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/AuthServiceContract/AuthTypes.hpp"
#include "Services/AuthServiceContract/PhoneCodeWaiting.hpp"
#include "cloud/AuthDataResult.hpp"
#include "foundation/Error.hpp"

namespace zova {

// Hears how the account back end's sign-ins and account changes end. Every answer arrives on
// the main queue; the later operations have empty defaults, so a delegate implements what it
// needs.
class IAuthServiceDelegate {
public:
    virtual ~IAuthServiceDelegate() = default;
    // After a completed sign-in (from the common sign-in completion).
    virtual void didSignIn(const cloud::AuthDataResult& result) = 0;
    // After a failed provider sign-in; true when the delegate handled it (the service then
    // shows no error of its own).
    virtual bool didFailSignIn(const foundation::Error& error) = 0;

    // A sign-in or link of the given kind succeeded.
    virtual void didSignInWithType(const cloud::AuthDataResult& result, AuthType) { didSignIn(result); }
    // An error during a sign-in (no change) or a change; true when the delegate shows it itself.
    virtual bool shouldHandle(const AuthError& error, const std::optional<AccountChange>&) {
        return didFailSignIn(error.error());
    }
    virtual void didSignOut() {}
    virtual void didFailToSignOut() {}
    virtual void didFinish(const AccountChange&) {}
    // A code was texted: the code screen shows the waiting value.
    virtual void showPhoneCodeWaiting(const PhoneCodeWaiting&) {}
    // A phone verification failed otherwise than by a wrong or expired code: the code entry closes.
    virtual void didEndPhoneVerification() {}
};

}  // namespace zova
