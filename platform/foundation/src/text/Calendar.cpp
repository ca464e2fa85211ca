/*
 * Does calendar arithmetic on dates by driving ICU's Gregorian calendar: splitting a date into
 * components, building one from them, adding, measuring and comparing. A Calendar holds only
 * settings plus a shared engine, which caches one configured ICU calendar and hands out clones. An
 * operation that needs ICU fields takes such a clone in a Working object, sets a time, reads or
 * changes fields, and converts the result back. ICU counts months from 0 and holds time in
 * milliseconds, so months are shifted at the boundary and nanoseconds are handled apart from ICU.
 * Weekday and month names come from ICU's symbol tables for the locale.
 */
#include "foundation/Calendar.hpp"

#include <array>
#include <cmath>
#include <mutex>

#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>

#include "foundation/FatalError.hpp"

#include "IcuSupport.hpp"

namespace foundation {

namespace {

using Component = CalendarComponent;

// The order matters to the loops that use it: differences take out large units before small ones,
// additions apply years and months before days, and fields are set with the smaller units last.
constexpr Component kLargestFirst[] = {
    Component::era,         Component::year,           Component::yearForWeekOfYear,
    Component::quarter,     Component::month,          Component::weekOfYear,
    Component::weekOfMonth, Component::weekdayOrdinal, Component::day,
    Component::weekday,     Component::hour,           Component::minute,
    Component::second,      Component::nanosecond,
};

// The ICU field that holds a component; quarter and nanosecond have none.
std::optional<UCalendarDateFields> icuField(Component component) {
    switch (component) {
        case Component::era:
            return UCAL_ERA;
        case Component::year:
            return UCAL_YEAR;
        case Component::month:
            return UCAL_MONTH;
        case Component::day:
            return UCAL_DATE;
        case Component::hour:
            // The 24-hour field, 0 to 23; UCAL_HOUR would be the 12-hour one and need an AM/PM
            // field beside it.
            return UCAL_HOUR_OF_DAY;
        case Component::minute:
            return UCAL_MINUTE;
        case Component::second:
            return UCAL_SECOND;
        case Component::weekday:
            return UCAL_DAY_OF_WEEK;
        case Component::weekdayOrdinal:
            return UCAL_DAY_OF_WEEK_IN_MONTH;
        case Component::weekOfMonth:
            return UCAL_WEEK_OF_MONTH;
        case Component::weekOfYear:
            return UCAL_WEEK_OF_YEAR;
        case Component::yearForWeekOfYear:
            return UCAL_YEAR_WOY;
        case Component::quarter:
        case Component::nanosecond:
            return std::nullopt;
    }
    return std::nullopt;
}

// ICU counts months from 0; the platform from 1.
int toPlatform(Component component, int value) { return component == Component::month ? value + 1 : value; }
// Only months are shifted; weekdays already agree, with Sunday as 1 on both sides.
int toIcuValue(Component component, int value) { return component == Component::month ? value - 1 : value; }

// Uses floor, so the fraction is positive before 1970 too: -0.25 seconds lies 0.75 into second -1
// and gives 750,000,000. The cap is for fractions so near to 1 that rounding would yield
// 1,000,000,000, which belongs to the next second.
int nanosecondOf(Date date) {
    const double seconds = date.timeIntervalSince1970;
    const auto nanos = static_cast<long long>(std::llround((seconds - std::floor(seconds)) * 1e9));
    return static_cast<int>(std::min(nanos, 999'999'999LL));
}

// Copies the names from index first up to, but not including, count. ICU owns the array, so the
// texts are converted into strings of our own.
std::vector<std::string> symbols(const icu::UnicodeString* names, int32_t count, int32_t first) {
    std::vector<std::string> out;
    for (int32_t index = first; index < count; ++index) out.push_back(detail::fromIcu(names[index]));
    return out;
}

}  // namespace

// Builds ICU calendars for the effective settings; keeps one to copy while the settings hold.
struct Calendar::Engine {
    // Copies of a Calendar share one engine and may be used on different threads, so the key and
    // prototype are read and replaced under this mutex.
    std::mutex mutex;
    std::string key;
    std::unique_ptr<icu::Calendar> prototype;

