#pragma once

#include <optional>
#include <string_view>

#include "foundation/Data.hpp"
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

    // Decodes `bytes` as a T by the content rules: the fast reader first (see FastReading.hpp),
    // on a parser from `parsers` (reading the bytes where they lie when they have the parser's
    // spare capacity), and when it gives nothing, `decoder` (a content decoder) for the value
    // or the precise error.
    template <class T, class Fast>
    static std::expected<T, foundation::DecodingError> decode(const foundation::Data& bytes,
                                                              const foundation::JSONDecoder& decoder,
                                                              const foundation::JSONParserPool& parsers,
                                                              Fast readFast) {
        if (auto document = parsers.parse(bytes)) {
            if (auto value = readFast(document->root())) return std::move(*value);
        }
        // An empty body may come without a buffer at all; give the parser a real (empty) one.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return decoder.decode<T>(text.empty() ? std::string_view("") : text);
    }
};

}  // namespace zova
