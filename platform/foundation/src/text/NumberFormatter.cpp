/*
 * Turns numbers into locale-aware text and parses such text back, through ICU. The settings sit in
 * a State guarded by its own mutex; a setter that changes one also throws away the built ICU
 * objects. The next format or parse call rebuilds them in prepare() while it holds the lock, so
 * several setters in a row cost one rebuild. With no explicit locale, the formatter follows
 * Locale::current() and rebuilds when that moves.
 */
#include "foundation/NumberFormatter.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>

#include "IcuSupport.hpp"

namespace foundation {

namespace number = icu::number;

// The fields above the mutex are the settings; those below it are a cache derived from them, and
// builtFor records which locale the cache belongs to.
struct NumberFormatter::State {
    Style style = Style::none;
    // Empty means "follow the current locale", looked up afresh on each use.
    std::optional<Locale> locale;
    int minimumFraction = 0;
    int maximumFraction = 0;
    int minimumInteger = 1;
    bool grouping = false;

    std::mutex mutex;
    std::optional<number::LocalizedNumberFormatter> formatter;
    std::unique_ptr<icu::NumberFormat> parser;
    std::optional<Locale> builtFor;

    State() = default;
    // Copies the settings alone. A mutex cannot be copied, and the empty cache makes the copy
    // build its own ICU objects on first use.
    State(const State& other)
        : style(other.style),
          locale(other.locale),
          minimumFraction(other.minimumFraction),
          maximumFraction(other.maximumFraction),
          minimumInteger(other.minimumInteger),
          grouping(other.grouping) {}

    Locale effectiveLocale() const { return locale ? *locale : Locale::current(); }

    // Call with the mutex held after changing a setting. prepare() compares only the locale, so
    // without this a new digit count or style would go unnoticed.
    void invalidate() {
        formatter.reset();
        parser.reset();
        builtFor.reset();
    }

    // Rebuilds the ICU objects when a setting changed or the current locale moved; mutex held.
    void prepare() {
        const Locale wanted = effectiveLocale();
        if (formatter && builtFor == wanted) return;
        const icu::Locale icuLocale = detail::icuLocale(wanted);
        // Half-even rounding sends ties to the even neighbour: with no fraction digits 2.5 gives 2
        // and 3.5 gives 4.
        auto made = number::NumberFormatter::withLocale(icuLocale)
                        .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
                        .precision(number::Precision::minMaxFraction(
                            minimumFraction, std::max(minimumFraction, maximumFraction)))
                        .integerWidth(number::IntegerWidth::zeroFillTo(minimumInteger))
                        .roundingMode(UNUM_ROUND_HALFEVEN);
        // The percent unit only adds the sign; the scale multiplies by 100, so 0.25 shows as 25%.
        if (style == Style::percent)
            made = made.unit(icu::NoUnit::percent()).scale(number::Scale::powerOfTen(2));
        formatter = std::move(made);

        UErrorCode status = U_ZERO_ERROR;
        // A failed parser is left null: number() then returns nothing, while formatting still
        // works.
        parser.reset(style == Style::percent ? icu::NumberFormat::createPercentInstance(icuLocale, status)
                                             : icu::NumberFormat::createInstance(icuLocale, status));
        if (U_FAILURE(status)) parser.reset();
        if (parser) {
            parser->setGroupingUsed(grouping);
            parser->setLenient(false);
            // For Style::none parsing stops at the decimal separator. In an English locale "12.5"
            // stops after "12", and number() rejects it because input is left over.
            parser->setParseIntegerOnly(style == Style::none);
        }
        // Set even when the parser could not be made, so creation is not retried until a setting
        // or the locale changes.
        builtFor = wanted;
    }
};

NumberFormatter::NumberFormatter() : state_(std::make_unique<State>()) {}
NumberFormatter::~NumberFormatter() = default;
NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : state_(std::make_unique<State>(*other.state_)) {}
NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
    if (this != &other) state_ = std::make_unique<State>(*other.state_);
    return *this;
}
// A move leaves the source with a null state_, which the setters and getters dereference;
// afterwards it may only be destroyed or assigned to.
NumberFormatter::NumberFormatter(NumberFormatter&&) noexcept = default;
NumberFormatter& NumberFormatter::operator=(NumberFormatter&&) noexcept = default;