    // The key joins every setting that shapes the calendar, so a changed setting leads to a
    // rebuild. An unset weekday or minimum is written as 0, which cannot collide with a chosen
    // value because the setters accept only 1 to 7. For Paris in French with Monday chosen it
    // begins "Europe/Paris|fr_FR|2|0|". Only the latest combination is kept: copies with different
    // zones that are used in turn rebuild the prototype each time.
    std::unique_ptr<icu::Calendar> make(Identifier identifier, const TimeZone& zone, const Locale& locale,
                                        std::optional<int> firstWeekday, std::optional<int> minimumDays) {
        std::string wanted = zone.identifier() + '|' + locale.identifier() + '|' +
                             std::to_string(firstWeekday.value_or(0)) + '|' +
                             std::to_string(minimumDays.value_or(0)) + '|' +
                             std::to_string(static_cast<int>(identifier));
        std::lock_guard lock(mutex);
        if (!prototype || wanted != key) {
            UErrorCode status = U_ZERO_ERROR;
            // The ICU constructor adopts the zone pointer, hence release(). That is also why the
            // fallback below clones the zone again and does not reuse the first clone.
            auto made = std::make_unique<icu::GregorianCalendar>(
                detail::TimeZoneAccess::clone(zone).release(), detail::icuLocale(locale), status);
            if (U_FAILURE(status)) {
                status = U_ZERO_ERROR;
                // If the locale's calendar cannot be made, the root locale's week rules are used.
                made = std::make_unique<icu::GregorianCalendar>(detail::TimeZoneAccess::clone(zone).release(),
                                                                icu::Locale::getRoot(), status);
            }
            // ISO 8601 weeks start on Monday, and week 1 is the first with at least four days in
            // the year. These replace the locale's week rules; the explicit settings follow, so
            // that they win over both.
            if (identifier == Identifier::iso8601) {
                made->setFirstDayOfWeek(UCAL_MONDAY);
                made->setMinimalDaysInFirstWeek(4);
            }
            if (firstWeekday) made->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*firstWeekday));
            if (minimumDays) made->setMinimalDaysInFirstWeek(static_cast<uint8_t>(*minimumDays));
            // Settles local times that a clock change makes ambiguous or missing. A time that
            // occurs twice means its first occurrence. A time that is skipped is read with the
            // offset from before the change, so 2:30 becomes 3:30 when clocks jump from 2:00 to
            // 3:00.
            made->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
            made->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
            prototype = std::move(made);
            key = std::move(wanted);
        }
        // Callers change the time and fields of what they get, so they receive a clone and the
        // prototype stays untouched. The clone is taken under the lock, before another thread can
        // replace the prototype.
        return std::unique_ptr<icu::Calendar>(prototype->clone());
    }
};

// Lets code outside the class obtain an ICU calendar from the private settings. A given zone
// replaces the calendar's own for this one clone only.
struct detail::CalendarAccess {
    static std::unique_ptr<icu::Calendar> make(const Calendar& calendar,
                                               const std::optional<TimeZone>& zone = {}) {
        return calendar.engine_->make(calendar.identifier_, zone ? *zone : calendar.timeZone(),
                                      calendar.locale(), calendar.firstWeekday_, calendar.minimumDays_);
    }
};

namespace {

// One operation's private ICU calendar with its error status. ICU functions return early when
// handed a status that already holds a failure, so a sequence of calls can run through and be
// checked once at the end. A new object per operation keeps the const methods of Calendar from
// sharing changing state.
struct Working {
    explicit Working(const Calendar& owner, const std::optional<TimeZone>& zone = {})
        : calendar(detail::CalendarAccess::make(owner, zone)) {}

