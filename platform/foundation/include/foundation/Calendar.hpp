#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CalendarComponent.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateComponents.hpp"
#include "foundation/DateInterval.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"

namespace foundation {

namespace detail {
struct CalendarAccess;
}

// The Gregorian calendar in a time zone: reading the components of a date, building dates from
// components, adding to dates and judging days, with the zone's daylight-saving rules (ICU).
// Wall times that a daylight-saving change skips move forward by the gap; wall times that
// it repeats mean their first occurrence. Adding days, months or years keeps the wall time;
// adding hours or smaller units adds elapsed time.
//
// A value type. A calendar that follows the current settings (`autoupdatingCurrent`) reads
// `TimeZone::current()` and `Locale::current()` on every use until a zone or locale is set.
class Calendar {
public:
    using Component = CalendarComponent;
    enum class Identifier { gregorian, iso8601 };

    // A half-open range of component values, as `range(of:in:for:)` gives.
    struct Range {
        int lowerBound = 0;
        int upperBound = 0;  // one past the last value
        int count() const { return upperBound - lowerBound; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    // Gregorian with the current locale's week rules and the current zone, fixed at creation.
    // The ISO 8601 calendar is Gregorian with weeks from Monday and at least four days in week 1.
    explicit Calendar(Identifier identifier = Identifier::gregorian);
    ~Calendar();
    Calendar(const Calendar&);
    Calendar& operator=(const Calendar&);
    Calendar(Calendar&&) noexcept;
    Calendar& operator=(Calendar&&) noexcept;

    static Calendar current();
    static Calendar autoupdatingCurrent();

    Identifier identifier() const { return identifier_; }
    TimeZone timeZone() const;
    void setTimeZone(TimeZone zone);
    Locale locale() const;
    void setLocale(Locale locale);
    // 1 = Sunday … 7 = Saturday; by default the locale's.
    int firstWeekday() const;
    void setFirstWeekday(int weekday);
    int minimumDaysInFirstWeek() const;
    void setMinimumDaysInFirstWeek(int days);

    int component(Component component, Date date) const;
    DateComponents dateComponents(CalendarComponentSet components, Date date) const;
    // Differences from `start` to `end` in the given units, larger units first ("2 days, 3 hours").
    // Each value is truncated towards zero; negative when `end` is earlier.
    DateComponents dateComponents(CalendarComponentSet components, Date start, Date end) const;

    // Missing components take their smallest value (year 1, January, day 1, midnight).
    std::optional<Date> date(const DateComponents& components) const;
    std::optional<Date> dateByAdding(Component component, int value, Date date,
                                     bool wrappingComponents = false) const;
    std::optional<Date> dateByAdding(const DateComponents& components, Date date) const;
    // The same day at the given wall time.
    std::optional<Date> dateBySettingHour(int hour, int minute, int second, Date date) const;

    Date startOfDay(Date date) const;
    std::optional<DateInterval> dateInterval(Component component, Date date) const;
    // The values `smaller` takes inside the `larger` unit that holds `date` (days in its month).
    std::optional<Range> range(Component smaller, Component larger, Date date) const;

    bool isDate(Date date, Date sameDayAs) const { return isDateEqual(date, sameDayAs, Component::day); }
    bool isDateEqual(Date date, Date other, Component granularity) const;
    std::strong_ordering compare(Date date, Date other, Component granularity) const;
    // Relative to the shared clock's now.
    bool isDateInToday(Date date) const;
    bool isDateInYesterday(Date date) const;
    bool isDateInTomorrow(Date date) const;
    bool isDateInWeekend(Date date) const;

    // Names in the calendar's locale, Sunday first and January first.
    std::vector<std::string> weekdaySymbols() const;
    std::vector<std::string> shortWeekdaySymbols() const;
    std::vector<std::string> veryShortWeekdaySymbols() const;
    std::vector<std::string> standaloneWeekdaySymbols() const;
    std::vector<std::string> monthSymbols() const;
    std::vector<std::string> shortMonthSymbols() const;
    std::vector<std::string> standaloneMonthSymbols() const;
    std::vector<std::string> shortStandaloneMonthSymbols() const;

    friend bool operator==(const Calendar& lhs, const Calendar& rhs);

private:
    friend struct detail::CalendarAccess;
    struct Engine;
    Identifier identifier_;
    std::optional<TimeZone> zone_;     // absent: follow TimeZone::current()
    std::optional<Locale> locale_;     // absent: follow Locale::current()
    std::optional<int> firstWeekday_;  // absent: the locale's
    std::optional<int> minimumDays_;   // absent: the locale's
    mutable std::shared_ptr<Engine> engine_;
};

}  // namespace foundation
