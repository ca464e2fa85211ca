#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "foundation/Date.hpp"

namespace cloud {

// A point in time as the document store keeps it: whole seconds since 1970-01-01 UTC and the
// nanoseconds within that second (always 0 ... 999,999,999, also before 1970).
class Timestamp {
public:
    Timestamp() = default;
    // Normalises `nanoseconds` into its second.
    Timestamp(std::int64_t seconds, std::int32_t nanoseconds);
    explicit Timestamp(foundation::Date date);

    static Timestamp now();

    std::int64_t seconds() const { return seconds_; }
    std::int32_t nanoseconds() const { return nanoseconds_; }
    foundation::Date dateValue() const;

    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
    friend bool operator==(const Timestamp&, const Timestamp&) = default;

private:
    std::int64_t seconds_ = 0;
    std::int32_t nanoseconds_ = 0;
};

}  // namespace cloud

template <>
struct std::hash<cloud::Timestamp> {
    std::size_t operator()(const cloud::Timestamp& t) const noexcept {
        return std::hash<std::int64_t>{}(t.seconds()) * 31u + std::hash<std::int32_t>{}(t.nanoseconds());
    }
};
