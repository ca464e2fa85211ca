#pragma once

#include <optional>
#include <string_view>

#include "foundation/Date.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONEncoder.hpp"

namespace zova {

// The JSON coding of catalogue data, shared by the fetcher, the cache and the shipped copies.
// Decoder: keys converted from snake case; dates read by the content date rule (ISO 8601 with
// fraction, then without, then a "yyyy-MM-dd" day at midnight UTC; anything else fails with
// "Invalid date format: <text>"). Encoder: keys to snake case, keys of every object sorted, no
// white space, dates as ISO 8601 with milliseconds in UTC, so equal values give equal bytes.
struct ContentCoding {
    ContentCoding() = delete;

    static foundation::JSONDecoder makeDecoder();
    static foundation::JSONEncoder makeEncoder();

    // The content date rule on one text, and the writer's form of a date.
    static std::optional<foundation::Date> parseDate(std::string_view text);
    static std::string formatDate(foundation::Date date);
};

}  // namespace zova
