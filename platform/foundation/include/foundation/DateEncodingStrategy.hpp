#pragma once

#include "foundation/Date.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/EncodingError.hpp"

#include <expected>
#include <functional>
#include <memory>

namespace foundation {

class Encoder;

// How an encoder writes dates.
class DateEncodingStrategy {
public:
    enum class Kind { deferredToDate, secondsSince1970, millisecondsSince1970, iso8601, formatted, custom };
    using Custom = std::function<std::expected<void, EncodingError>(Date, Encoder&)>;

    // Seconds since 2001-01-01 00:00:00 UTC, as a number.
    static DateEncodingStrategy deferredToDate() { return DateEncodingStrategy(Kind::deferredToDate); }
    static DateEncodingStrategy secondsSince1970() { return DateEncodingStrategy(Kind::secondsSince1970); }
    static DateEncodingStrategy millisecondsSince1970() {
        return DateEncodingStrategy(Kind::millisecondsSince1970);
    }
    // ISO 8601 internet date-time in UTC without fraction.
    static DateEncodingStrategy iso8601() { return DateEncodingStrategy(Kind::iso8601); }
    static DateEncodingStrategy formatted(DateFormatter formatter);
    // `write` encodes the date through the encoder (usually one single value).
    static DateEncodingStrategy custom(Custom write);

    Kind kind() const { return kind_; }
    const DateFormatter* formatter() const { return formatter_.get(); }
    const Custom& customWrite() const { return custom_; }

private:
    explicit DateEncodingStrategy(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::shared_ptr<const DateFormatter> formatter_;
    Custom custom_;
};

}  // namespace foundation