    std::unique_ptr<icu::Calendar> calendar;
    UErrorCode status = U_ZERO_ERROR;

    void setDate(Date date) { calendar->setTime(detail::toUDate(date), status); }
    int get(UCalendarDateFields field) { return calendar->get(field, status); }
    std::optional<Date> date() {
        // getTime resolves the fields set so far into an instant, so a failure to do so appears
        // here and yields no date.
        const UDate millis = calendar->getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        return detail::fromUDate(millis);
    }
    // Only sets the fields; ICU recomputes the instant at the next read. The millisecond has to be
    // cleared too, or a fraction of the old time would survive in a start of day.
    void clearTimeOfDay() {
        calendar->set(UCAL_HOUR_OF_DAY, 0);
        calendar->set(UCAL_MINUTE, 0);
        calendar->set(UCAL_SECOND, 0);
        calendar->set(UCAL_MILLISECOND, 0);
    }
};

}  // namespace

// Takes the current zone and locale as they are now, so later system changes do not affect this
// calendar.
Calendar::Calendar(Identifier identifier)
    : identifier_(identifier),
      zone_(TimeZone::current()),
      locale_(Locale::current()),
      engine_(std::make_shared<Engine>()) {}
Calendar::~Calendar() = default;
// Copies share the engine but have their own settings. Changing one copy cannot give another a
// wrong calendar, because the engine compares the settings on each request.
Calendar::Calendar(const Calendar&) = default;
Calendar& Calendar::operator=(const Calendar&) = default;
Calendar::Calendar(Calendar&&) noexcept = default;
Calendar& Calendar::operator=(Calendar&&) noexcept = default;

Calendar Calendar::current() { return Calendar(Identifier::gregorian); }

// Leaves the zone and locale empty, which makes the getters below ask for the current ones on each
// use. The engine sees the new identifiers in its key and rebuilds when they change. Calling a
// setter pins that setting again.
Calendar Calendar::autoupdatingCurrent() {
    Calendar calendar(Identifier::gregorian);
    calendar.zone_.reset();
    calendar.locale_.reset();
    return calendar;
}

TimeZone Calendar::timeZone() const { return zone_ ? *zone_ : TimeZone::current(); }
void Calendar::setTimeZone(TimeZone zone) { zone_ = std::move(zone); }
Locale Calendar::locale() const { return locale_ ? *locale_ : Locale::current(); }
void Calendar::setLocale(Locale locale) { locale_ = std::move(locale); }

// Without an explicit choice the answer comes from the configured ICU calendar: Monday for ISO
// 8601, else the locale's rule. ICU numbers weekdays from Sunday as 1, so its value is returned
// unchanged.
int Calendar::firstWeekday() const {
    if (firstWeekday_) return *firstWeekday_;
    Working working(*this);
    return working.calendar->getFirstDayOfWeek(working.status);
}

void Calendar::setFirstWeekday(int weekday) {
    precondition(weekday >= 1 && weekday <= 7, "Calendar.firstWeekday must be 1 (Sunday) to 7 (Saturday)");
    firstWeekday_ = weekday;
}

int Calendar::minimumDaysInFirstWeek() const {
    if (minimumDays_) return *minimumDays_;
    return Working(*this).calendar->getMinimalDaysInFirstWeek();
}

void Calendar::setMinimumDaysInFirstWeek(int days) {
    // Besides guarding ICU's input, the range keeps 0 free to mean "unset" in the engine's key.
    precondition(days >= 1 && days <= 7, "Calendar.minimumDaysInFirstWeek must be 1 to 7");
    minimumDays_ = days;
}

