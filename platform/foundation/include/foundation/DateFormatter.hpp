#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"

namespace foundation {

// Formats and reads dates by a Unicode date pattern ("yyyy-MM-dd", "d MMMM", "EEEE"), by a
// pattern template localised for the locale ("LLL yyyy"), or by date and time styles, with the
// locale's own month and weekday names (ICU data). The calendar is Gregorian.
//
// The locale and time zone follow `Locale::current()` and `TimeZone::current()` until they are
// set. Reading is strict: the whole text must match the format, and fields the format lacks
// come from 2000-01-01 00:00:00 in the formatter's zone. A formatter may be shared between
// threads (uses are serialised inside); copies are independent.
class DateFormatter {
public:
    enum class Style { noStyle, shortStyle, mediumStyle, longStyle, fullStyle };

    DateFormatter();
    ~DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    // A fixed pattern. Replaces any styles or template set before.
    void setDateFormat(std::string pattern);
    // The pattern in use: the fixed one, or the one the styles or template give in the locale.
    std::string dateFormat() const;
    // The best pattern for the locale that shows the fields of `templateText` ("LLL", "d MMMM").
    void setLocalizedDateFormatFromTemplate(std::string templateText);

    // Styles replace a fixed pattern or template. Both `noStyle` (the default) formats nothing.
    void setDateStyle(Style style);
    void setTimeStyle(Style style);
    Style dateStyle() const;
    Style timeStyle() const;
    // With a date style: "Today", "Yesterday", "Tomorrow" (in the locale, and the days beyond
    // where the language names them) for dates near today by the shared clock. Only writing
    // uses the names; reading expects the plain date.
    void setDoesRelativeDateFormatting(bool relative);
    bool doesRelativeDateFormatting() const;

    void setLocale(Locale locale);
    Locale locale() const;
    void setTimeZone(TimeZone zone);
    TimeZone timeZone() const;
    // The calendar whose week rules (first weekday, days in the first week) the week fields
    // of patterns use; by default the locale's. Its zone is not used: the formatter has its own.
    void setCalendar(Calendar calendar);

    std::string string(Date date) const;
    std::optional<Date> date(std::string_view text) const;

    static std::string localizedString(Date date, Style dateStyle, Style timeStyle);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace foundation
