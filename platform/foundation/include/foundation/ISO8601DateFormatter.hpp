#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Date.hpp"
#include "foundation/OptionSet.hpp"
#include "foundation/TimeZone.hpp"

namespace foundation {

// Writes and reads ISO 8601 dates ("2024-05-01T10:00:00.123Z") with the parts and separators
// that `formatOptions` names. Reading is exact: every part the options name must be there in
// its form and nothing else may follow, so with `withFractionalSeconds` a date without a
// fraction does not read, and without it a date with one does not (callers that accept both
// try two formatters). Zones read as "Z", "±hh:mm", "±hhmm" or "±hh"; without `withTimeZone`
// the text is read in `timeZone`. Written dates show the zone as "Z" when its offset is zero.
// Stateless apart from its settings: one formatter may be used from many threads at once.
class ISO8601DateFormatter {
public:
    enum class Options : unsigned {
        withYear = 1u << 0,
        withMonth = 1u << 1,
        withDay = 1u << 2,
        withTime = 1u << 3,
        withTimeZone = 1u << 4,
        withSpaceBetweenDateAndTime = 1u << 5,
        withDashSeparatorInDate = 1u << 6,
        withColonSeparatorInTime = 1u << 7,
        withColonSeparatorInTimeZone = 1u << 8,
        withFractionalSeconds = 1u << 9,
        withFullDate = withYear | withMonth | withDay | withDashSeparatorInDate,
        withFullTime = withTime | withColonSeparatorInTime | withTimeZone | withColonSeparatorInTimeZone,
        withInternetDateTime = withFullDate | withFullTime,
    };

    // A set of options; `{Options::withInternetDateTime, Options::withFractionalSeconds}`.
    using FormatOptions = OptionSet<Options>;

    FormatOptions formatOptions = Options::withInternetDateTime;
    TimeZone timeZone = TimeZone::gmt();

    ISO8601DateFormatter() = default;
    explicit ISO8601DateFormatter(FormatOptions options, TimeZone zone = TimeZone::gmt())
        : formatOptions(options), timeZone(std::move(zone)) {}

    std::string string(Date date) const;
    std::optional<Date> date(std::string_view text) const;

    static std::string string(Date date, const TimeZone& zone, FormatOptions options);
};

}  // namespace foundation
