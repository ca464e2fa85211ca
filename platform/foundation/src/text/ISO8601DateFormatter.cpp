#include "foundation/ISO8601DateFormatter.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace foundation {

namespace {

using Options = ISO8601DateFormatter::Options;
using FormatOptions = ISO8601DateFormatter::FormatOptions;

constexpr std::int64_t kSecondsPerDay = 86400;

struct CivilTime {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::int64_t daysFromCivil(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))
        .time_since_epoch()
        .count();
}

CivilTime civilFromSeconds(std::int64_t seconds) {
    using namespace std::chrono;
    const std::int64_t days =
        seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const year_month_day ymd{sys_days(std::chrono::days(days))};
    return CivilTime{static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()),
                     static_cast<int>(secondOfDay / 3600),
                     static_cast<int>(secondOfDay / 60 % 60),
                     static_cast<int>(secondOfDay % 60)};
}

// A cursor over the text being read; every reader fails by returning false.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }
    bool literal(char expected) {
        if (atEnd() || text_[position_] != expected) return false;
        ++position_;
        return true;
    }
    std::optional<char> peek() const {
        return atEnd() ? std::nullopt : std::optional<char>(text_[position_]);
    }
    // Exactly `count` decimal digits.
    bool digits(int count, int& value) {
        if (text_.size() - position_ < static_cast<std::size_t>(count)) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[position_ + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        position_ += count;
        return true;
    }
    // One or more digits after a decimal point, as a fraction of a second.
    bool fraction(double& value) {
        const std::size_t start = position_;
        while (!atEnd() && text_[position_] >= '0' && text_[position_] <= '9') ++position_;
        if (position_ == start) return false;
        value = 0;
        double scale = 0.1;
        for (std::size_t i = start; i < position_ && scale > 1e-12; ++i, scale /= 10)
            value += (text_[i] - '0') * scale;
        return true;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

bool readZone(Reader& reader, int& offsetSeconds) {
    if (reader.literal('Z')) {
        offsetSeconds = 0;
        return true;
    }
    const auto sign = reader.peek();
    if (sign != '+' && sign != '-') return false;
    reader.literal(*sign);
    int hours = 0;
    int minutes = 0;
    if (!reader.digits(2, hours)) return false;
    if (reader.literal(':')) {
        if (!reader.digits(2, minutes)) return false;
    } else if (!reader.atEnd()) {
        if (!reader.digits(2, minutes)) return false;
    }
    if (hours > 23 || minutes > 59) return false;
    offsetSeconds = (hours * 3600 + minutes * 60) * (*sign == '-' ? -1 : 1);
    return true;
}

bool hasDate(FormatOptions options) {
    return options.contains(Options::withYear) || options.contains(Options::withMonth) ||
           options.contains(Options::withDay);
}

std::string formatZone(int offsetSeconds, FormatOptions options) {
    if (offsetSeconds == 0) return "Z";
    const int minutes = std::abs(offsetSeconds) / 60;
    return fmt::format("{}{:02}{}{:02}", offsetSeconds < 0 ? '-' : '+', minutes / 60,
                       options.contains(Options::withColonSeparatorInTimeZone) ? ":" : "", minutes % 60);
}

}  // namespace

std::string ISO8601DateFormatter::string(Date date) const { return string(date, timeZone, formatOptions); }

std::string ISO8601DateFormatter::string(Date date, const TimeZone& zone, FormatOptions options) {
    const bool withFraction = options.contains(Options::withFractionalSeconds);
    // Whole milliseconds, rounded, so a date read from ".123" writes ".123" again.
    const double scaled = std::round(date.timeIntervalSince1970 * (withFraction ? 1000.0 : 1.0));
    const auto units = static_cast<std::int64_t>(scaled);
    std::int64_t seconds = withFraction ? units / 1000 : units;
    std::int64_t millis = withFraction ? units % 1000 : 0;
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    const int offset = zone.secondsFromGMT(Date{static_cast<double>(seconds)});
    const CivilTime civil = civilFromSeconds(seconds + offset);

    std::string out;
    const char* dateSeparator = options.contains(Options::withDashSeparatorInDate) ? "-" : "";
    if (options.contains(Options::withYear)) out += fmt::format("{:04}", civil.year);
    if (options.contains(Options::withMonth)) {
        if (!out.empty()) out += dateSeparator;
        out += fmt::format("{:02}", civil.month);
    }
    if (options.contains(Options::withDay)) {
        if (!out.empty()) out += dateSeparator;
        out += fmt::format("{:02}", civil.day);
    }
    if (options.contains(Options::withTime)) {
        if (!out.empty()) out += options.contains(Options::withSpaceBetweenDateAndTime) ? ' ' : 'T';
        const char* timeSeparator = options.contains(Options::withColonSeparatorInTime) ? ":" : "";
        out += fmt::format("{:02}{}{:02}{}{:02}", civil.hour, timeSeparator, civil.minute, timeSeparator,
                           civil.second);
        if (withFraction) out += fmt::format(".{:03}", millis);
    }
    if (options.contains(Options::withTimeZone)) out += formatZone(offset, options);
    return out;
}

std::optional<Date> ISO8601DateFormatter::date(std::string_view text) const {
    const FormatOptions options = formatOptions;
    Reader reader(text);
    CivilTime civil;
    bool anything = false;
    const auto dateSeparator = [&] {
        return !anything || !options.contains(Options::withDashSeparatorInDate) || reader.literal('-');
    };
    int value = 0;
    if (options.contains(Options::withYear)) {
        if (!reader.digits(4, civil.year)) return std::nullopt;
        anything = true;
    }
    if (options.contains(Options::withMonth)) {
        if (!dateSeparator() || !reader.digits(2, value) || value < 1 || value > 12) return std::nullopt;
        civil.month = static_cast<unsigned>(value);
        anything = true;
    }
    if (options.contains(Options::withDay)) {
        if (!dateSeparator() || !reader.digits(2, value) || value < 1) return std::nullopt;
        civil.day = static_cast<unsigned>(value);
        anything = true;
    }
    using namespace std::chrono;
    if (!(std::chrono::year(civil.year) / std::chrono::month(civil.month) / std::chrono::day(civil.day))
             .ok()) {
        return std::nullopt;
    }
    double fraction = 0;
    if (options.contains(Options::withTime)) {
        if (hasDate(options) &&
            !reader.literal(options.contains(Options::withSpaceBetweenDateAndTime) ? ' ' : 'T')) {
            return std::nullopt;
        }
        const bool colons = options.contains(Options::withColonSeparatorInTime);
        if (!reader.digits(2, civil.hour) || (colons && !reader.literal(':')) ||
            !reader.digits(2, civil.minute) || (colons && !reader.literal(':')) ||
            !reader.digits(2, civil.second)) {
            return std::nullopt;
        }
        if (civil.hour > 23 || civil.minute > 59 || civil.second > 59) return std::nullopt;
        if (options.contains(Options::withFractionalSeconds)) {
            if (!reader.literal('.') || !reader.fraction(fraction)) return std::nullopt;
        }
        anything = true;
    }
    std::optional<int> offset;
    if (options.contains(Options::withTimeZone)) {
        int seconds = 0;
        if (!readZone(reader, seconds)) return std::nullopt;
        offset = seconds;
        anything = true;
    }
    if (!anything || !reader.atEnd()) return std::nullopt;

    const std::int64_t local = daysFromCivil(civil.year, civil.month, civil.day) * kSecondsPerDay +
                               civil.hour * 3600 + civil.minute * 60 + civil.second;
    if (!offset) {
        // Wall time in the formatter's zone: the offset at the moment that wall time names.
        const int guess = timeZone.secondsFromGMT(Date{static_cast<double>(local)});
        offset = timeZone.secondsFromGMT(Date{static_cast<double>(local - guess)});
    }
    return Date{static_cast<double>(local - *offset) + fraction};
}

}  // namespace foundation