// Resets fraction digits and grouping to the style's defaults, so call it before the setters that
// adjust them. Locale and minimum integer digits survive. Decimal allows up to three fraction
// digits: 1234.5678 becomes "1,234.568" in US English.
void NumberFormatter::setNumberStyle(Style style) {
    std::lock_guard lock(state_->mutex);
    state_->style = style;
    state_->minimumFraction = 0;
    state_->maximumFraction = style == Style::decimal ? 3 : 0;
    state_->grouping = style != Style::none;
    state_->invalidate();
}

NumberFormatter::Style NumberFormatter::numberStyle() const {
    std::lock_guard lock(state_->mutex);
    return state_->style;
}

void NumberFormatter::setLocale(Locale locale) {
    std::lock_guard lock(state_->mutex);
    state_->locale = std::move(locale);
    state_->invalidate();
}

Locale NumberFormatter::locale() const {
    std::lock_guard lock(state_->mutex);
    return state_->effectiveLocale();
}

// Keeps minimum <= maximum by raising the maximum: with a maximum of 0, asking for 2 sets both to
// 2.
void NumberFormatter::setMinimumFractionDigits(int digits) {
    std::lock_guard lock(state_->mutex);
    state_->minimumFraction = std::clamp(digits, 0, 100);
    state_->maximumFraction = std::max(state_->maximumFraction, state_->minimumFraction);
    state_->invalidate();
}

// The mirror case lowers the minimum: from 2..3, asking for 1 gives 1..1. Whichever of the two
// setters runs last wins.
void NumberFormatter::setMaximumFractionDigits(int digits) {
    std::lock_guard lock(state_->mutex);
    state_->maximumFraction = std::clamp(digits, 0, 100);
    state_->minimumFraction = std::min(state_->minimumFraction, state_->maximumFraction);
    state_->invalidate();
}

// Pads with leading zeros: 3 turns 7 into "007".
void NumberFormatter::setMinimumIntegerDigits(int digits) {
    std::lock_guard lock(state_->mutex);
    state_->minimumInteger = std::clamp(digits, 0, 100);
    state_->invalidate();
}

void NumberFormatter::setUsesGroupingSeparator(bool grouping) {
    std::lock_guard lock(state_->mutex);
    state_->grouping = grouping;
    state_->invalidate();
}

std::string NumberFormatter::string(double value) const {
    std::lock_guard lock(state_->mutex);
    state_->prepare();
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once status holds a failure, so one check afterwards covers both
    // formatting and conversion.
    const icu::UnicodeString text = state_->formatter->formatDouble(value, status).toString(status);
    // Without ICU the digits still say the number.
    if (U_FAILURE(status)) return std::isfinite(value) ? fmt::format("{}", value) : std::string("NaN");
    return detail::fromIcu(text);
}

// The integer path keeps all digits; going through double would round values beyond 2^53.
std::string NumberFormatter::string(std::int64_t value) const {
    std::lock_guard lock(state_->mutex);
    state_->prepare();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = state_->formatter->formatInt(value, status).toString(status);
    if (U_FAILURE(status)) return fmt::format("{}", value);
    return detail::fromIcu(text);
}

// Succeeds only when the whole text is a number in the current style and locale, so "12abc" gives
// nothing. In percent style "25%" gives 0.25.
std::optional<double> NumberFormatter::number(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    state_->prepare();
    if (!state_->parser || text.empty()) return std::nullopt;
    const icu::UnicodeString input = detail::toIcu(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    state_->parser->parse(input, result, position);
    // The index counts UTF-16 units, so it is compared with the converted input's length and not
    // with text.size().
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

// Builds the ICU objects anew on each call and uses the current locale; keep a formatter object
// when formatting many values.
std::string NumberFormatter::localizedString(double value, Style style) {
    NumberFormatter formatter;
    formatter.setNumberStyle(style);
    return formatter.string(value);
}

}  // namespace foundation
