#pragma once

#include "foundation/Date.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/DecodingError.hpp"

#include <expected>
#include <functional>
#include <memory>

namespace foundation {

class Decoder;

// How a decoder reads dates.
class DateDecodingStrategy {
public:
    enum class Kind { deferredToDate, secondsSince1970, millisecondsSince1970, iso8601, formatted, custom };
    using Custom = std::function<std::expected<Date, DecodingError>(const Decoder&)>;

    // A number of seconds since 2001-01-01 00:00:00 UTC (the platform's own form).
    static DateDecodingStrategy deferredToDate() { return DateDecodingStrategy(Kind::deferredToDate); }
    static DateDecodingStrategy secondsSince1970() { return DateDecodingStrategy(Kind::secondsSince1970); }
    static DateDecodingStrategy millisecondsSince1970() {
        return DateDecodingStrategy(Kind::millisecondsSince1970);
    }
    // An ISO 8601 internet date-time string without fraction ("2024-05-01T10:00:00Z").
    static DateDecodingStrategy iso8601() { return DateDecodingStrategy(Kind::iso8601); }
    // A string read by `formatter` (copied).
    static DateDecodingStrategy formatted(DateFormatter formatter);
    // Whatever `read` makes of the value; its error is the decoding error.
    static DateDecodingStrategy custom(Custom read);

    Kind kind() const { return kind_; }
    const DateFormatter* formatter() const { return formatter_.get(); }
    const Custom& customRead() const { return custom_; }

private:
    explicit DateDecodingStrategy(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::shared_ptr<const DateFormatter> formatter_;
    Custom custom_;
};

}  // namespace foundation
