// How writes change a stored document: replace, merge, merge fields, update and the field
// transforms, as the server and the client's cache both apply them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "cloud/backend/Write.hpp"

using cloud::DocumentData;
using cloud::FieldValue;
using cloud::Timestamp;
using cloud::Value;
using cloud::backend::applyWrite;
using cloud::backend::ServerTimestampResolution;
using cloud::backend::Write;

namespace {

// A fixed commit time with a nonzero nanosecond part, so a test can expect the exact timestamp
// that a server-timestamp transform leaves behind.
const Timestamp kServerTime(1767225600, 500);

// Applies the write as the server does, with timestamps resolved to kServerTime. An error means
// the write was refused, while an empty optional inside a success means no document is left, which
// is why the tests check both `result` and `*result`.
std::expected<std::optional<DocumentData>, foundation::Error> applyTo(const Write& write,
                                                                      std::optional<DocumentData> current) {
    return applyWrite(write, current, kServerTime, ServerTimestampResolution::serverTime);
}

Write set(DocumentData data, bool merge = false) {
    return Write{Write::Kind::set, "users/u", std::move(data), merge, std::nullopt};
}
Write update(DocumentData data) {
    return Write{Write::Kind::update, "users/u", std::move(data), false, std::nullopt};
}

// Each field serves a kind of change: a plain value to keep or delete, a number, a nested map
// whose second key must survive a change to the first, and an array with a duplicate. Tests pass
// it as the current document and it stays unchanged between them.
const DocumentData kStored = {
    {"name", "Ada"},
    {"secondsListened", 100},
    {"onboarding", Value::Map{{"goal", "sleep"}, {"habit", "none"}}},
    {"listenedIds", Value::Array{"a", "b", "a"}},
};

}  // namespace

// The same stored document goes through a plain set and a merge. The plain set leaves just `lang`.
// The merge goes down into `onboarding`, so goal changes from "sleep" to "focus" while habit stays
// "none".
TEST(DocumentWrites, SetReplacesMergeKeepsOtherFieldsAndMergesNestedMaps) {
    auto replaced = applyTo(set({{"lang", "en"}}), kStored);
    ASSERT_TRUE(replaced && *replaced);
    EXPECT_EQ(**replaced, (DocumentData{{"lang", "en"}}));

    auto merged =
        applyTo(set({{"lang", "en"}, {"onboarding", Value::Map{{"goal", "focus"}}}}, true), kStored);
    ASSERT_TRUE(merged && *merged);
    EXPECT_EQ((*merged)->at("name"), Value("Ada"));
    EXPECT_EQ((*merged)->at("lang"), Value("en"));
    EXPECT_EQ((*merged)->at("onboarding"), Value(Value::Map{{"goal", "focus"}, {"habit", "none"}}));

    // A merge into no document makes one.
    auto created = applyTo(set({{"lang", "de"}}, true), std::nullopt);
    ASSERT_TRUE(created && *created);
    EXPECT_EQ(**created, (DocumentData{{"lang", "de"}}));
}

// The data carries three new values, but the list names only `onboarding.goal`. So "Bea" and habit
// "x" are ignored, and the stored "Ada" and "none" remain beside the new goal "stress".
TEST(DocumentWrites, MergeFieldsWriteOnlyTheNamedPaths) {
    Write write{Write::Kind::set,
                "users/u",
                {{"name", "Bea"}, {"onboarding", Value::Map{{"goal", "stress"}, {"habit", "x"}}}},
                true,
                std::vector<std::string>{"onboarding.goal"}};
    auto result = applyTo(write, kStored);
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->at("name"), Value("Ada"));
    EXPECT_EQ((*result)->at("onboarding"), Value(Value::Map{{"goal", "stress"}, {"habit", "none"}}));

    // A listed path for which the data holds no value refuses the whole write instead of being
    // skipped.
    write.mergeFields = std::vector<std::string>{"missing"};
    auto refused = applyTo(write, kStored);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, static_cast<long>(cloud::FirestoreErrorCode::invalidArgument));
}

// In an update a dotted key is a path into nested maps, so `onboarding.goal` leaves habit alone
// and `stats.days` creates the missing `stats` map on the way. A delete marker removes its field.
TEST(DocumentWrites, UpdateSetsDottedPathsAndNeedsADocument) {
    auto result = applyTo(
        update({{"onboarding.goal", "focus"}, {"stats.days", 3}, {"name", FieldValue::deleteField()}}),
        kStored);
    ASSERT_TRUE(result && *result);
    EXPECT_FALSE((*result)->contains("name"));
    EXPECT_EQ((*result)->at("onboarding"), Value(Value::Map{{"goal", "focus"}, {"habit", "none"}}));
    EXPECT_EQ((*result)->at("stats"), Value(Value::Map{{"days", 3}}));

    // Unlike a merge, which creates the document, an update of a missing one fails with notFound.
    auto missing = applyTo(update({{"a", 1}}), std::nullopt);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, static_cast<long>(cloud::FirestoreErrorCode::notFound));
}

