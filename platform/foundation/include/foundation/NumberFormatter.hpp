#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Locale.hpp"

namespace foundation {

// Writes and reads numbers in a locale's conventions ("1,234.5" in English, "1.234,5" in
// German, "1 234,5" in Russian), rounding half to even. The locale follows `Locale::current()`
// until one is set. A formatter may be shared between threads; copies are independent.
class NumberFormatter {
public:
    enum class Style {
        none,     // digits only, no grouping, no fraction
        decimal,  // grouped, up to three fraction digits
        percent,  // the value times 100 with the locale's percent sign
    };

    NumberFormatter();
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;

    // Also resets the fraction digits and grouping to the style's own.
    void setNumberStyle(Style style);
    Style numberStyle() const;
    void setLocale(Locale locale);
    Locale locale() const;
    void setMinimumFractionDigits(int digits);
    void setMaximumFractionDigits(int digits);
    void setMinimumIntegerDigits(int digits);
    void setUsesGroupingSeparator(bool grouping);

    std::string string(double value) const;
    std::string string(std::int64_t value) const;
    std::string string(int value) const { return string(static_cast<std::int64_t>(value)); }
    // Absent unless the whole text is a number in this formatter's form.
    std::optional<double> number(std::string_view text) const;

    static std::string localizedString(double value, Style style);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace foundation
