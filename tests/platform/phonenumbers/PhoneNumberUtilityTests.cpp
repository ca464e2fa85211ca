/*
 * Checks phone number handling from raw text to display: parsing with a default region, formatting
 * in three styles, the reasons for refusal, region data, filtering of typed characters, formatting
 * while typing, and flag lookup. Most tests run a table of cases through one shared utility
 * object. A parsed number holds the calling code, the national number as an integer and a count of
 * leading zeros, and the formats are produced from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "phonenumbers/AsYouTypeFormatter.hpp"
#include "phonenumbers/FlagImages.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"

using namespace phonenumbers;

namespace {

const PhoneNumberUtility& utility() { return PhoneNumberUtility::shared(); }

struct CountryCase {
    // Serves both as the default region for parsing and as the region expected back from the
    // parsed number.
    const char* region;
    const char* typed;  // as a user of that country writes it
    const char* e164;
    const char* international;
    const char* national;
};

// The rows differ mainly in the prefix used for calls within a country. "07400 123456" loses its 0
// in +447400123456 and gets it back in the national form; the Russian 8 behaves the same way,
// while Spain has no such prefix.
const CountryCase countryCases[] = {
    {"US", "201-555-0123", "+12015550123", "+1 201-555-0123", "(201) 555-0123"},
    {"GB", "07400 123456", "+447400123456", "+44 7400 123456", "07400 123456"},
    {"DE", "01512 3456789", "+4915123456789", "+49 1512 3456789", "01512 3456789"},
    {"FR", "06 12 34 56 78", "+33612345678", "+33 6 12 34 56 78", "06 12 34 56 78"},
    // Rome's numbers keep their leading zero after the calling code.
    {"IT", "06 1234 5678", "+390612345678", "+39 06 1234 5678", "06 1234 5678"},
    {"IT", "312 345 6789", "+393123456789", "+39 312 345 6789", "312 345 6789"},
    {"JP", "090-1234-5678", "+819012345678", "+81 90-1234-5678", "090-1234-5678"},
    {"RU", "8 (912) 345-67-89", "+79123456789", "+7 912 345-67-89", "8 (912) 345-67-89"},
    {"BR", "(11) 96123-4567", "+5511961234567", "+55 11 96123-4567", "(11) 96123-4567"},
    {"NL", "06 12345678", "+31612345678", "+31 6 12345678", "06 12345678"},
    {"ES", "612 34 56 78", "+34612345678", "+34 612 34 56 78", "612 34 56 78"},
};

}  // namespace

TEST(PhoneNumberUtility, ParsesAndFormatsNumbersOfManyCountries) {
    for (const auto& c : countryCases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.typed);
        const auto number = utility().parse(c.typed, c.region);
        // Later lines dereference the number, so a failed parse ends the test here; the trace
        // above names the row.
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(number->e164(), c.e164);
        EXPECT_EQ(utility().format(*number, NumberFormat::e164), c.e164);
        EXPECT_EQ(utility().format(*number, NumberFormat::international), c.international);
        EXPECT_EQ(utility().format(*number, NumberFormat::national), c.national);
        EXPECT_EQ(utility().region(*number), c.region);
        // The international form reads back as the same number from anywhere.
        EXPECT_EQ(utility().parse(c.e164, PhoneNumberUtility::unknownRegion), number);
    }
}

TEST(PhoneNumberUtility, ItalianLeadingZeroIsPartOfTheNumber) {
    // The calling code in the text wins over the default region, which is deliberately a different
    // one.
    const auto rome = utility().parse("+39 06 1234 5678", "US");
    ASSERT_TRUE(rome.has_value());
    EXPECT_EQ(rome->countryCode, 39u);
    // Comes to 612345678. An integer cannot hold the zero in front, so that is counted separately
    // in leadingZeros.
    EXPECT_EQ(rome->nationalNumber, 61234567u * 10 + 8);
    EXPECT_EQ(rome->leadingZeros, 1);
    EXPECT_TRUE(utility().isValid(*rome));
}

TEST(PhoneNumberUtility, RefusesWhatIsNoNumber) {
    // Far longer than any number, and made of digits only, so its length is the one reason to
    // refuse it.
    const std::string tenThousandDigits(10'000, '5');
    const struct {
        std::string text;
        const char* region;
        ParseError error;
    } cases[] = {
        {"", "US", ParseError::empty},
        {tenThousandDigits, "US", ParseError::tooLong},
        {"hello", "US", ParseError::notANumber},
        {"2015550123", "ZZ", ParseError::invalidCountryCode},  // no plus and no region
        {"2015550123", "Q1", ParseError::invalidCountryCode},  // not a region code
        {"+999 1234567", "US", ParseError::invalidCountryCode},
        {"+1 201", "US", ParseError::invalid},           // too short for any plan
        {"+1 000 000 0000", "US", ParseError::invalid},  // well formed, valid for no region
    };
    for (const auto& c : cases) {
        // Cuts the text to 20 characters, so a failure does not print all ten thousand digits.
        SCOPED_TRACE(c.text.substr(0, 20));
        const auto number = utility().parse(c.text, c.region);
        // The error may be read only when there is no value, so the test stops here if the parse
        // succeeded.
        ASSERT_FALSE(number.has_value());
        EXPECT_EQ(number.error(), c.error);
    }
}

TEST(PhoneNumberUtility, KnowsCallingCodesRegionsAndExamples) {
    EXPECT_EQ(utility().callingCode("IT"), 39u);
    EXPECT_EQ(utility().callingCode("JP"), 81u);
    EXPECT_EQ(utility().callingCode("ZZ"), std::nullopt);
    // Region codes are matched in capitals only here, unlike the flag lookup further down, which
    // also takes "jp".
    EXPECT_EQ(utility().callingCode("it"), std::nullopt);
    const auto regions = utility().allRegions();
    EXPECT_GT(regions.size(), 200u);
    // The order is part of what is checked; the search for "VA" after it is linear and would work
    // without it.
    EXPECT_TRUE(std::is_sorted(regions.begin(), regions.end()));
    EXPECT_NE(std::find(regions.begin(), regions.end(), "VA"), regions.end());
    for (const char* region : {"US", "IT", "JP", "DE"}) {
        const auto example = utility().exampleNumber(region);
        ASSERT_TRUE(example.has_value()) << region;
        EXPECT_TRUE(utility().isValid(*example)) << region;
    }
}

TEST(PhoneNumberUtility, DialableCharactersKeepDigitsOfAnyScriptAndOneLeadingPlus) {
    // Digits of other scripts come out as ASCII, and a plus survives only at the front: "39+06"
    // gives 3906. Two of the literals are split because a hex escape takes in every hex digit
    // after it, so "\x07" followed directly by 56 would be read as one escape.
    const struct {
        const char* text;
        const char* dialable;
    } cases[] = {
        {"+39 (06) 1234-5678", "+390612345678"},
        {"39+06", "3906"},
        {"\u0660\u0666\u0661\u0662", "0612"},  // Arabic-Indic digits
        {"\uff10\uff16\uff11", "061"},         // full-width digits
        {"06\t12\n34\x07"
         "56",
         "06123456"},                     // controls
        {"abc\xd0\x96\xe6\xbc\xa2", ""},  // letters of three scripts
        {"\xff\xfe"
         "12",
         "12"},  // broken UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhoneNumberUtility::dialableCharacters(c.text, 20), c.dialable) << c.text;
    // The second argument is the most characters to keep: ten thousand digits are cut to twenty,
    // while the rows above all stay below that.
    EXPECT_EQ(PhoneNumberUtility::dialableCharacters(std::string(10'000, '7'), 20), std::string(20, '7'));
}

TEST(AsYouTypeFormatter, FormatsPartialNumbersAndFindsTheRegionOfACallingCode) {
    const struct {
        const char* region;
        const char* typed;
        const char* formatted;
        const char* detected;
    } cases[] = {
        {"US", "201555", "201-555", "US"},
        {"US", "2015550123", "(201) 555-0123", "US"},
        {"IT", "0612345678", "06 1234 5678", "IT"},
        {"US", "+390612345678", "+39 06 1234 5678", "IT"},
        {"US", "+81", "+81 ", "JP"},
        {"JP", "", "", "JP"},
    };
    for (const auto& c : cases) {
        // A new formatter for each row, so a region detected in one cannot carry over to the next.
        AsYouTypeFormatter formatter(c.region);
        EXPECT_EQ(formatter.format(c.typed), c.formatted) << c.typed;
        // Read after format, because the region follows from the text: "+81" alone turns US into
        // JP, while empty text leaves the region that was passed in.
        EXPECT_EQ(formatter.currentRegion(), c.detected) << c.typed;
    }
}

TEST(FlagImages, FindsSquareFlagsOfRegionsOnly) {
    EXPECT_TRUE(FlagImages::flagPath("IT").has_value());
    EXPECT_TRUE(FlagImages::flagPath("jp").has_value());
    // Besides empty, short and unassigned codes, the list has two with path characters. A code
    // becomes part of a file lookup, so these must give no path, even though "../it" ends in a
    // real region.
    for (const char* code : {"", "X", "ZZ", "../it", "I/"}) EXPECT_FALSE(FlagImages::flagPath(code)) << code;
}