// Runs each transform against one stored value of field `f` and compares the outcome. An empty
// `stored` means that the field is missing, which is a different case from holding a value of the
// wrong type.
TEST(DocumentWrites, FieldTransformsCombineWithTheStoredValue) {
    struct Case {
        const char* name;
        Value transform;
        std::optional<Value> stored;
        Value expected;
    };
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // Incrementing counts from zero when the stored value is missing or not a number: "x" plus 2
    // gives 2. Adding 1 to the largest 64-bit integer stays at that integer rather than wrapping
    // round. Union compares by numeric value, so 1.0 adds nothing to an array holding 1, and the
    // repeated "c" is added once.
    const Case cases[] = {
        {"increment adds to an integer", FieldValue::increment(std::int64_t{5}), Value(100), Value(105)},
        {"increment of a missing field is the operand", FieldValue::increment(std::int64_t{5}), std::nullopt,
         Value(5)},
        {"increment of a text replaces it", FieldValue::increment(std::int64_t{2}), Value("x"), Value(2)},
        {"a double increment makes a double", FieldValue::increment(0.5), Value(1), Value(1.5)},
        {"integer overflow saturates", FieldValue::increment(std::int64_t{1}),
         Value(static_cast<long long>(max)), Value(static_cast<long long>(max))},
        {"union adds only new elements", FieldValue::arrayUnion({"b", "c", "c"}),
         Value(Value::Array{"a", "b"}), Value(Value::Array{"a", "b", "c"})},
        {"union treats 1 and 1.0 alike", FieldValue::arrayUnion({1.0}), Value(Value::Array{1}),
         Value(Value::Array{1})},
        {"union of a missing field", FieldValue::arrayUnion({"a"}), std::nullopt, Value(Value::Array{"a"})},
        {"remove takes every occurrence", FieldValue::arrayRemove({"a"}), Value(Value::Array{"a", "b", "a"}),
         Value(Value::Array{"b"})},
        {"remove from a non-array leaves an empty array", FieldValue::arrayRemove({"a"}), Value(7),
         Value(Value::Array{})},
        {"server timestamp is the commit time", FieldValue::serverTimestamp(), std::nullopt,
         Value(kServerTime)},
    };
    for (const auto& c : cases) {
        DocumentData current;
        // With nothing stored the current document is empty but still exists, so the case tests a
        // missing field and not a missing document.
        if (c.stored) current["f"] = *c.stored;
        auto result = applyTo(set({{"f", c.transform}}, true), current);
        ASSERT_TRUE(result && *result) << c.name;
        EXPECT_EQ((*result)->at("f"), c.expected) << c.name;
    }
}

// With null resolution the commit time passed in is not used: a client cannot know the server's
// time before the commit, so the field exists but reads as null.
TEST(DocumentWrites, LocalViewShowsPendingServerTimestampsAsNull) {
    auto result = applyWrite(set({{"at", FieldValue::serverTimestamp()}}, true), std::nullopt, kServerTime,
                             ServerTimestampResolution::null);
    ASSERT_TRUE(result && *result);
    EXPECT_TRUE((*result)->at("at").isNull());
}

TEST(DocumentWrites, MisplacedTransformsAreRefused) {
    const Write cases[] = {
        set({{"f", FieldValue::deleteField()}}),                                 // delete in a plain set
        set({{"f", Value::Array{Value(FieldValue::serverTimestamp())}}}, true),  // transform inside an array
        Write{Write::Kind::update, "users/u", {{"a..b", 1}}, false, std::nullopt},  // empty field name
    };
    // Each write must fail as a whole with invalidArgument, even though the stored document exists
    // and would otherwise accept it.
    for (const auto& write : cases) {
        auto result = applyTo(write, kStored);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code, static_cast<long>(cloud::FirestoreErrorCode::invalidArgument));
    }
}

