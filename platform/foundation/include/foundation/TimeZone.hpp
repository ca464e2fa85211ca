#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.hpp"

namespace foundation {

namespace detail {
struct TimeZoneAccess;
}

// A geopolitical time zone ("Europe/Berlin") or a fixed offset from GMT ("GMT+0200"), with the
// tz database's rules (through ICU), so offsets and daylight-saving changes are right for any date.
// Copies are cheap and share the immutable rules. Two zones are equal when their identifiers are.
class TimeZone {
public:
    // GMT.
    TimeZone();

    // Absent for an identifier the tz database does not know.
    static std::optional<TimeZone> withIdentifier(std::string_view identifier);
    // A fixed offset, named "GMT+hhmm"; absent beyond ±18 hours.
    static std::optional<TimeZone> withSecondsFromGMT(int seconds);
    // "UTC", "GMT" and the abbreviations ICU maps to one zone ("CET", "PST" …).
    static std::optional<TimeZone> withAbbreviation(std::string_view abbreviation);
    static TimeZone gmt();

    // The override if one is set, else the system's zone (TZ, else /etc/localtime), detected once
    // until `resetSystemTimeZone`. An unknown system zone falls back to GMT.
    static TimeZone current();
    static TimeZone autoupdatingCurrent() { return current(); }
    static void setCurrentOverride(std::optional<TimeZone> zone);
    static void resetSystemTimeZone();

    const std::string& identifier() const { return identifier_; }
    int secondsFromGMT(Date date) const;
    int secondsFromGMT() const { return secondsFromGMT(Date::now()); }
    bool isDaylightSavingTime(Date date) const;
    TimeInterval daylightSavingTimeOffset(Date date) const;
    // The short name at `date` in English ("CEST", "GMT+2").
    std::string abbreviation(Date date) const;
    std::optional<Date> nextDaylightSavingTimeTransition(Date after) const;

    friend bool operator==(const TimeZone& lhs, const TimeZone& rhs) {
        return lhs.identifier_ == rhs.identifier_;
    }

private:
    friend struct detail::TimeZoneAccess;
    struct Rules;
    TimeZone(std::string identifier, std::shared_ptr<const Rules> rules);

    std::string identifier_;
    std::shared_ptr<const Rules> rules_;
};

}  // namespace foundation

template <>
struct std::hash<foundation::TimeZone> {
    std::size_t operator()(const foundation::TimeZone& zone) const noexcept {
        return std::hash<std::string>{}(zone.identifier());
    }
};
