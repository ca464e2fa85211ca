#pragma once

#include <optional>
#include <string_view>

#include "foundation/Date.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONEncoder.hpp"
#include "foundation/JSONView.hpp"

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

    // Decodes `text` as a T by the content rules: the fast reader first (see FastReading.hpp),
    // on a parser from `parsers`, and when it gives nothing, `decoder` (a content decoder) for
    // the value or the precise error.
    template <class T, class Fast>
    static std::expected<T, foundation::DecodingError> decode(std::string_view text,
                                                              const foundation::JSONDecoder& decoder,
                                                              const foundation::JSONParserPool& parsers,
                                                              Fast readFast) {
        if (auto document = parsers.parse(text)) {
            if (auto value = readFast(document->root())) return std::move(*value);
        }
        // An empty body may come without a buffer at all; give the parser a real (empty) one.
        return decoder.decode<T>(text.empty() ? std::string_view("") : text);
    }
};

}  // namespace zova
