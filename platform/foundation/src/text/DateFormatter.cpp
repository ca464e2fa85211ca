/*
 * Formats and parses dates through an ICU formatter that is built lazily and cached. Setters only
 * record settings under the state's mutex; the next call that needs the formatter goes through
 * State::current, which rebuilds it if a setting was marked stale or the effective locale or zone
 * differs from the one it was built for. Formatting may first try a relative day name and then
 * falls back to the cached formatter, while parsing uses the cached formatter alone.
 */
#include "foundation/DateFormatter.hpp"

#include <mutex>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>

#include "foundation/Calendar.hpp"

#include "IcuSupport.hpp"

namespace foundation {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
    switch (style) {
        case DateFormatter::Style::noStyle:
            return icu::DateFormat::kNone;
        case DateFormatter::Style::shortStyle:
            return icu::DateFormat::kShort;
        case DateFormatter::Style::mediumStyle:
            return icu::DateFormat::kMedium;
        case DateFormatter::Style::longStyle:
            return icu::DateFormat::kLong;
        case DateFormatter::Style::fullStyle:
            return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

// "Today", "Yesterday", "Tomorrow" and, where the language has them, the days beyond
// ("vorgestern"), as a label starts them; empty when the language has no word for the day.
std::string relativeDayName(int days, const icu::Locale& locale) {
    // Only offsets from -2 to 2 map to an ICU direction; anything further returns empty, which
    // sends the caller back to the absolute format.
    UDateDirection direction = UDAT_DIRECTION_PLAIN;
    switch (days) {
        case -2:
            direction = UDAT_DIRECTION_LAST_2;
            break;
        case -1:
            direction = UDAT_DIRECTION_LAST;
            break;
        case 0:
            direction = UDAT_DIRECTION_THIS;
            break;
        case 1:
            direction = UDAT_DIRECTION_NEXT;
            break;
        case 2:
            direction = UDAT_DIRECTION_NEXT_2;
            break;
        default:
            return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    // The capitalization context makes ICU return the name as it should look at the start of a
    // sentence.
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    if (U_FAILURE(status)) return {};
    icu::UnicodeString name;
    formatter.format(direction, UDAT_ABSOLUTE_DAY, name, status);
    return U_FAILURE(status) ? std::string() : detail::fromIcu(name);
}

// The locale's way of joining a date and a time ("{1}, {0}").
std::string joinDateAndTime(const std::string& day, const std::string& time, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // Used as it stands when the locale's generator cannot be created.
    std::string glue = "{1}, {0}";
    if (U_SUCCESS(status)) glue = detail::fromIcu(generator->getDateTimeFormat());
    std::string out;
    // In ICU's glue pattern {1} is the date and {0} the time. "{1} 'at' {0}" with "Today" and
    // "10:00" gives "Today at 10:00": placeholders are replaced and the quotes around literal text
    // are dropped. Copying single bytes is fine for UTF-8, since braces and quotes never occur
    // inside a multi-byte sequence.
    for (std::size_t index = 0; index < glue.size(); ++index) {
        if (glue.compare(index, 3, "{1}") == 0) {
            out += day;
            // Together with the loop's own increment this skips the three characters of the
            // placeholder.
            index += 2;
        } else if (glue.compare(index, 3, "{0}") == 0) {
            out += time;
            index += 2;
        } else if (glue[index] != '\'') {
            out += glue[index];
        }
    }
    return out;
}

}  // namespace

// Holds the settings and the formatter derived from them. The mutex guards both, because even
// const calls such as string and date may rebuild the formatter.
struct DateFormatter::State {
    // Selects which settings build reads. The last setter of a pattern, template or style decides
    // the mode; values stored for the other modes are kept but not used.
    enum class Mode { styles, pattern, patternTemplate };

    Mode mode = Mode::styles;
    std::string pattern;
    std::string patternTemplate;
    Style dateStyle = Style::noStyle;
    Style timeStyle = Style::noStyle;
    bool relative = false;
    // An unset locale or zone means following the current one, looked up again on each use.
    std::optional<Locale> locale;
    std::optional<TimeZone> zone;
    std::optional<Calendar> calendar;

    // The ICU formatter for the settings above and the locale and zone it was made for;
    // rebuilt when a setting changes or the current locale or zone it followed moved.
    std::mutex mutex;
    std::unique_ptr<icu::DateFormat> format;
    bool stale = true;
    Locale builtLocale;
    TimeZone builtZone;

    State() = default;
    // Copies settings only. The mutex cannot be copied, and the copy starts stale with no
    // formatter, so it builds its own on first use.
    State(const State& other)
        : mode(other.mode),
          pattern(other.pattern),
          patternTemplate(other.patternTemplate),
          dateStyle(other.dateStyle),
          timeStyle(other.timeStyle),
          relative(other.relative),
          locale(other.locale),
          zone(other.zone),
          calendar(other.calendar) {}

    Locale effectiveLocale() const { return locale ? *locale : Locale::current(); }
    TimeZone effectiveZone() const { return zone ? *zone : TimeZone::current(); }

    // Returns null when there is nothing to show or ICU reports an error; callers turn that into
    // an empty string or no date.
    std::unique_ptr<icu::DateFormat> build(const Locale& withLocale, const TimeZone& inZone) const {
        const icu::Locale icuLocale = detail::icuLocale(withLocale);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateFormat> made;
        switch (mode) {
            case Mode::styles: {
                if (dateStyle == Style::noStyle && timeStyle == Style::noStyle) return nullptr;
                // Relative day names are added by `string`, which reads the shared clock.
                made.reset(icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle),
                                                                   icuLocale));
                break;
            }
            case Mode::pattern:
                made = std::make_unique<icu::SimpleDateFormat>(detail::toIcu(pattern), icuLocale, status);
                break;
            case Mode::patternTemplate: {
                std::unique_ptr<icu::DateTimePatternGenerator> generator(
                    icu::DateTimePatternGenerator::createInstance(icuLocale, status));
                if (U_FAILURE(status)) return nullptr;
                const icu::UnicodeString best =
                    generator->getBestPattern(detail::toIcu(patternTemplate), status);
                if (U_FAILURE(status)) return nullptr;
                made = std::make_unique<icu::SimpleDateFormat>(best, icuLocale, status);
                break;
            }
        }
        if (U_FAILURE(status) || !made) return nullptr;
        // Replaces the locale's default calendar with a Gregorian one in the requested zone. The
        // calendar's constructor takes ownership of the released zone.
        auto gregorian = std::make_unique<icu::GregorianCalendar>(
            detail::TimeZoneAccess::clone(inZone).release(), icuLocale, status);
        if (U_FAILURE(status)) return nullptr;
        // Only the week rules are taken from a calendar that was set; its zone plays no part here.
        if (calendar) {
            gregorian->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(calendar->firstWeekday()));
            gregorian->setMinimalDaysInFirstWeek(static_cast<uint8_t>(calendar->minimumDaysInFirstWeek()));
        }
        // The formatter takes ownership of the calendar. Leniency is stored in that calendar, so
        // it has to be turned off after this call; strict mode is what makes 2024-02-30 fail to
        // parse instead of rolling over to 1 March.
        made->adoptCalendar(gregorian.release());
        made->setLenient(false);
        return made;
    }

    // The day's relative name (with the time when a time style is set), for dates from two
    // days before today to two days after it by the shared clock; mutex held, format built.
    std::optional<std::string> relativeString(Date date) const {
        Calendar calendar;
        // Uses the locale and zone recorded by current, so the day boundaries match those of the
        // cached formatter.
        calendar.setTimeZone(builtZone);
        calendar.setLocale(builtLocale);
        // Both dates are moved to the start of their day before counting, so calendar days matter
        // rather than elapsed hours: with now at 23:50, a date twenty minutes later counts as 1,
        // tomorrow.
        const auto days = calendar
                              .dateComponents(CalendarComponent::day, calendar.startOfDay(Date::now()),
                                              calendar.startOfDay(date))
                              .day;
        if (!days) return std::nullopt;
        const icu::Locale icuLocale = detail::icuLocale(builtLocale);
        const std::string name = relativeDayName(*days, icuLocale);
        if (name.empty()) return std::nullopt;
        if (timeStyle == Style::noStyle) return name;
        std::unique_ptr<icu::DateFormat> time(
            icu::DateFormat::createTimeInstance(icuStyle(timeStyle), icuLocale));
        // Without a time formatter the day name alone is still returned.
        if (!time) return name;
        // A new ICU formatter starts in the process default zone, so the zone has to be set
        // explicitly.
        time->setTimeZone(detail::TimeZoneAccess::rules(builtZone));
        icu::UnicodeString timeText;
        time->format(detail::toUDate(date), timeText);
        return joinDateAndTime(name, detail::fromIcu(timeText), icuLocale);
    }

    // The formatter to use now, with the mutex held.
    icu::DateFormat* current() {
        Locale wantedLocale = effectiveLocale();
        TimeZone wantedZone = effectiveZone();
        // Comparing against the built values catches both a new explicit locale or zone and a
        // change in the current one being followed.
        if (stale || !(wantedLocale == builtLocale) || !(wantedZone == builtZone)) {
            format = build(wantedLocale, wantedZone);
            builtLocale = std::move(wantedLocale);
            builtZone = std::move(wantedZone);
            // Cleared even when build returned null, so a failed build is not repeated on every
            // call but only after a setting, locale or zone changes.
            stale = false;
        }
        return format.get();
    }
};

