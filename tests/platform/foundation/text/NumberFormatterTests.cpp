/*
 * Formats and parses numbers with NumberFormatter under different styles and locales, comparing
 * exact strings, including the no-break spaces some locales use. The helper formatter() fixes
 * style and locale for most cases. The last test leaves the locale unset and switches the
 * process-wide current locale instead.
 */
#include <gtest/gtest.h>

#include "foundation/NumberFormatter.hpp"

namespace {

using foundation::Locale;
using foundation::NumberFormatter;

NumberFormatter formatter(NumberFormatter::Style style, const char* locale) {
    NumberFormatter made;
    made.setNumberStyle(style);
    made.setLocale(Locale(locale));
    return made;
}

TEST(NumberFormatter, DecimalStyleFollowsTheLocale) {
    struct Case {
        const char* locale;
        double value;
        const char* expected;
    };
    // 2.0005 lies halfway between 2.000 and 2.001; the even last digit wins and the trailing zeros
    // are dropped, leaving "2". 2.0015 goes to 2.002 by the same rule.
    const Case cases[] = {
        {"en_US", 1234567.891, "1,234,567.891"},
        {"de_DE", 1234567.891, "1.234.567,891"},
        {"de_US", 1234.5, "1.234,5"},  // language decides the symbols
        {"ru", 1234.5, "1\u00A0234,5"},
        {"fr", 1234.5, "1\u202F234,5"},
        {"pt-BR", 0.25, "0,25"},
        {"en", 2.0005, "2"},  // three fraction digits, half to even
        {"en", 2.0015, "2.002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatter(NumberFormatter::Style::decimal, c.locale).string(c.value), c.expected)
            << c.locale;
    }
    EXPECT_EQ(formatter(NumberFormatter::Style::decimal, "de").string(std::int64_t{1000000}), "1.000.000");
    EXPECT_EQ(formatter(NumberFormatter::Style::decimal, "ja").string(12345), "12,345");
}

TEST(NumberFormatter, OtherStylesAndDigitSettings) {
    EXPECT_EQ(formatter(NumberFormatter::Style::none, "en").string(1234.6), "1235");
    // The value is scaled by 100 before rounding: 0.256 becomes 25.6, then 26.
    EXPECT_EQ(formatter(NumberFormatter::Style::percent, "en").string(0.256), "26%");
    EXPECT_EQ(formatter(NumberFormatter::Style::percent, "de").string(0.25), "25\u00A0%");
    NumberFormatter fixed = formatter(NumberFormatter::Style::decimal, "en");
    // Equal minimum and maximum give a fixed number of decimals: 3.0 is padded to "3.00".
    fixed.setMinimumFractionDigits(2);
    fixed.setMaximumFractionDigits(2);
    EXPECT_EQ(fixed.string(3.0), "3.00");
    fixed.setUsesGroupingSeparator(false);
    fixed.setMinimumIntegerDigits(2);
    EXPECT_EQ(fixed.string(1234.5), "1234.50");
    // Only the integer part is padded to two digits; 1234.5 above already has more and is left
    // alone.
    EXPECT_EQ(fixed.string(5.0), "05.00");
}

TEST(NumberFormatter, ReadsOnlyWholeNumbersInItsForm) {
    const NumberFormatter german = formatter(NumberFormatter::Style::decimal, "de");
    EXPECT_EQ(german.number("1.234,5"), 1234.5);
    EXPECT_EQ(german.number("-7"), -7.0);
    // Text left over after a number makes the whole parse fail, rather than returning the part
    // that was readable.
    EXPECT_FALSE(german.number("1,234.5x"));
    EXPECT_FALSE(german.number("abc"));
    EXPECT_FALSE(german.number(""));
    // Parsing undoes the scaling of the percent style, so 25 comes back as 0.25.
    EXPECT_EQ(formatter(NumberFormatter::Style::percent, "en").number("25%"), 0.25);
}

TEST(NumberFormatter, FollowsTheCurrentLocaleUntilOneIsSet) {
    NumberFormatter following;
    following.setNumberStyle(NumberFormatter::Style::decimal);
    Locale::setCurrentOverride(Locale("de_DE"));
    // The same formatter object gives both results, so the locale is looked up at each call and
    // not kept from construction.
    EXPECT_EQ(following.string(1234.5), "1.234,5");
    Locale::setCurrentOverride(Locale("en_US"));
    EXPECT_EQ(following.string(1234.5), "1,234.5");
    // The override is shared by the whole process; it is lifted so that later tests do not inherit
    // en_US.
    Locale::setCurrentOverride(std::nullopt);
}

}  // namespace
