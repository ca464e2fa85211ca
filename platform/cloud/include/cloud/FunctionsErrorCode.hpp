#pragma once

#include <string>

#include "foundation/Error.hpp"

namespace cloud {

// The callable functions' error codes (the common remote-procedure status codes).
enum class FunctionsErrorCode : long {
    ok = 0,
    cancelled = 1,
    unknown = 2,
    invalidArgument = 3,
    deadlineExceeded = 4,
    notFound = 5,
    alreadyExists = 6,
    permissionDenied = 7,
    resourceExhausted = 8,
    failedPrecondition = 9,
    aborted = 10,
    outOfRange = 11,
    unimplemented = 12,
    internal = 13,
    unavailable = 14,
    dataLoss = 15,
    unauthenticated = 16,
};

inline constexpr const char* kFunctionsErrorDomain = "com.firebase.functions";

// An error of the callable functions' domain.
foundation::Error makeFunctionsError(FunctionsErrorCode code, std::string description);

}  // namespace cloud