DateFormatter::DateFormatter() : state_(std::make_unique<State>()) {}
// Defaulted here, where State is a complete type and can be destroyed.
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(const DateFormatter& other) : state_(std::make_unique<State>(*other.state_)) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    // The guard lets self-assignment keep the formatter already built; otherwise the new state
    // starts stale.
    if (this != &other) state_ = std::make_unique<State>(*other.state_);
    return *this;
}
// Moving takes the state away, so a moved-from formatter must be assigned to before it is used
// again.
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

void DateFormatter::setDateFormat(std::string pattern) {
    std::lock_guard lock(state_->mutex);
    state_->mode = State::Mode::pattern;
    state_->pattern = std::move(pattern);
    state_->stale = true;
}

std::string DateFormatter::dateFormat() const {
    std::lock_guard lock(state_->mutex);
    // A pattern set by the caller comes back exactly as given, without building anything.
    if (state_->mode == State::Mode::pattern) return state_->pattern;
    // For styles and templates the pattern is read from the built formatter. The cast gives null
    // for a missing formatter as well as for another formatter class, and both yield an empty
    // string.
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(state_->current());
    if (simple == nullptr) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return detail::fromIcu(pattern);
}

void DateFormatter::setLocalizedDateFormatFromTemplate(std::string templateText) {
    std::lock_guard lock(state_->mutex);
    state_->mode = State::Mode::patternTemplate;
    state_->patternTemplate = std::move(templateText);
    state_->stale = true;
}