// Compares the settings and leaves out the engine, which is only a cache. An empty setting differs
// from a filled one, so an autoupdating calendar is not equal to a fixed one even while both use
// the same zone.
bool operator==(const Calendar& lhs, const Calendar& rhs) {
    return lhs.identifier_ == rhs.identifier_ && lhs.zone_ == rhs.zone_ && lhs.locale_ == rhs.locale_ &&
           lhs.firstWeekday_ == rhs.firstWeekday_ && lhs.minimumDays_ == rhs.minimumDays_;
}

int Calendar::component(Component component, Date date) const {
    Working working(*this);
    working.setDate(date);
    if (component == Component::nanosecond) return nanosecondOf(date);
    // Works on ICU's month from 0: August is 7, and 7 / 3 + 1 gives quarter 3. This case and the
    // nanosecond must come before icuField is dereferenced, since it is empty for both.
    if (component == Component::quarter) return working.get(UCAL_MONTH) / 3 + 1;
    return toPlatform(component, working.get(*icuField(component)));
}

DateComponents Calendar::dateComponents(CalendarComponentSet components, Date date) const {
    Working working(*this);
    working.setDate(date);
    DateComponents out;
    for (Component component : kLargestFirst) {
        if (!components.contains(component)) continue;
        if (component == Component::nanosecond) {
            out.nanosecond = nanosecondOf(date);
        } else if (component == Component::quarter) {
            out.quarter = working.get(UCAL_MONTH) / 3 + 1;
        } else {
            out.setValue(toPlatform(component, working.get(*icuField(component))), component);
        }
    }
    // The status gathers failures from the whole loop; on any of them the result is empty, not
    // partly filled.
    if (U_FAILURE(working.status)) return {};
    return out;
}

// Measures from start to end in the requested units. fieldDifference also moves the calendar
// forward by the whole units it counted, so the next smaller unit measures only the rest: 15
// January to 20 March gives 2 months and 5 days. With days alone requested, the same span in a
// common year gives 64. The values are negative when end lies before start.
DateComponents Calendar::dateComponents(CalendarComponentSet components, Date start, Date end) const {
    Working working(*this);
    working.setDate(start);
    const UDate target = detail::toUDate(end);
    DateComponents out;
    for (Component component : kLargestFirst) {
        if (!components.contains(component)) continue;
        switch (component) {
            case Component::nanosecond: {
                const double rest = (target - working.calendar->getTime(working.status)) / 1000.0;
                out.nanosecond = static_cast<int>(std::llround(rest * 1e9));
                break;
            }
            case Component::quarter:
                out.quarter = working.calendar->fieldDifference(target, UCAL_MONTH, working.status) / 3;
                break;
            case Component::weekday:
            case Component::weekdayOrdinal:
                out.setValue(working.calendar->fieldDifference(target, UCAL_DATE, working.status), component);
                break;
            default:
                out.setValue(working.calendar->fieldDifference(target, *icuField(component), working.status),
                             component);
        }
    }
    if (U_FAILURE(working.status)) return {};
    return out;
}

// Builds the date in the components' own zone if they name one, else in the calendar's. Missing
// parts take the start of their range: a year alone gives 1 January at 00:00. ICU is lenient by
// default, so values beyond their range carry over: month 13 of 2024 becomes January 2025.
std::optional<Date> Calendar::date(const DateComponents& components) const {
    Working working(*this, components.timeZone);
    icu::Calendar& calendar = *working.calendar;
    calendar.clear();
    // A default that comes before the loop, so a given year overrides it. After clear() ICU would
    // otherwise assume its own default year, 1970.
    calendar.set(UCAL_YEAR, 1);
    // Larger units first: ICU resolves conflicting fields in favour of those set last.
    for (Component component : kLargestFirst) {
        const std::optional<int> value = components.value(component);
        const auto field = icuField(component);
        if (value && field) calendar.set(*field, toIcuValue(component, *value));
    }
    if (components.nanosecond) calendar.set(UCAL_MILLISECOND, 0);
    auto date = working.date();
    // Added as a fraction of a second once ICU is done, as its milliseconds could not hold it:
    // 1,500 nanoseconds would be lost.
    if (date && components.nanosecond) *date = *date + *components.nanosecond / 1e9;
    return date;
}

