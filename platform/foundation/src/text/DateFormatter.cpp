#include "foundation/DateFormatter.hpp"

#include <mutex>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include "IcuSupport.hpp"

namespace foundation {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
    switch (style) {
        case DateFormatter::Style::noStyle: return icu::DateFormat::kNone;
        case DateFormatter::Style::shortStyle: return icu::DateFormat::kShort;
        case DateFormatter::Style::mediumStyle: return icu::DateFormat::kMedium;
        case DateFormatter::Style::longStyle: return icu::DateFormat::kLong;
        case DateFormatter::Style::fullStyle: return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

}  // namespace

struct DateFormatter::State {
    enum class Mode { styles, pattern, patternTemplate };

    Mode mode = Mode::styles;
    std::string pattern;
    std::string patternTemplate;
    Style dateStyle = Style::noStyle;
    Style timeStyle = Style::noStyle;
    bool relative = false;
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

    std::unique_ptr<icu::DateFormat> build(const Locale& withLocale, const TimeZone& inZone) const {
        const icu::Locale icuLocale = detail::icuLocale(withLocale);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateFormat> made;
        switch (mode) {
            case Mode::styles: {
                if (dateStyle == Style::noStyle && timeStyle == Style::noStyle) return nullptr;
                auto date = icuStyle(dateStyle);
                if (relative && dateStyle != Style::noStyle) {
                    date = static_cast<icu::DateFormat::EStyle>(date | icu::DateFormat::kRelative);
                }
                made.reset(icu::DateFormat::createDateTimeInstance(date, icuStyle(timeStyle), icuLocale));
                // A day name stands alone ("Today"), as a label shows it.
                if (made && relative) made->setContext(UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
                break;
            }
            case Mode::pattern:
                made = std::make_unique<icu::SimpleDateFormat>(detail::toIcu(pattern), icuLocale, status);
                break;
            case Mode::patternTemplate: {
                std::unique_ptr<icu::DateTimePatternGenerator> generator(
                    icu::DateTimePatternGenerator::createInstance(icuLocale, status));
                if (U_FAILURE(status)) return nullptr;
                const icu::UnicodeString best = generator->getBestPattern(detail::toIcu(patternTemplate), status);
                if (U_FAILURE(status)) return nullptr;
                made = std::make_unique<icu::SimpleDateFormat>(best, icuLocale, status);
                break;
            }
        }
        if (U_FAILURE(status) || !made) return nullptr;
        auto gregorian = std::make_unique<icu::GregorianCalendar>(detail::TimeZoneAccess::clone(inZone).release(), icuLocale, status);
        if (U_FAILURE(status)) return nullptr;
        if (calendar) {
            gregorian->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(calendar->firstWeekday()));
            gregorian->setMinimalDaysInFirstWeek(static_cast<uint8_t>(calendar->minimumDaysInFirstWeek()));
        }
        made->adoptCalendar(gregorian.release());
        made->setLenient(false);
        return made;
    }

    // The formatter to use now, with the mutex held.
    icu::DateFormat* current() {
        Locale wantedLocale = effectiveLocale();
        TimeZone wantedZone = effectiveZone();
        if (stale || !(wantedLocale == builtLocale) || !(wantedZone == builtZone)) {
            format = build(wantedLocale, wantedZone);
            builtLocale = std::move(wantedLocale);
            builtZone = std::move(wantedZone);
            stale = false;
        }
        return format.get();
    }
};

DateFormatter::DateFormatter() : state_(std::make_unique<State>()) {}
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(const DateFormatter& other) : state_(std::make_unique<State>(*other.state_)) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this != &other) state_ = std::make_unique<State>(*other.state_);
    return *this;
}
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
    if (state_->mode == State::Mode::pattern) return state_->pattern;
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
    state_->stale = true;
}

TimeZone DateFormatter::timeZone() const {
    std::lock_guard lock(state_->mutex);
    return state_->effectiveZone();
}

std::string DateFormatter::string(Date date) const {
    std::lock_guard lock(state_->mutex);
    icu::DateFormat* format = state_->current();
    if (format == nullptr) return {};
    icu::UnicodeString out;
    format->format(detail::toUDate(date), out);
    return detail::fromIcu(out);
}

std::optional<Date> DateFormatter::date(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    icu::DateFormat* format = state_->current();
    if (format == nullptr) return std::nullopt;
    const icu::UnicodeString input = detail::toIcu(text);
    icu::ParsePosition position(0);
    const UDate parsed = format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    return detail::fromUDate(parsed);
}

std::string DateFormatter::localizedString(Date date, Style dateStyle, Style timeStyle) {
    DateFormatter formatter;
    formatter.setDateStyle(dateStyle);
    formatter.setTimeStyle(timeStyle);
    return formatter.string(date);
}

}  // namespace foundation