// The list runs from lowest to highest, with types ranked before values: a timestamp sorts above
// the numbers and an empty text above a timestamp. Integers and doubles share one rank and mix by
// value, as in -1.5, 1, 2.5, with NaN below them.
TEST(DocumentValues, OrderFollowsTheStoreAcrossTypes) {
    const Value ordered[] = {Value(nullptr),
                             Value(false),
                             Value(std::nan("")),
                             Value(-1.5),
                             Value(1),
                             Value(2.5),
                             Value(Timestamp(5, 0)),
                             Value(""),
                             Value("a"),
                             Value("b"),
                             Value(foundation::Data{1}),
                             Value(Value::Reference{"users/a"}),
                             Value(Value::Array{1}),
                             Value(Value::Map{{"a", 1}})};
    // Neighbours are compared in both directions, so a comparison that is not antisymmetric fails
    // as well as a wrong order.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_TRUE(Value::compare(ordered[i], ordered[i + 1]) < 0) << i;
        EXPECT_TRUE(Value::compare(ordered[i + 1], ordered[i]) > 0) << i;
    }
    // Two notions of sameness exist side by side: ordering and equivalence look at the numeric
    // value, while == also tells an integer from a double.
    EXPECT_TRUE(Value::equivalent(Value(1), Value(1.0)));
    EXPECT_NE(Value(1), Value(1.0));
    // Integers beyond a double's precision still compare exactly.
    EXPECT_TRUE(Value::compare(Value(static_cast<long long>((1LL << 53) + 1)),
                               Value(static_cast<long long>((1LL << 53) + 2))) < 0);
}

// Encodes and decodes one document holding values that are easy to lose: the smallest 64-bit
// integer, an infinity, a time one nanosecond before the epoch, quotes and an emoji in text, bytes
// that are not valid UTF-8, and an empty array inside an array.
TEST(DocumentValues, EveryTypeSurvivesStorage) {
    const DocumentData document = {
        {"null", nullptr},
        {"bool", true},
        {"int", static_cast<long long>(std::numeric_limits<std::int64_t>::min())},
        {"double", 0.1},
        {"nan", std::nan("")},
        {"inf", -HUGE_VAL},
        {"time", Timestamp(-1, 999'999'999)},
        {"text", "Grüße \"quoted\" 😊"},
        {"bytes", foundation::Data{0, 255, 10}},
        {"ref", Value::Reference{"moods/a_1"}},
        {"array", Value::Array{1, "two", Value::Array{}}},
        {"map", Value::Map{{"nested", Value::Map{{"deep", 1.0}}}}},
    };
    auto decoded = cloud::backend::decodeDocument(cloud::backend::encodeDocument(document));
    ASSERT_TRUE(decoded);
    // NaN is checked by itself and then taken out of both copies, because NaN does not equal
    // itself in floating-point comparison and would spoil the check of the rest.
    EXPECT_TRUE(std::isnan(*decoded->at("nan").doubleValue()));
    auto withoutNaN = *decoded;
    auto expected = document;
    withoutNaN.erase("nan");
    expected.erase("nan");
    EXPECT_EQ(withoutNaN, expected);
    // A whole double such as 1.0 must not come back as the integer 1, so the types are checked as
    // well as the values.
    EXPECT_EQ(decoded->at("double").type(), Value::Type::doubleValue);
    EXPECT_EQ(decoded->at("map").mapValue()->at("nested").mapValue()->at("deep").type(),
              Value::Type::doubleValue);

    // The first text fails as JSON. The second is well-formed JSON, so there the decoder has to
    // refuse the value itself.
    EXPECT_FALSE(cloud::backend::decodeDocument("not json"));
    EXPECT_FALSE(cloud::backend::decodeDocument(R"({"a":["i","text"]})"));
}

// Nanoseconds count forward from the whole second at or below the time. So -0.25 s becomes second
// -1 plus 750,000,000 ns, not second 0 with a negative part.
TEST(DocumentValues, TimestampsKeepNanosecondsInTheirSecond) {
    const Timestamp before(foundation::Date{-0.25});
    EXPECT_EQ(before.seconds(), -1);
    EXPECT_EQ(before.nanoseconds(), 750'000'000);
    EXPECT_DOUBLE_EQ(before.dateValue().timeIntervalSince1970, -0.25);
    // The constructor carries out-of-range nanoseconds into the seconds: 1 s plus 1,500,000,000 ns
    // becomes 2 s plus 500,000,000 ns, and 1 s minus 1 ns becomes 0 s plus 999,999,999 ns.
    EXPECT_EQ(Timestamp(1, 1'500'000'000), Timestamp(2, 500'000'000));
    EXPECT_EQ(Timestamp(1, -1), Timestamp(0, 999'999'999));
}