// Moves the date by a number of units. With wrapping, the unit cycles within the next larger one
// and larger fields stay as they are; without it, the excess carries over.
std::optional<Date> Calendar::dateByAdding(Component component, int value, Date date,
                                           bool wrappingComponents) const {
    if (component == Component::nanosecond) {
        if (!wrappingComponents) return date + value / 1e9;
        const double seconds = std::floor(date.timeIntervalSince1970);
        // Wraps within the same second: 900,000,000 plus 200,000,000 gives 100,000,000. The second
        // addition and remainder are for negative sums, as C++ keeps the sign: 100,000,000 minus
        // 200,000,000 ends at 900,000,000. The sum is made in long long because it can exceed an
        // int.
        const long long nanos =
            ((nanosecondOf(date) + static_cast<long long>(value)) % 1'000'000'000 + 1'000'000'000) %
            1'000'000'000;
        return Date{seconds + nanos / 1e9};
    }
    Working working(*this);
    working.setDate(date);
    UCalendarDateFields field = UCAL_MONTH;
    if (component == Component::quarter) {
        // ICU has no quarter field, so a quarter is three months in the month field preset above:
        // 2 quarters become 6 months.
        value *= 3;
    } else if (const auto mapped = icuField(component)) {
        field = *mapped;
    } else {
        return std::nullopt;
    }
    if (wrappingComponents) {
        // For 31 December and one month, roll gives 31 January of the same year, while add gives
        // 31 January of the next. Both pull the day back when the new month is shorter, so 31
        // January plus one month is the last day of February.
        working.calendar->roll(field, value, working.status);
    } else {
        working.calendar->add(field, value, working.status);
    }
    return working.date();
}

// Applies the units one after another, each to the result of the one before, and stops changing
// anything after a failure. The order affects the result: 30 January 2024 plus a month and a day
// goes over 29 February to 1 March, whereas adding the day first would end on 29 February.
std::optional<Date> Calendar::dateByAdding(const DateComponents& components, Date date) const {
    std::optional<Date> result = date;
    for (Component component : kLargestFirst) {
        const std::optional<int> value = components.value(component);
        if (!value || *value == 0 || !result) continue;
        result = dateByAdding(component, *value, *result);
    }
    return result;
}

std::optional<Date> Calendar::dateBySettingHour(int hour, int minute, int second, Date date) const {
    // Checked here because the lenient ICU calendar would accept hour 24 and move to the next day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    Working working(*this);
    working.setDate(date);
    // The fields for hour, minute and second are set again below; what this call adds is clearing
    // the milliseconds. A time skipped by a clock change comes out later, following the wall-time
    // option set in the engine.
    working.clearTimeOfDay();
    working.calendar->set(UCAL_HOUR_OF_DAY, hour);
    working.calendar->set(UCAL_MINUTE, minute);
    working.calendar->set(UCAL_SECOND, second);
    return working.date();
}

// Where clocks jump forward at midnight, 00:00 does not exist and the day starts at 01:00 by the
// engine's rule for skipped times. If ICU fails, the date comes back unchanged.
Date Calendar::startOfDay(Date date) const {
    Working working(*this);
    working.setDate(date);
    working.clearTimeOfDay();
    return working.date().value_or(date);
}

