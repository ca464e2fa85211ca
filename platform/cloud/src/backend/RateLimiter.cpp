/*
 * Slows down repeated failures by keeping a count and a blocking time for each bucket in the table
 * rate_limits. check reads the blocking time, recordFailure raises the count and sets a block once
 * the allowance is used up, and reset removes the row. Since the state lives in the database, it
 * outlasts this object.
 */
#include "cloud/backend/RateLimiter.hpp"

#include <algorithm>
#include <cmath>

#include "cloud/AuthErrorCode.hpp"
#include "foundation/Clock.hpp"

namespace cloud::backend {

namespace {

// All three are in seconds, like the times stored in the table.
constexpr double kWindow = 15 * 60;
constexpr double kFirstBlock = 30;
constexpr double kLongestBlock = 3600;

double now() { return foundation::Clock::shared()->date().timeIntervalSince1970; }

}  // namespace

// An empty result means the request may go on. A bucket without a row, or with blocked_until at 0,
// is not blocked.
std::optional<foundation::Error> RateLimiter::check(std::string_view bucket) {
    auto statement = database_.prepare("SELECT blocked_until FROM rate_limits WHERE bucket = ?");
    if (!statement) return std::nullopt;
    statement->bind(1, bucket);
    auto row = statement->step();
    if (row && *row && statement->columnDouble(0) > now()) {
        return makeAuthError(
            AuthErrorCode::tooManyRequests,
            "We have blocked all requests from this device due to unusual activity. Try again later.");
    }
    return std::nullopt;
}

void RateLimiter::recordFailure(std::string_view bucket) {
    const double t = now();
    std::int64_t failures = 0;
    if (auto statement =
            database_.prepare("SELECT failures, last_failure FROM rate_limits WHERE bucket = ?")) {
        statement->bind(1, bucket);
        auto row = statement->step();
        // An older count carries over only if the last failure was less than 900 seconds ago. Each
        // failure stores a new last_failure, so the window moves along with it.
        if (row && *row && t - statement->columnDouble(1) < kWindow) failures = statement->columnInt64(0);
    }
    failures += 1;
    double blockedUntil = 0;
    if (failures > allowedFailures_) {
        // The block doubles with each failure beyond the allowance. With 5 allowed, failure 6 has
        // exponent 0 and blocks for 30 seconds, failure 7 for 60; failure 13 would give 3840 and
        // is held at 3600. The bound of 16 keeps the power small for huge counts.
        const double exponent =
            static_cast<double>(std::min<std::int64_t>(failures - allowedFailures_ - 1, 16));
        blockedUntil = t + std::min(kFirstBlock * std::pow(2.0, exponent), kLongestBlock);
    }
    // Inserts the first failure of a bucket or overwrites its row, so there is one row for each
    // bucket. The conflict clause needs a unique constraint on bucket.
    if (auto statement = database_.prepare(
            "INSERT INTO rate_limits(bucket, failures, blocked_until, last_failure) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(bucket) DO UPDATE SET failures = excluded.failures, blocked_until = "
            "excluded.blocked_until, "
            "last_failure = excluded.last_failure")) {
        statement->bind(1, bucket).bind(2, failures).bind(3, blockedUntil).bind(4, t);
        (void)statement->run();
    }
}

// Deleting the row clears the count and a running block together.
void RateLimiter::reset(std::string_view bucket) {
    if (auto statement = database_.prepare("DELETE FROM rate_limits WHERE bucket = ?")) {
        statement->bind(1, bucket);
        (void)statement->run();
    }
}

}  // namespace cloud::backend
