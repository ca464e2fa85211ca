#pragma once

#include "foundation/Error.hpp"

namespace zova {

// The app's authentication errors that the services beside the account back end produce.
enum class AuthError { somethingWentWrong };

inline constexpr const char* kAuthErrorDomain = "zova.AuthError";

inline foundation::Error makeAuthError(AuthError error) {
    return foundation::Error{kAuthErrorDomain, static_cast<long>(error), "Something went wrong", {}};
}

}  // namespace zova