// Finds the unit that contains the date: the smaller fields are set back to get the start, then
// one step is added to get the end. Because the end is computed by the calendar, the length
// follows clock changes: a day that loses an hour lasts 82,800 seconds, not 86,400. Units without
// a case give no interval.
std::optional<DateInterval> Calendar::dateInterval(Component component, Date date) const {
    Working working(*this);
    working.setDate(date);
    icu::Calendar& calendar = *working.calendar;
    UCalendarDateFields step = UCAL_DATE;
    switch (component) {
        case Component::year:
            calendar.set(UCAL_MONTH, 0);
            calendar.set(UCAL_DATE, 1);
            working.clearTimeOfDay();
            step = UCAL_YEAR;
            break;
        case Component::quarter:
            // Integer division rounds down to the quarter's first month: August is 7, and 7 / 3 *
            // 3 gives 6, July. The day is set to 1 before ICU resolves the fields again, so a 31st
            // is not combined with a shorter month and pushed into the next one.
            calendar.set(UCAL_MONTH, working.get(UCAL_MONTH) / 3 * 3);
            calendar.set(UCAL_DATE, 1);
            working.clearTimeOfDay();
            step = UCAL_MONTH;
            break;
        case Component::month:
            calendar.set(UCAL_DATE, 1);
            working.clearTimeOfDay();
            step = UCAL_MONTH;
            break;
        case Component::weekOfYear:
        case Component::weekOfMonth: {
            // Days since the week began. With weeks starting on Monday (2), Wednesday (4) gives 2
            // and Sunday (1) gives (1 - 2 + 7) % 7 = 6; adding 7 keeps the remainder from going
            // negative.
            const int back =
                (working.get(UCAL_DAY_OF_WEEK) - calendar.getFirstDayOfWeek(working.status) + 7) % 7;
            // Uses add so that the step back can cross into the previous month or year. A week of
            // the month is therefore a full seven-day week too, not cut at the month's edge.
            calendar.add(UCAL_DATE, -back, working.status);
            working.clearTimeOfDay();
            step = UCAL_WEEK_OF_YEAR;
            break;
        }
        case Component::day:
        case Component::weekday:
            working.clearTimeOfDay();
            break;
        case Component::hour:
            // The cases fall through on purpose: an hour clears minute, second and millisecond, a
            // minute the last two, a second only the last. The step still comes from the component
            // asked for.
            calendar.set(UCAL_MINUTE, 0);
            [[fallthrough]];
        case Component::minute:
            calendar.set(UCAL_SECOND, 0);
            [[fallthrough]];
        case Component::second:
            calendar.set(UCAL_MILLISECOND, 0);
            step = *icuField(component);
            break;
        default:
            return std::nullopt;
    }
    const auto start = working.date();
    if (!start) return std::nullopt;
    // The calendar still stands at the start here, so one step leads to the start of the next
    // unit, which is the end of this one.
    calendar.add(step, component == Component::quarter ? 3 : 1, working.status);
    const auto end = working.date();
    if (!end) return std::nullopt;
    return DateInterval{*start, *end - *start};
}

// Tells which values the smaller unit can take within the larger one around the date. The upper
// bound is exclusive: days in February 2024 give 1 to 30, months in a year 1 to 13.
std::optional<Calendar::Range> Calendar::range(Component smaller, Component larger, Date date) const {
    const auto field = icuField(smaller);
    if (!field) return std::nullopt;
    const auto fits = [&](std::initializer_list<Component> containers) {
        for (Component container : containers) {
            if (container == larger) return true;
        }
        return false;
    };
    // Lists the pairs that have an answer. Others return nothing, because the minimum and maximum
    // read below depend on the smaller field alone and would not reflect the larger unit.
    const bool supported =
        (smaller == Component::month && fits({Component::year, Component::era})) ||
        (smaller == Component::day && fits({Component::month, Component::year})) ||
        (smaller == Component::weekday &&
         fits({Component::weekOfYear, Component::weekOfMonth, Component::month, Component::year})) ||
        (smaller == Component::weekOfMonth && larger == Component::month) ||
        (smaller == Component::weekOfYear && larger == Component::year) ||
        (smaller == Component::hour && fits({Component::day, Component::weekday})) ||
        (smaller == Component::minute && larger == Component::hour) ||
        (smaller == Component::second && larger == Component::minute);
    if (!supported) return std::nullopt;
    Working working(*this);
    working.setDate(date);
    // The day field's maximum is that of the month, so days in a year need the day-of-year field:
    // a leap year gives 1 to 367, upper bound excluded.
    if (smaller == Component::day && larger == Component::year) {
        const int days = working.calendar->getActualMaximum(UCAL_DAY_OF_YEAR, working.status);
        return Range{1, days + 1};
    }
    const int lowest = working.calendar->getActualMinimum(*field, working.status);
    const int highest = working.calendar->getActualMaximum(*field, working.status);
    if (U_FAILURE(working.status)) return std::nullopt;
    return Range{toPlatform(smaller, lowest), toPlatform(smaller, highest) + 1};
}

