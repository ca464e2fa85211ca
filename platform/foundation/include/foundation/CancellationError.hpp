#pragma once

#include "foundation/Error.hpp"

namespace foundation {

// Cancellation is an error value, not an exception: a cancelled sleep, `checkCancellation()` and
// the awaits that notice cancellation give this error (inside `std::expected<…, Error>`).
inline constexpr const char* kCancellationErrorDomain = "CancellationError";

inline Error cancellationError() {
    return Error{kCancellationErrorDomain, 1, "The operation was cancelled.", {}};
}

inline bool isCancellationError(const Error& error) { return error.domain == kCancellationErrorDomain; }

}  // namespace foundation
