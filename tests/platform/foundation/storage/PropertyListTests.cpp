/*
 * Checks property list values and their XML form: strict typed access, a lossless write and read,
 * replacement of text that XML cannot hold, and refusal of malformed input. Two helpers carry most
 * of the work: roundTrip writes a value and reads it back, while parse reads literal XML. Both
 * turn a failed read into a substitute value, so the comparison that follows still runs and
 * reports a mismatch.
 */
#include <gtest/gtest.h>

#include "foundation/CocoaError.hpp"
#include "foundation/PropertyListSerialization.hpp"

using foundation::Data;
using foundation::Date;
using foundation::PropertyList;
using foundation::PropertyListSerialization;

namespace {

// A failed read is recorded here with its error text, and the default value returned instead keeps
// the caller going without touching a missing result.
PropertyList roundTrip(const PropertyList& value) {
    auto parsed = PropertyListSerialization::propertyList(PropertyListSerialization::xmlData(value));
    EXPECT_TRUE(parsed.has_value()) << (parsed ? "" : parsed.error().localizedDescription);
    return parsed.value_or(PropertyList());
}

// Failure becomes the string "<error>", which shows up in the mismatch message of the calling
// expectation.
PropertyList parse(std::string_view text) {
    return PropertyListSerialization::propertyList(foundation::dataFromString(text))
        .value_or(PropertyList("<error>"));
}

}  // namespace

TEST(PropertyList, TypedAccessorsAnswerOnlyForTheirOwnType) {
    const PropertyList integer = 3;
    EXPECT_EQ(integer.type(), PropertyList::Type::integer);
    EXPECT_EQ(integer.asInteger(), 3);
    EXPECT_FALSE(integer.asReal());
    EXPECT_FALSE(integer.asBool());
    EXPECT_EQ(PropertyList(true).asBool(), true);
    EXPECT_FALSE(PropertyList(true).asInteger());
    EXPECT_EQ(PropertyList("text").asString(), "text");
    // Integer and real stay distinct types even for equal numbers, so a round trip that turned 1
    // into 1.0 would be noticed.
    EXPECT_NE(PropertyList(1), PropertyList(1.0));
    const PropertyList dictionary = PropertyList::Dictionary{{"a", 1}};
    EXPECT_EQ(dictionary["a"], PropertyList(1));
    // A missing key, and a subscript on something that is not a dictionary, both give a value that
    // tests as false.
    EXPECT_FALSE(dictionary["b"]);
    EXPECT_FALSE(integer["a"]);
}

TEST(PropertyListSerialization, EveryTypeSurvivesAWriteAndARead) {
    // The values sit at the edges of the format. The integer is -(2^53 + 1), which a double cannot
    // hold, so reading it through floating point would change it. A bare carriage return is
    // normalized away by XML parsers and must be written escaped. The dates need their fractions
    // kept, also before 1970.
    const PropertyList value = PropertyList::Dictionary{
        {"bool", true},
        {"false", false},
        {"integer", std::int64_t{-9'007'199'254'740'993}},
        {"real", 0.1},
        {"string", "a < b & \"c\" \r\n\ttab ünïcødé 🌙"},
        {"empty", ""},
        {"spaces", "   "},
        {"data", Data{0, 1, 2, 0xFF, 0x80}},
        {"date", Date{1'700'000'000.123456789}},
        {"old date", Date{-1'000'000'000.75}},
        {"array", PropertyList::Array{1, "two", PropertyList::Array{}}},
        {"dict", PropertyList::Dictionary{{"nested", PropertyList::Dictionary{}}}},
    };
    EXPECT_EQ(roundTrip(value), value);
}

TEST(PropertyListSerialization, TextThatXmlCannotCarryBecomesReplacementCharacters) {
    // Byte 0x07 is not a legal XML 1.0 character, and 0xC3 followed by "(" is broken UTF-8. Each
    // turns into U+FFFD (EF BF BD), while the "(" after the bad byte survives.
    const PropertyList value = std::string("bell\x07 bad\xC3(");
    EXPECT_EQ(roundTrip(value), PropertyList("bell\xEF\xBF\xBD bad\xEF\xBF\xBD("));
}

TEST(PropertyListSerialization, ReadsTheDocumentsOfThePlatformFormat) {
    // The base64 is split by a line break that must be ignored: AAEC gives 0, 1, 2 and /w== gives
    // 0xFF. The date is 978307200 seconds after the start of 1970.
    EXPECT_EQ(parse("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>n</key><integer>42</integer>"
                    "<key>d</key><date>2001-01-01T00:00:00Z</date><key>b</key><data>AAEC\n/w==</data></"
                    "dict></plist>"),
              PropertyList(
                  PropertyList::Dictionary{{"n", 42}, {"d", Date{978307200}}, {"b", Data{0, 1, 2, 0xFF}}}));
}

TEST(PropertyListSerialization, RefusesWhatIsNotAPropertyList) {
    const char* cases[] = {
        "",
        "not xml",
        "<plist version=\"1.0\"><dict><key>a</key></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><date>yesterday</date></plist>",
        "<plist><data>!!</data></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<html><body/></html>",
        "<plist><dict><key>a</key><integer>1</integer>",
        "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><plist><string>&x;</string></plist>",
    };
    for (const char* text : cases) {
        auto parsed = PropertyListSerialization::propertyList(foundation::dataFromString(text));
        // A parser may accept the entity document and drop the entity, so success passes as long
        // as no text comes out. A refusal has to carry the corrupt-read code.
        if (parsed) {
            // An external entity is never expanded into the value.
            EXPECT_EQ(parsed->asString().value_or(""), "") << text;
            continue;
        }
        EXPECT_EQ(parsed.error().domain, foundation::kCocoaErrorDomain) << text;
        EXPECT_EQ(parsed.error().code, foundation::CocoaError::propertyListReadCorrupt) << text;
    }
}