// Two dates are equal at a granularity when they fall into the same unit, so the larger fields are
// compared along with the unit itself: March 2023 and March 2024 differ. Each date needs its own
// ICU calendar, as one holds a single time.
bool Calendar::isDateEqual(Date date, Date other, Component granularity) const {
    if (granularity == Component::nanosecond) return date == other;
    Working first(*this);
    Working second(*this);
    first.setDate(date);
    second.setDate(other);
    const auto same = [&](UCalendarDateFields field) { return first.get(field) == second.get(field); };
    switch (granularity) {
        case Component::era:
            return same(UCAL_ERA);
        case Component::year:
            // The year field restarts in each era, so without the era year 5 BC would match year 5
            // AD.
            return same(UCAL_ERA) && same(UCAL_YEAR);
        case Component::yearForWeekOfYear:
            return same(UCAL_YEAR_WOY);
        case Component::quarter:
            return same(UCAL_ERA) && same(UCAL_YEAR) &&
                   first.get(UCAL_MONTH) / 3 == second.get(UCAL_MONTH) / 3;
        case Component::month:
            return same(UCAL_ERA) && same(UCAL_YEAR) && same(UCAL_MONTH);
        case Component::weekOfYear:
            // Compares the year the week belongs to, not the calendar year. Under ISO rules 30
            // December 2024 and 2 January 2025 both lie in week 1 of 2025 and match here, though
            // their years differ.
            return same(UCAL_YEAR_WOY) && same(UCAL_WEEK_OF_YEAR);
        case Component::weekOfMonth:
            return same(UCAL_YEAR) && same(UCAL_MONTH) && same(UCAL_WEEK_OF_MONTH);
        case Component::weekdayOrdinal:
        case Component::weekday:
        case Component::day:
            return same(UCAL_ERA) && same(UCAL_YEAR) && same(UCAL_MONTH) && same(UCAL_DATE);
        case Component::hour:
            // When clocks go back an hour, 1:30 occurs twice with identical fields; those two
            // instants are 3,600 seconds apart, and the distance test tells them apart.
            return same(UCAL_ERA) && same(UCAL_YEAR) && same(UCAL_DAY_OF_YEAR) && same(UCAL_HOUR_OF_DAY) &&
                   std::abs(date - other) < 3600;
        case Component::minute:
            // Floor keeps times before 1970 in their own minute: -30 seconds gives -1 and 30
            // seconds gives 0, where truncation would put both in minute 0.
            return std::floor(date.timeIntervalSince1970 / 60) ==
                       std::floor(other.timeIntervalSince1970 / 60) &&
                   isDateEqual(date, other, Component::hour);
        case Component::second:
            return std::floor(date.timeIntervalSince1970) == std::floor(other.timeIntervalSince1970);
        case Component::nanosecond:
            break;
    }
    return date == other;
}

// The equality test has to come first: at hour granularity 10:05 and 10:55 are equal although one
// instant is earlier. Once the units differ, the order of the instants is also the order of the
// units.
std::strong_ordering Calendar::compare(Date date, Date other, Component granularity) const {
    if (isDateEqual(date, other, granularity)) return std::strong_ordering::equal;
    return date < other ? std::strong_ordering::less : std::strong_ordering::greater;
}

