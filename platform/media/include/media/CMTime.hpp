#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace media {

// A rational time: `value / timescale` seconds, as the platform's media time. Besides numeric
// times there are the invalid time (no time at all), the indefinite time (unknown, as the
// duration of a live stream) and the two infinities. Comparisons order numeric times by their
// exact value; invalid compares equal only to invalid and sorts after everything else.
struct CMTime {
    enum class Flags : std::uint32_t {
        none = 0,
        valid = 1,
        hasBeenRounded = 2,
        positiveInfinity = 4,
        negativeInfinity = 8,
        indefinite = 16,
    };

    std::int64_t value = 0;
    std::int32_t timescale = 0;
    std::uint32_t flags = 0;
    std::int64_t epoch = 0;

    static CMTime invalid() { return CMTime{}; }
    static CMTime zero() { return CMTime{0, 1, static_cast<std::uint32_t>(Flags::valid), 0}; }
    static CMTime indefinite() {
        return CMTime{
            0, 0, static_cast<std::uint32_t>(Flags::valid) | static_cast<std::uint32_t>(Flags::indefinite),
            0};
    }
    static CMTime positiveInfinity() {
        return CMTime{
            0, 0,
            static_cast<std::uint32_t>(Flags::valid) | static_cast<std::uint32_t>(Flags::positiveInfinity),
            0};
    }
    static CMTime negativeInfinity() {
        return CMTime{
            0, 0,
            static_cast<std::uint32_t>(Flags::valid) | static_cast<std::uint32_t>(Flags::negativeInfinity),
            0};
    }

    bool isValid() const { return (flags & static_cast<std::uint32_t>(Flags::valid)) != 0; }
    bool isIndefinite() const {
        return isValid() && (flags & static_cast<std::uint32_t>(Flags::indefinite)) != 0;
    }
    bool isPositiveInfinity() const {
        return isValid() && (flags & static_cast<std::uint32_t>(Flags::positiveInfinity)) != 0;
    }
    bool isNegativeInfinity() const {
        return isValid() && (flags & static_cast<std::uint32_t>(Flags::negativeInfinity)) != 0;
    }
    // Valid and neither indefinite nor infinite.
    bool isNumeric() const {
        return isValid() && !isIndefinite() && !isPositiveInfinity() && !isNegativeInfinity();
    }
    // Seconds as a double: NaN for invalid and indefinite, ±infinity for the infinities.
    double seconds() const;

    friend bool operator==(const CMTime& lhs, const CMTime& rhs);
    friend std::partial_ordering operator<=>(const CMTime& lhs, const CMTime& rhs);
    friend CMTime operator+(const CMTime& lhs, const CMTime& rhs);
    friend CMTime operator-(const CMTime& lhs, const CMTime& rhs);
};

// How a conversion to another timescale rounds.
enum class CMTimeRoundingMethod {
    roundHalfAwayFromZero,
    roundTowardZero,
    roundAwayFromZero,
    quickTime,  // toward zero when the timescale shrinks, away from zero otherwise
    roundTowardPositiveInfinity,
    roundTowardNegativeInfinity,
};
inline constexpr CMTimeRoundingMethod kCMTimeRoundingMethodDefault =
    CMTimeRoundingMethod::roundHalfAwayFromZero;

CMTime CMTimeMake(std::int64_t value, std::int32_t timescale);
// Seconds at `preferredTimescale`, rounded half away from zero. Non-finite seconds give invalid.
CMTime CMTimeMakeWithSeconds(double seconds, std::int32_t preferredTimescale);
double CMTimeGetSeconds(const CMTime& time);
// The same time at `newTimescale`; non-numeric times and a non-positive scale come back unchanged
// (invalid for the bad scale).
CMTime CMTimeConvertScale(const CMTime& time, std::int32_t newTimescale, CMTimeRoundingMethod method);
int CMTimeCompare(const CMTime& lhs, const CMTime& rhs);
CMTime CMTimeAdd(const CMTime& lhs, const CMTime& rhs);
CMTime CMTimeSubtract(const CMTime& lhs, const CMTime& rhs);
CMTime CMTimeMinimum(const CMTime& lhs, const CMTime& rhs);
CMTime CMTimeMaximum(const CMTime& lhs, const CMTime& rhs);

inline const CMTime kCMTimeInvalid = CMTime::invalid();
inline const CMTime kCMTimeZero = CMTime::zero();
inline const CMTime kCMTimeIndefinite = CMTime::indefinite();
inline const CMTime kCMTimePositiveInfinity = CMTime::positiveInfinity();

}  // namespace media

template <>
struct std::hash<media::CMTime> {
    std::size_t operator()(const media::CMTime& time) const noexcept;
};
