/*
 * Checks JSONSerialization in both directions: bytes to a JSONValue with errors in the Cocoa
 * domain, and a JSONValue to bytes under writing options.
 */
#include "foundation/JSONSerialization.hpp"

#include <gtest/gtest.h>

using namespace foundation;

namespace {

TEST(JSONSerializationTest, ReadsObjectsAndRefusesFragmentsUnlessAllowed) {
    const auto object = JSONSerialization::jsonObject(dataFromString(R"({"a": [1, 2]})"));
    ASSERT_TRUE(object);
    EXPECT_EQ((*object)["a"][1].int64Value(), 2);

    // A bare number is valid JSON but not an array or object, so it is refused by default and
    // accepted only with fragmentsAllowed.
    const auto fragment = JSONSerialization::jsonObject(dataFromString("42"));
    ASSERT_FALSE(fragment);
    EXPECT_EQ(fragment.error().code, 3840);
    EXPECT_TRUE(JSONSerialization::jsonObject(dataFromString("42"), {.fragmentsAllowed = true}));

    const auto broken = JSONSerialization::jsonObject(dataFromString("{\"a\":"));
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().domain, kCocoaErrorDomain);
    EXPECT_EQ(broken.error().code, 3840);
    EXPECT_FALSE(broken.error().userInfo.at("NSDebugDescription").empty());
}

TEST(JSONSerializationTest, WritesWithOptionsAndRefusesInvalidObjects) {
    // Without sortedKeys the members keep the order given here, b before a; with it, a comes
    // first.
    const JSONValue object(JSONObject{{"b", "x/y"}, {"a", JSONValue::Array{true}}});
    EXPECT_EQ(stringFromData(*JSONSerialization::data(object)), R"({"b":"x\/y","a":[true]})");
    EXPECT_EQ(stringFromData(*JSONSerialization::data(
                  object, {.prettyPrinted = true, .sortedKeys = true, .withoutEscapingSlashes = true})),
              "{\n  \"a\" : [\n    true\n  ],\n  \"b\" : \"x/y\"\n}");
    EXPECT_FALSE(JSONSerialization::data(JSONValue("text")));
    // The division gives infinity, which JSON cannot express, so the array holding it is invalid
    // too.
    EXPECT_FALSE(JSONSerialization::isValidJSONObject(JSONValue(JSONValue::Array{JSONValue(1.0 / 0.0)})));
    EXPECT_TRUE(JSONSerialization::isValidJSONObject(object));
}

}  // namespace