bool Calendar::isDateInToday(Date date) const { return isDate(date, Date::now()); }

bool Calendar::isDateInYesterday(Date date) const {
    // Steps by a calendar day from the start of today and not by 24 hours, so days of 23 or 25
    // hours are handled correctly.
    const auto yesterday = dateByAdding(Component::day, -1, startOfDay(Date::now()));
    return yesterday && isDate(date, *yesterday);
}

bool Calendar::isDateInTomorrow(Date date) const {
    const auto tomorrow = dateByAdding(Component::day, 1, startOfDay(Date::now()));
    return tomorrow && isDate(date, *tomorrow);
}

bool Calendar::isDateInWeekend(Date date) const {
    Working working(*this);
    // Which days are weekend comes from ICU's data for the locale. The status is tested after the
    // call that may set it, and a failure counts as no weekend.
    return working.calendar->isWeekend(detail::toUDate(date), working.status) && U_SUCCESS(working.status);
}

namespace {

enum class SymbolKind { weekdays, months };

// Reads the Gregorian names for the locale; if ICU cannot load them, the list is empty. FORMAT
// names are meant for use inside a date, STANDALONE names for use alone, as in a heading.
std::vector<std::string> calendarSymbols(const Locale& locale, SymbolKind kind,
                                         icu::DateFormatSymbols::DtContextType context,
                                         icu::DateFormatSymbols::DtWidthType width) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols names(detail::icuLocale(locale), "gregorian", status);
    if (U_FAILURE(status)) return {};
    int32_t count = 0;
    if (kind == SymbolKind::weekdays) {
        const icu::UnicodeString* days = names.getWeekdays(count, context, width);
        // Skipping that entry puts Sunday at index 0, whatever the calendar's first weekday is.
        // The name for a weekday component is therefore at component - 1.
        return symbols(days, count, 1);  // ICU's list starts with an empty entry
    }
    const icu::UnicodeString* months = names.getMonths(count, context, width);
    // At most twelve names are passed on, with January at index 0, so the month component minus 1
    // is the index.
    return symbols(months, std::min<int32_t>(count, 12), 0);
}

}  // namespace

using Symbols = icu::DateFormatSymbols;

std::vector<std::string> Calendar::weekdaySymbols() const {
    return calendarSymbols(locale(), SymbolKind::weekdays, Symbols::FORMAT, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortWeekdaySymbols() const {
    return calendarSymbols(locale(), SymbolKind::weekdays, Symbols::FORMAT, Symbols::ABBREVIATED);
}
// Narrow names can repeat, as English has T for both Tuesday and Thursday, so they identify a day
// only by position.
std::vector<std::string> Calendar::veryShortWeekdaySymbols() const {
    return calendarSymbols(locale(), SymbolKind::weekdays, Symbols::STANDALONE, Symbols::NARROW);
}
std::vector<std::string> Calendar::standaloneWeekdaySymbols() const {
    return calendarSymbols(locale(), SymbolKind::weekdays, Symbols::STANDALONE, Symbols::WIDE);
}
std::vector<std::string> Calendar::monthSymbols() const {
    return calendarSymbols(locale(), SymbolKind::months, Symbols::FORMAT, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortMonthSymbols() const {
    return calendarSymbols(locale(), SymbolKind::months, Symbols::FORMAT, Symbols::ABBREVIATED);
}
// Differs from monthSymbols in languages that inflect the month within a date: Russian has
// "январь" alone but "января" after a day number.
std::vector<std::string> Calendar::standaloneMonthSymbols() const {
    return calendarSymbols(locale(), SymbolKind::months, Symbols::STANDALONE, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortStandaloneMonthSymbols() const {
    return calendarSymbols(locale(), SymbolKind::months, Symbols::STANDALONE, Symbols::ABBREVIATED);
}

}  // namespace foundation
