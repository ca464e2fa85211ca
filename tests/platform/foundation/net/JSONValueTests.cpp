/*
 * Checks the JSONValue tree by parsing text, reading values through subscripts and typed
 * accessors, and writing them back. The tests pin down where a number is an integer or a double,
 * how duplicate keys and key order are treated, which texts are refused, and that writing and
 * parsing again gives an equal value of the same type.
 */
#include "foundation/JSONValue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using foundation::JSONObject;
using foundation::JSONValue;
using foundation::JSONWritingOptions;

namespace {

TEST(JSONValueTest, ParsesEveryKindAndKeepsIntegersApartFromDoubles) {
    const auto value = JSONValue::parse(R"( {"i": 1, "d": 1.0, "neg": -7, "big": 18446744073709551615,
        "s": "a\u00e9\n", "b": true, "n": null, "a": [1, "x"], "o": {"k": {}}} )");
    ASSERT_TRUE(value) << value.error().message;
    EXPECT_EQ((*value)["i"].type(), JSONValue::Type::integer);
    EXPECT_EQ((*value)["d"].type(), JSONValue::Type::floatingPoint);
    EXPECT_EQ((*value)["neg"].int64Value(), -7);
    EXPECT_EQ((*value)["big"].uint64Value(), 18446744073709551615ull);
    // 18446744073709551615 fits only the unsigned type, so the signed accessor gives nothing
    // instead of a wrapped number.
    EXPECT_FALSE((*value)["big"].int64Value());
    EXPECT_EQ(*(*value)["s"].stringValue(), "a\xC3\xA9\n");
    EXPECT_EQ((*value)["b"].boolValue(), true);
    EXPECT_TRUE((*value)["n"].isNull());
    EXPECT_EQ(*(*value)["a"][1].stringValue(), "x");
    EXPECT_TRUE((*value)["o"]["k"].isObject());
    // A subscript that finds nothing gives a null value that can be subscripted again, so a chain
    // of lookups needs no check in between.
    EXPECT_TRUE((*value)["missing"]["deeper"][3].isNull());
}

TEST(JSONValueTest, IntegersBeyondSixtyFourBitsBecomeDoubles) {
    // The second number is one below the smallest 64-bit integer, so it too becomes a double,
    // losing exactness but not failing.
    const auto value = JSONValue::parse("[100000000000000000000, -9223372036854775809]");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)[0].type(), JSONValue::Type::floatingPoint);
    EXPECT_EQ((*value)[0].doubleValue(), 1e20);
    EXPECT_EQ((*value)[1].type(), JSONValue::Type::floatingPoint);
}

TEST(JSONValueTest, KeepsKeyOrderAndLetsTheLastDuplicateWin) {
    const auto value = JSONValue::parse(R"({"z": 1, "a": 2, "z": 3})");
    ASSERT_TRUE(value);
    // The repeated z keeps its first position but takes the last value, 3.
    EXPECT_EQ(value->objectValue()->keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ((*value)["z"].int64Value(), 3);
    EXPECT_EQ(value->serialized(), R"({"z":3,"a":2})");
}

TEST(JSONValueTest, RefusesMalformedText) {
    // One level deeper than allowed. The brackets are balanced further down, so depth is the only
    // ground for refusing this text.
    const std::string deep(JSONValue::kMaximumDepth + 1, '[');
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[1,]", "{\"a\" 1}", "tru", "01", "\"\xFF\"", "[1] x", "1e999",
                                  "// comment\n1", "{'a': 1}", deep + std::string(deep.size(), ']')}) {
        SCOPED_TRACE(text);
        const auto value = JSONValue::parse(text);
        ASSERT_FALSE(value);
        EXPECT_FALSE(value.error().message.empty());
    }
    // Exactly the maximum depth is still accepted, which fixes the limit from both sides.
    const std::string allowed(JSONValue::kMaximumDepth, '[');
    EXPECT_TRUE(JSONValue::parse(allowed + std::string(allowed.size(), ']')));
}

TEST(JSONValueTest, WritesCompactSortedPrettyAndEscaped) {
    JSONValue value(
        JSONObject{{"url", "https://h/a"}, {"b", JSONValue::Array{1, 2.5, nullptr}}, {"a", "q\"\\\t\x01"}});
    EXPECT_EQ(value.serialized(), R"({"url":"https:\/\/h\/a","b":[1,2.5,null],"a":"q\"\\\t\u0001"})");
    EXPECT_EQ(value.serialized({.sortedKeys = true, .withoutEscapingSlashes = true}),
              R"({"a":"q\"\\\t\u0001","b":[1,2.5,null],"url":"https://h/a"})");
    EXPECT_EQ(JSONValue(JSONObject{{"a", JSONValue::Array{1}}, {"e", JSONObject{}}})
                  .serialized({.prettyPrinted = true}),
              "{\n  \"a\" : [\n    1\n  ],\n  \"e\" : {}\n}");
    // NaN has no JSON form, and one such element makes writing the whole array fail.
    EXPECT_FALSE(JSONValue(JSONValue::Array{JSONValue(std::nan(""))}).serialized());
}

TEST(JSONValueTest, RoundTripsNumbersExactly) {
    for (const char* text :
         {"0.1", "-0.000123", "1e+300", "123456789012345678", "-9223372036854775808", "2.5"}) {
        SCOPED_TRACE(text);
        const auto value = JSONValue::parse(text);
        ASSERT_TRUE(value);
        const auto again = JSONValue::parse(*value->serialized());
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *value);
        // Checked separately because equality ignores the kind of number: JSONValue(1) equals
        // JSONValue(1.0).
        EXPECT_EQ(again->type(), value->type());
    }
}

TEST(JSONValueTest, ObjectEqualityIgnoresOrder) {
    EXPECT_EQ(*JSONValue::parse(R"({"a":1,"b":[true]})"), *JSONValue::parse(R"({"b":[true],"a":1})"));
    EXPECT_NE(*JSONValue::parse(R"({"a":1})"), *JSONValue::parse(R"({"a":2})"));
    EXPECT_NE(*JSONValue::parse(R"({"a":1})"), *JSONValue::parse(R"({"a":1,"b":1})"));
    EXPECT_EQ(JSONValue(1), JSONValue(1.0));
}

}  // namespace
