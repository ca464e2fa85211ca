/*
 * Checks printf-style formatting with typed arguments, and the plural-aware formats built on it.
 * formatString turns a pattern and its arguments into text, optionally with a locale for the
 * decimal separator. pluralCategory maps a language and a count to a category name, and
 * localizedStringWithFormat uses such categories to choose a form for each variable before filling
 * in the number. Most tests are tables whose results are computed while the array is built and
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/StringFormat.hpp"

using foundation::formatString;
using foundation::LocalizedFormat;

TEST(StringFormat, FormatsLikeThePlatform) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Some rows hide a rule: 1.005 is stored slightly below its decimal value and so prints as
    // 1.00, %2$@ picks an argument by position, and %c takes a code point and writes it as UTF-8.
    const Case cases[] = {
        {formatString("%d minutes", 5), "5 minutes"},
        {formatString("%ld / %lld / %i", 1, std::int64_t{9'000'000'000}, -3), "1 / 9000000000 / -3"},
        {formatString("%02d:%02d", 7, 5), "07:05"},
        {formatString("%02i:%02i:%02i", 1, 2, 3), "01:02:03"},
        {formatString("%@ has %d", "Anna", 3), "Anna has 3"},
        {formatString("%2$@ %1$@", "world", "hello"), "hello world"},
        {formatString("%.2f", 1.005), "1.00"},
        {formatString("%.1f%%", 12.345), "12.3%"},
        {formatString("%02x%02x", 10, 255), "0aff"},
        {formatString("%5s|%-5s|", "ab", "cd"), "   ab|cd   |"},
        {formatString("%c", 0x263E), "\u263E"},
        {formatString("%@", 42), "42"},
        {formatString("%s", "text"), "text"},
        {formatString("no arguments"), "no arguments"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringFormat, MismatchedArgumentsNeverCrash) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Arguments are converted to what the conversion asks for: 3.9 under %d is cut to 3, and 2
    // under %.1f becomes 2.0. A position past the last argument, such as %5$@ with one argument,
    // prints nothing. The huge width must not produce a huge string, and %n, which writes to
    // memory in C, is left as plain text.
    const Case cases[] = {
        {formatString("%d and %d", 1), "1 and "},  // a missing argument prints nothing
        {formatString("%@ %@"), " "},
        {formatString("%d", "12 apples"), "12"},  // a number text read as a number
        {formatString("%d", "apples"), "0"},
        {formatString("%d", 3.9), "3"},
        {formatString("%.1f", 2), "2.0"},
        {formatString("%5$@", "a"), ""},
        {formatString("%k %", 1), "%k %"},  // unknown conversions stay as written
        {formatString("100%"), "100%"},
        {formatString("%999999999d", 1).size() <= 4096 ? "bounded" : "unbounded", "bounded"},
        {formatString("%n%p", 1, 2), "%n%p"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringFormat, ALocaleChoosesTheDecimalSeparator) {
    EXPECT_EQ(formatString(foundation::Locale("de_DE"), "%.2f", 1.5), "1,50");
    EXPECT_EQ(formatString(foundation::Locale("en_US"), "%.2f", 1.5), "1.50");
    // The locale changes the decimal separator only; %d adds no grouping, so this is not "1.500".
    EXPECT_EQ(formatString(foundation::Locale("de_DE"), "%d", 1500), "1500");
}

TEST(StringFormat, PluralCategoriesComeFromTheLanguagesRules) {
    struct Case {
        const char* language;
        double count;
        const char* category;
    };
    // Russian 22 is "few" because it ends in 2 without ending in 12, while a fraction such as 1.5
    // is "other". French and Brazilian Portuguese count 0 as "one", Japanese has a single
    // category, and an unusable language tag falls back to "other" even for 1.
    const Case cases[] = {
        {"en", 1, "one"},
        {"en", 0, "other"},
        {"en", 2, "other"},
        {"ru", 1, "one"},
        {"ru", 2, "few"},
        {"ru", 5, "many"},
        {"ru", 22, "few"},
        {"ru", 1.5, "other"},
        {"ja", 1, "other"},
        {"fr", 0, "one"},
        {"pt-BR", 0, "one"},
        {"de", 1, "one"},
        {"xx-invalid-!!", 1, "other"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::pluralCategory(c.language, c.count), c.category)
            << c.language << " " << c.count;
}

TEST(StringFormat, PluralFormatsPickAFormPerArgument) {
    // English rules put 0 in "other", yet an explicit "zero" form wins when the count is 0. That
    // form needs no conversion of its own.
    const LocalizedFormat minutes{
        "%#@value@",
        {{"value", {{{"zero", "no minutes"}, {"one", "%d minute"}, {"other", "%d minutes"}}}}},
        "en"};
    EXPECT_EQ(foundation::localizedStringWithFormat(minutes, 0), "no minutes");
    EXPECT_EQ(foundation::localizedStringWithFormat(minutes, 1), "1 minute");
    EXPECT_EQ(foundation::localizedStringWithFormat(minutes, 12), "12 minutes");
    EXPECT_EQ(foundation::localizedStringWithFormat(minutes), "%#@value@");  // no count: left as written

    // Each variable chooses by its own argument: %@ takes "Sleep", tracks takes 1 and gets the
    // singular, and days takes 3 and gets the plural.
    const LocalizedFormat mixed{"%@: %#@tracks@ (%#@days@)",
                                {{"tracks", {{{"one", "%d track"}, {"other", "%d tracks"}}}},
                                 {"days", {{{"one", "%ld day"}, {"other", "%ld days"}}}}},
                                "en"};
    EXPECT_EQ(foundation::localizedStringWithFormat(mixed, "Sleep", 1, 3), "Sleep: 1 track (3 days)");

    // Positions bind a variable to its argument, so b reads the second one although it is printed
    // first. With only an "other" form present, the count 1 uses it instead of "one".
    const LocalizedFormat reordered{
        "%2$#@b@ then %1$#@a@", {{"a", {{{"other", "a=%d"}}}}, {"b", {{{"other", "b=%d"}}}}}, "en"};
    EXPECT_EQ(foundation::localizedStringWithFormat(reordered, 1, 2), "b=2 then a=1");

    const LocalizedFormat plain{"%.1f km", {}, "de"};
    // The separator comes from the locale passed to the call, and a format without variables goes
    // through plain formatting.
    EXPECT_EQ(foundation::localizedStringWithFormat(foundation::Locale("de_DE"), plain, 2.5), "2,5 km");
}