void DateFormatter::setDateStyle(Style style) {
    std::lock_guard lock(state_->mutex);
    // Setting either style leaves pattern or template mode; the other style keeps its earlier
    // value.
    state_->mode = State::Mode::styles;
    state_->dateStyle = style;
    state_->stale = true;
}

void DateFormatter::setTimeStyle(Style style) {
    std::lock_guard lock(state_->mutex);
    state_->mode = State::Mode::styles;
    state_->timeStyle = style;
    state_->stale = true;
}

DateFormatter::Style DateFormatter::dateStyle() const {
    std::lock_guard lock(state_->mutex);
    return state_->dateStyle;
}

DateFormatter::Style DateFormatter::timeStyle() const {
    std::lock_guard lock(state_->mutex);
    return state_->timeStyle;
}

void DateFormatter::setDoesRelativeDateFormatting(bool relative) {
    std::lock_guard lock(state_->mutex);
    // Setting the same value again avoids a needless rebuild.
    if (state_->relative == relative) return;
    state_->relative = relative;
    state_->stale = true;
}

bool DateFormatter::doesRelativeDateFormatting() const {
    std::lock_guard lock(state_->mutex);
    return state_->relative;
}

void DateFormatter::setLocale(Locale locale) {
    std::lock_guard lock(state_->mutex);
    // No stale mark is needed, because current compares the effective locale with the one it built
    // for; the time zone setter relies on the same check.
    state_->locale = std::move(locale);
}

