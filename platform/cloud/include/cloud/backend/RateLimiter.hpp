#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cloud/backend/SqliteDatabase.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {

// Failed attempts per bucket (an account, a client process, a phone number), kept in the
// back end so every process sees them. After `allowedFailures` failures within a quarter of an
// hour the bucket is blocked, for 30 s after the first failure beyond that, doubling with each
// further failure, at most an hour. A success clears a bucket.
class RateLimiter {
public:
    RateLimiter(SqliteDatabase& database, int allowedFailures)
        : database_(database), allowedFailures_(allowedFailures) {}

    // tooManyRequests while the bucket is blocked.
    std::optional<foundation::Error> check(std::string_view bucket);
    void recordFailure(std::string_view bucket);
    void reset(std::string_view bucket);

private:
    SqliteDatabase& database_;
    int allowedFailures_;
};

}  // namespace cloud::backend
