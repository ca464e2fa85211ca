/*
 * Sets up the JSON decoder and encoder for catalogue data and holds the date rule both use.
 * Reading a date tries three formatters in turn, while writing uses only the first of them. The
 * custom date strategies call parseDate and formatDate, so dates handled through JSON and dates
 * handled directly follow the same rule.
 */
#include "Services/ContentAPI/Domain/ContentCoding.hpp"

#include <string>

#include "foundation/Calendar.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/ISO8601DateFormatter.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"

namespace zova {
namespace {

using foundation::ISO8601DateFormatter;

// The three parsers, made once per process (thread-safe statics) and only read afterwards.
const ISO8601DateFormatter& fractionalParser() {
    // Also the writer's formatter, so a change to these options alters the written form as well as
    // what is read.
    static const ISO8601DateFormatter parser({ISO8601DateFormatter::Options::withInternetDateTime,
                                              ISO8601DateFormatter::Options::withFractionalSeconds});
    return parser;
}

const ISO8601DateFormatter& plainParser() {
    static const ISO8601DateFormatter parser(ISO8601DateFormatter::Options::withInternetDateTime);
    return parser;
}

const foundation::DateFormatter& dayParser() {
    // Built in a lambda so that the formatter is fully configured before it becomes the shared
    // constant.
    static const foundation::DateFormatter parser = [] {
        foundation::DateFormatter formatter;
        formatter.setCalendar(foundation::Calendar(foundation::Calendar::Identifier::iso8601));
        formatter.setLocale(foundation::Locale::posix());
        // The text of a day names no zone, so the formatter has to supply one; with the local zone
        // the same day would give different instants on different devices.
        formatter.setTimeZone(*foundation::TimeZone::withSecondsFromGMT(0));
        formatter.setDateFormat("yyyy-MM-dd");
        return formatter;
    }();
    return parser;
}

}  // namespace

// Each form is tried only when the one before gave nothing: "2024-03-05T10:00:00.000Z" is taken by
// the first, "2024-03-05T10:00:00Z" by the second and "2024-03-05" by the third. The result of the
// last is returned as it is, so text that fits none gives none.
std::optional<foundation::Date> ContentCoding::parseDate(std::string_view text) {
    if (auto date = fractionalParser().date(text)) return date;
    if (auto date = plainParser().date(text)) return date;
    return dayParser().date(text);
}

std::string ContentCoding::formatDate(foundation::Date date) { return fractionalParser().string(date); }

foundation::JSONDecoder ContentCoding::makeDecoder() {
    foundation::JSONDecoder decoder;
    decoder.keyDecodingStrategy = foundation::KeyDecodingStrategy::convertFromSnakeCase;
    decoder.dateDecodingStrategy = foundation::DateDecodingStrategy::custom(
        [](const foundation::Decoder& value) -> std::expected<foundation::Date, foundation::DecodingError> {
            // A value that is not a string fails with the decoder's own error; only text that fits
            // no form gets the message below.
            auto text = value.decodeString();
            if (!text) return std::unexpected(std::move(text.error()));
            if (auto date = parseDate(*text)) return *date;
            return std::unexpected(value.dataCorrupted("Invalid date format: " + *text));
        });
    return decoder;
}

foundation::JSONEncoder ContentCoding::makeEncoder() {
    foundation::JSONEncoder encoder;
    encoder.keyEncodingStrategy = foundation::KeyEncodingStrategy::convertToSnakeCase;
    // Key order has to be fixed for equal values to give equal bytes.
    encoder.outputFormatting.sortedKeys = true;
    encoder.dateEncodingStrategy = foundation::DateEncodingStrategy::custom(
        [](foundation::Date date,
           foundation::Encoder& encoder) -> std::expected<void, foundation::EncodingError> {
            encoder.encodeString(formatDate(date));
            return {};
        });
    return encoder;
}

}  // namespace zova