Locale DateFormatter::locale() const {
    std::lock_guard lock(state_->mutex);
    return state_->effectiveLocale();
}

void DateFormatter::setTimeZone(TimeZone zone) {
    std::lock_guard lock(state_->mutex);
    state_->zone = std::move(zone);
}

void DateFormatter::setCalendar(Calendar calendar) {
    std::lock_guard lock(state_->mutex);
    state_->calendar = std::move(calendar);
    // Needed here because current does not compare calendars and would keep the old week rules.
    state_->stale = true;
}

TimeZone DateFormatter::timeZone() const {
    std::lock_guard lock(state_->mutex);
    return state_->effectiveZone();
}

std::string DateFormatter::string(Date date) const {
    std::lock_guard lock(state_->mutex);
    // Must come before relativeString, which reads the locale and zone recorded by this call.
    icu::DateFormat* format = state_->current();
    if (format == nullptr) return {};
    // Relative names replace the date part, so they apply only in styles mode with a date style
    // set. Days outside the named range fall through to the absolute format.
    if (state_->mode == State::Mode::styles && state_->relative && state_->dateStyle != Style::noStyle) {
        if (auto relative = state_->relativeString(date)) return *relative;
    }
    icu::UnicodeString out;
    format->format(detail::toUDate(date), out);
    return detail::fromIcu(out);
}

// Parses with the absolute formatter even when relative formatting is on. Returns nothing if the
// formatter cannot be built, the text does not match or the fields do not form a valid date.
std::optional<Date> DateFormatter::date(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    icu::DateFormat* format = state_->current();
    if (format == nullptr) return std::nullopt;
    const icu::UnicodeString input = detail::toIcu(text);
    // Fields the format does not show come from 2000-01-01 00:00:00 in the formatter's zone,
    // as on the platform ("10:00" read with "HH:mm" is ten o'clock on that day).
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    // Clearing also resets the milliseconds, which the set call below does not touch. Working on a
    // clone keeps the formatter's zone and strictness without altering its own calendar.
    calendar->clear();
    calendar->set(2000, UCAL_JANUARY, 1, 0, 0, 0);
    icu::ParsePosition position(0);
    // Parsing into the prepared calendar overwrites only the fields found in the text, so the
    // defaults survive for the rest.
    format->parse(input, *calendar, position);
    // The whole input has to be consumed: "10:00x" read with "HH:mm" stops at index 5 of 6 and is
    // rejected.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The strict calendar checks its fields when it computes the time, so an impossible date can
    // surface as an error here.
    const UDate parsed = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return detail::fromUDate(parsed);
}

// Uses a temporary formatter that follows the current locale and zone; with both styles set to
// noStyle the result is empty.
std::string DateFormatter::localizedString(Date date, Style dateStyle, Style timeStyle) {
    DateFormatter formatter;
    formatter.setDateStyle(dateStyle);
    formatter.setTimeStyle(timeStyle);
    return formatter.string(date);
}

}  // namespace foundation
