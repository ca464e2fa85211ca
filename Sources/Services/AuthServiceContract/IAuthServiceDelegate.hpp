#pragma once

#include "cloud/AuthDataResult.hpp"
#include "foundation/Error.hpp"

namespace zova {

// Hears how the account back end's sign-ins end.
class IAuthServiceDelegate {
public:
    virtual ~IAuthServiceDelegate() = default;
    // After a completed sign-in (from the common sign-in completion).
    virtual void didSignIn(const cloud::AuthDataResult& result) = 0;
    // After a failed provider sign-in; true when the delegate handled it (the service then
    // shows no error of its own).
    virtual bool didFailSignIn(const foundation::Error& error) = 0;
};

}  // namespace zova
