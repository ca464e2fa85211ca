/*
 * Exercises typed JSON decoding and encoding with small record types that supply a static decode
 * and a member encode. An Envelope decodes a vector of Item, and an Item decodes its Cover, so an
 * error raised deep inside travels up through std::expected together with the coding path of the
 * failing value. The fixture factories bundle key and date strategies into one decoder and one
 * encoder, and the cache test feeds the output of one back into the other. Kind is coded through
 * its RawValueCoding specialisation instead. Other tests use default coders to pin down number
 * ranges, date strategies, formatting and container traversal.
 */
#include "foundation/DateFormatter.hpp"
#include "foundation/ISO8601DateFormatter.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONEncoder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

using namespace foundation;

namespace fixture {

enum class Kind { course, session, bedtimeStory };

struct Cover {
    std::int64_t id = 0;
    std::string documentId;
    std::string url;

    // Each read is checked before the next one starts, so with several bad members the error is
    // that of the first in the order id, documentId, url. The keys are spelled in camel case; a
    // member named document_id is found only when the decoder converts from snake case.
    static std::expected<Cover, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        auto id = c->decode<std::int64_t>("id");
        if (!id) return std::unexpected(id.error());
        auto documentId = c->decode<std::string>("documentId");
        if (!documentId) return std::unexpected(documentId.error());
        auto url = c->decode<std::string>("url");
        if (!url) return std::unexpected(url.error());
        return Cover{*id, *documentId, *url};
    }
    void encode(Encoder& encoder) const {
        auto c = encoder.container();
        c.encode("id", id);
        c.encode("documentId", documentId);
        c.encode("url", url);
    }
    // Memberwise equality lets the tests compare whole decoded records, and Item's own comparison
    // relies on it for its cover.
    friend bool operator==(const Cover&, const Cover&) = default;
};

// Strict on id, title and cover; lenient on the rest, as a catalogue record is.
struct Item {
    std::int64_t id = 0;
    std::string title;
    Cover cover;
    // Empty both when the key is absent and when its text is no known kind, so the two cases
    // cannot be told apart after decoding.
    std::optional<Kind> type;
    bool ordered = false;
    // The JSON key is itemLegacyId, not the member's name; decode and encode must use the same
    // spelling for a round trip to work.
    std::optional<std::int64_t> legacyId;
    std::optional<Date> releasedAt;
    std::vector<std::string> tags;

    static std::expected<Item, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        Item item;
        auto id = c->decode<std::int64_t>("id");
        if (!id) return std::unexpected(id.error());
        auto title = c->decode<std::string>("title");
        if (!title) return std::unexpected(title.error());
        auto cover = c->decode<Cover>("cover");
        if (!cover) return std::unexpected(cover.error());
        // Tags may be absent, but tags that are present must be well formed: ["a", 3] gives an
        // error at tags[1] and fails the whole item. The result is an optional inside an expected,
        // hence the error check here and the value_or below.
        auto tags = c->decodeIfPresent<std::vector<std::string>>("tags");
        if (!tags) return std::unexpected(tags.error());
        item.id = *id;
        item.title = *title;
        item.cover = *cover;
        item.tags = tags->value_or(std::vector<std::string>{});
        // A lenient read has no error to check, as a failure simply leaves the optional empty.
        // With "ordered": "yes" the value becomes false, and with "itemLegacyId": "12" it stays
        // empty because a string is not taken for a number.
        item.type = c->decodeLeniently<Kind>("type");
        item.ordered = c->decodeLeniently<bool>("ordered").value_or(false);
        item.legacyId = c->decodeLeniently<std::int64_t>("itemLegacyId");
        item.releasedAt = c->decodeLeniently<Date>("releasedAt");
        return item;
    }
    // Empty optionals leave their key out, while ordered and tags are written even at their
    // defaults. An item read without them therefore comes back with "ordered":false and "tags":[].
    void encode(Encoder& encoder) const {
        auto c = encoder.container();
        c.encode("id", id);
        c.encode("title", title);
        c.encode("cover", cover);
        c.encodeIfPresent("type", type);
        c.encode("ordered", ordered);
        c.encodeIfPresent("itemLegacyId", legacyId);
        c.encodeIfPresent("releasedAt", releasedAt);
        c.encode("tags", tags);
    }
    friend bool operator==(const Item&, const Item&) = default;
};

// One item that fails a strict read fails the whole list, since the vector's error is passed on
// unchanged. There is no equality operator here, so tests compare the data members.
struct Envelope {
    std::vector<Item> data;
    static std::expected<Envelope, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        auto data = c->decode<std::vector<Item>>("data");
        if (!data) return std::unexpected(data.error());
        return Envelope{*data};
    }
    void encode(Encoder& encoder) const { encoder.container().encode("data", data); }
};

// The catalogue's date rule: three forms, tried in order.
DateDecodingStrategy contentDates() {
    // Runs for every Date decoded with this strategy. The three formatters are function-local
    // statics, built on the first call and reused by later ones, and the language guarantees that
    // their initialisation happens once even with several threads.
    return DateDecodingStrategy::custom([](const Decoder& decoder) -> std::expected<Date, DecodingError> {
        static const ISO8601DateFormatter withFraction(
            {ISO8601DateFormatter::Options::withInternetDateTime,
             ISO8601DateFormatter::Options::withFractionalSeconds});
        static const ISO8601DateFormatter plain(ISO8601DateFormatter::Options::withInternetDateTime);
        // The setters need a formatter that can be changed, so a lambda called on the spot
        // configures one and returns it to initialise the const static. The fixed locale and GMT
        // keep the result independent of the machine's settings: "2024-05-01" is midnight GMT,
        // 1714521600.
        static const DateFormatter day = [] {
            DateFormatter formatter;
            formatter.setLocale(Locale("en_US_POSIX"));
            formatter.setTimeZone(TimeZone::gmt());
            formatter.setDateFormat("yyyy-MM-dd");
            return formatter;
        }();
        // A value that is not a string fails here with the container's own error, before any date
        // form is tried.
        auto text = decoder.singleValueContainer().decode<std::string>();
        if (!text) return std::unexpected(text.error());
        if (auto date = withFraction.date(*text)) return *date;
        if (auto date = plain.date(*text)) return *date;
        if (auto date = day.date(*text)) return *date;
        // The error is made by the decoder so that it carries the coding path; a bad second
        // element of an array is reported at [1].
        return std::unexpected(decoder.dataCorrupted("Invalid date format: " + *text));
    });
}

JSONDecoder contentDecoder() {
    JSONDecoder decoder;
    // Keys without an underscore pass through the conversion unchanged, which is why this decoder
    // reads documentId as well as document_id.
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    decoder.dateDecodingStrategy = contentDates();
    return decoder;
}

JSONEncoder contentEncoder() {
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    // Sorting makes the text independent of the order of the encode calls, so it can be compared
    // with a literal.
    encoder.outputFormatting.sortedKeys = true;
    // Dates are written in GMT with a fraction, whatever form they were read from. "2024-05-01"
    // goes out as "2024-05-01T00:00:00.000Z", which contentDates accepts again.
    encoder.dateEncodingStrategy =
        DateEncodingStrategy::custom([](Date date, Encoder& e) -> std::expected<void, EncodingError> {
            e.singleValueContainer().encode(
                ISO8601DateFormatter::string(date, TimeZone::gmt(),
                                             {ISO8601DateFormatter::Options::withInternetDateTime,
                                              ISO8601DateFormatter::Options::withFractionalSeconds}));
            return {};
        });
    return encoder;
}

}  // namespace fixture

// Ties each Kind to its JSON text. The match is exact and case-sensitive, so "Course" yields
// nothing. Both functions must list the same spellings, or a value that was written could not be
// read back.
template <>
struct foundation::RawValueCoding<fixture::Kind> {
    using RawValue = std::string;
    static std::optional<fixture::Kind> fromRawValue(const std::string& raw) {
        if (raw == "course") return fixture::Kind::course;
        if (raw == "session") return fixture::Kind::session;
        if (raw == "bedtimeStory") return fixture::Kind::bedtimeStory;
        return std::nullopt;
    }
    static std::string rawValue(fixture::Kind kind) {
        switch (kind) {
            case fixture::Kind::course:
                return "course";
            case fixture::Kind::session:
                return "session";
            case fixture::Kind::bedtimeStory:
                return "bedtimeStory";
        }
        // Reached only for a value outside the enumerators, as each of them returns from the
        // switch.
        return {};
    }
};

namespace {

// Spells document_id in snake case on purpose: texts built from it decode only with key
// conversion, which the tests use to tell the two kinds of decoder apart.
constexpr const char* kCover = R"("cover": {"id": 5, "document_id": "c5", "url": "https://cdn/x.png"})";

// Builds an item with the strict members already filled in. The extra text is one or more
// comma-separated members without a leading comma; when it is empty no separator is added, as a
// trailing comma would make the JSON malformed.
std::string item(const std::string& extra) {
    return std::string(R"({"id": 1, "title": "Calm", )") + kCover + (extra.empty() ? "" : ", " + extra) + "}";
}

TEST(JSONCodingTest, DecodesSnakeAndCamelKeysAlike) {
    const auto decoder = fixture::contentDecoder();
    const auto snake = decoder.decode<fixture::Item>(item(R"("item_legacy_id": 12, "type": "bedtimeStory")"));
    const auto camel = decoder.decode<fixture::Item>(
        R"({"id": 1, "title": "Calm", "cover": {"id": 5, "documentId": "c5", "url": "https://cdn/x.png"},
            "itemLegacyId": 12, "type": "bedtimeStory"})");
    ASSERT_TRUE(snake) << snake.error().description();
    ASSERT_TRUE(camel) << camel.error().description();
    EXPECT_EQ(*snake, *camel);
    EXPECT_EQ(snake->cover.documentId, "c5");
    EXPECT_EQ(snake->legacyId, 12);
    EXPECT_EQ(snake->type, fixture::Kind::bedtimeStory);
    // Without conversion the snake-case key is not found.
    const auto plain = JSONDecoder().decode<fixture::Item>(item(""));
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.error().kind, DecodingError::Kind::keyNotFound);
}

TEST(JSONCodingTest, LenientFieldsFallBackAndStrictOnesFail) {
    const auto decoder = fixture::contentDecoder();
    // All four members are present but unusable: a string for a bool, a string for an integer, a
    // kind in the wrong case, and a date that fits none of the three forms. The item must still
    // decode.
    const auto lenient = decoder.decode<fixture::Item>(item(
        R"("ordered": "yes", "itemLegacyId": "12", "type": "Course", "releasedAt": "2024-05-01 10:00")"));
    ASSERT_TRUE(lenient) << lenient.error().description();
    EXPECT_FALSE(lenient->ordered);
    EXPECT_FALSE(lenient->legacyId);
    EXPECT_FALSE(lenient->type);
    EXPECT_FALSE(lenient->releasedAt);

    struct Case {
        std::string json;
        DecodingError::Kind kind;
        std::string path;
    };
    // A missing key is reported at the object that lacks it, as in "data[1]", while a null or
    // mistyped value is reported at its own place, as in "data[1].cover". The rows with a bad id
    // also lack a cover, yet the id is reported because it is read first.
    const Case cases[] = {
        {R"({"data": [)" + item("") + R"(, {"id": 2, "title": "x"}]})", DecodingError::Kind::keyNotFound,
         "data[1]"},
        {R"({"data": [)" + item("") + R"(, {"id": 2, "title": "x", "cover": null}]})",
         DecodingError::Kind::valueNotFound, "data[1].cover"},
        {R"({"data": [{"id": 2, "title": "x", "cover": {"id": 1, "documentId": "d"}}]})",
         DecodingError::Kind::keyNotFound, "data[0].cover"},
        {R"({"data": [{"id": "2", "title": "x"}]})", DecodingError::Kind::typeMismatch, "data[0].id"},
        {R"({"data": [{"id": 2.5, "title": "x"}]})", DecodingError::Kind::typeMismatch, "data[0].id"},
        {R"({"data": [{"id": 1e20, "title": "x"}]})", DecodingError::Kind::typeMismatch, "data[0].id"},
        {R"({"data": [{"id": 18446744073709551615, "title": "x"}]})", DecodingError::Kind::typeMismatch,
         "data[0].id"},
        {R"({"data": {}})", DecodingError::Kind::typeMismatch, "data"},
        {R"({"data": [)" + item(R"("tags": ["a", 3])") + "]}", DecodingError::Kind::typeMismatch,
         "data[0].tags[1]"},
        {R"({"meta": {}})", DecodingError::Kind::keyNotFound, ""},
        {R"({"data": [)", DecodingError::Kind::dataCorrupted, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto result = decoder.decode<fixture::Envelope>(c.json);
        // The assertion must come before error() is used, since reading the error of an expected
        // that holds a value is undefined.
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, c.kind) << result.error().description();
        EXPECT_EQ(describeCodingPath(result.error().codingPath), c.path);
        EXPECT_FALSE(result.error().description().empty());
    }
    // Both title and cover are missing, and title is named because it is read first. The missing
    // key is held in the error's key, not in its path.
    const auto missing = decoder.decode<fixture::Envelope>(R"({"data": [{"id": 2}]})");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().key, CodingKey::key("title"));
    EXPECT_EQ(missing.error().description(),
              "keyNotFound at data[0]: No value associated with key \"title\".");
}

// Values just inside and just outside a type's range: 127 fits std::int8_t and 128 does not. A
// fraction of zero is accepted for an integer, so "3.0" reads as 3, whereas 1 is never taken for a
// bool.
TEST(JSONCodingTest, IntegersAreRangeChecked) {
    const JSONDecoder decoder;
    EXPECT_EQ(decoder.decode<std::int8_t>("127"), 127);
    EXPECT_FALSE(decoder.decode<std::int8_t>("128"));
    EXPECT_FALSE(decoder.decode<std::uint32_t>("-1"));
    EXPECT_EQ(decoder.decode<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(decoder.decode<std::int64_t>("9223372036854775808"));
    EXPECT_EQ(decoder.decode<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(decoder.decode<int>("3.0"), 3);
    EXPECT_EQ(decoder.decode<double>("3"), 3.0);
    // Representable as a double but far above the largest float, about 3.4e38, so it is refused
    // rather than turned into infinity.
    EXPECT_FALSE(decoder.decode<float>("1e300"));
    EXPECT_FALSE(decoder.decode<bool>("1"));
    EXPECT_EQ(decoder.decode<int>("null").error().kind, DecodingError::Kind::valueNotFound);
}

TEST(JSONCodingTest, ContentDateRuleTriesThreeFormsInOrder) {
    const auto decoder = fixture::contentDecoder();
    // The second and third rows are the same instant, as 12:00 at +02:00 is 10:00 GMT. That is
    // 36000 seconds after the midnight of the last row: 1714521600 + 36000 = 1714557600.
    const std::pair<const char*, double> accepted[] = {
        {"2024-05-01T10:00:00.123Z", 1714557600.123},
        {"2024-05-01T10:00:00Z", 1714557600.0},
        {"2024-05-01T12:00:00+02:00", 1714557600.0},
        {"2024-05-01", 1714521600.0},
    };
    for (const auto& [text, seconds] : accepted) {
        SCOPED_TRACE(text);
        const auto date = decoder.decode<Date>("\"" + std::string(text) + "\"");
        ASSERT_TRUE(date) << date.error().description();
        // A tolerance is needed because .123 has no exact binary form.
        EXPECT_NEAR(date->timeIntervalSince1970, seconds, 1e-6);
    }
    const auto rejected = decoder.decode<std::vector<Date>>(R"(["2024-05-01", "2024-05-01 10:00"])");
    ASSERT_FALSE(rejected);
    EXPECT_EQ(rejected.error().kind, DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(rejected.error().debugDescription, "Invalid date format: 2024-05-01 10:00");
    EXPECT_EQ(describeCodingPath(rejected.error().codingPath), "[1]");
}

TEST(JSONCodingTest, BuiltInDateStrategies) {
    JSONDecoder decoder;
    JSONEncoder encoder;
    EXPECT_EQ(decoder.decode<Date>("0")->timeIntervalSince1970, 978307200.0);  // 2001 reference date
    // The default strategy counts from the same reference date when writing: 978307260 - 978307200
    // = 60.
    EXPECT_EQ(encoder.encodeToString(Date{978307260.0}), "60");
    // The strategy is an ordinary member, so each assignment changes how the same decoder reads
    // from the next call on.
    decoder.dateDecodingStrategy = DateDecodingStrategy::secondsSince1970();
    EXPECT_EQ(decoder.decode<Date>("1.5")->timeIntervalSince1970, 1.5);
    decoder.dateDecodingStrategy = DateDecodingStrategy::millisecondsSince1970();
    EXPECT_EQ(decoder.decode<Date>("1500")->timeIntervalSince1970, 1.5);
    encoder.dateEncodingStrategy = DateEncodingStrategy::millisecondsSince1970();
    EXPECT_EQ(encoder.encodeToString(Date{1.5}), "1500");
    decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601();
    EXPECT_EQ(decoder.decode<Date>(R"("1970-01-01T00:01:00Z")")->timeIntervalSince1970, 60.0);
    EXPECT_EQ(decoder.decode<Date>(R"("yesterday")").error().kind, DecodingError::Kind::dataCorrupted);
    encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601();
    EXPECT_EQ(encoder.encodeToString(Date{60.0}), R"("1970-01-01T00:01:00Z")");

    DateFormatter day;
    day.setLocale(Locale("en_US_POSIX"));
    day.setTimeZone(TimeZone::gmt());
    day.setDateFormat("dd.MM.yyyy");
    decoder.dateDecodingStrategy = DateDecodingStrategy::formatted(day);
    EXPECT_EQ(decoder.decode<Date>(R"("02.01.1970")")->timeIntervalSince1970, 86400.0);
    // A valid calendar date, but not in the day.month.year pattern, so the formatter refuses it.
    EXPECT_FALSE(decoder.decode<Date>(R"("1970-01-02")"));
    encoder.dateEncodingStrategy = DateEncodingStrategy::formatted(day);
    EXPECT_EQ(encoder.encodeToString(Date{86400.0}), R"("02.01.1970")");
}

TEST(JSONCodingTest, CacheEncodingIsSnakeCaseSortedAndStable) {
    const auto decoder = fixture::contentDecoder();
    const auto encoder = fixture::contentEncoder();
    const auto decoded = decoder.decode<fixture::Envelope>(
        R"({"data": [)" + item(R"("itemLegacyId": 7, "releasedAt": "2024-05-01", "type": "course")") + "]}");
    ASSERT_TRUE(decoded) << decoded.error().description();
    const auto first = encoder.encodeToString(*decoded);
    ASSERT_TRUE(first);
    // Keys are sorted at each level, so document_id precedes id inside the cover just as cover
    // precedes id in the item. Slashes are escaped by default.
    EXPECT_EQ(*first,
              R"({"data":[{"cover":{"document_id":"c5","id":5,"url":"https:\/\/cdn\/x.png"},"id":1,)"
              R"("item_legacy_id":7,"ordered":false,"released_at":"2024-05-01T00:00:00.000Z","tags":[],)"
              R"("title":"Calm","type":"course"}]})");
    EXPECT_EQ(encoder.encodeToString(*decoded), first);
    // The date was first read in the day-only form and is now read with a fraction; equal data
    // shows that both give the same instant.
    const auto again = decoder.decode<fixture::Envelope>(*first);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data, decoded->data);
}

TEST(JSONCodingTest, EncodingFailuresAndFormatting) {
    JSONEncoder encoder;
    // JSON has no form for NaN, so encoding fails, and the path names the offending element.
    const auto nan = encoder.encode(std::vector<double>{1.0, std::nan("")});
    ASSERT_FALSE(nan);
    EXPECT_EQ(describeCodingPath(nan.error().codingPath), "[1]");
    encoder.outputFormatting = {.prettyPrinted = true, .sortedKeys = true, .withoutEscapingSlashes = true};
    EXPECT_EQ(encoder.encodeToString(std::map<std::string, std::string>{{"b", "/"}, {"a", "x"}}),
              "{\n  \"a\" : \"x\",\n  \"b\" : \"/\"\n}");
    // Data is written as Base64: three bytes make four characters, so no padding appears.
    EXPECT_EQ(JSONEncoder().encodeToString(Data{'h', 'i', '!'}), R"("aGkh")");
    EXPECT_EQ(JSONDecoder().decode<Data>(R"("aGkh")"), (Data{'h', 'i', '!'}));
    // The asterisk is outside the Base64 alphabet, and the text is refused rather than decoded
    // without it.
    EXPECT_FALSE(JSONDecoder().decode<Data>(R"("a*==")"));
    // An empty optional encoded on its own becomes null, unlike encodeIfPresent, which leaves the
    // key out.
    EXPECT_EQ(JSONEncoder().encodeToString(std::optional<int>()), "null");
}

TEST(JSONCodingTest, UnknownRawValueIsDataCorrupted) {
    // The value is a string, as expected, but names no kind, so the error is dataCorrupted and not
    // typeMismatch. The lenient read of an item's type turns the same text into an empty optional.
    const auto result = JSONDecoder().decode<fixture::Kind>(R"("Course")");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(JSONEncoder().encodeToString(fixture::Kind::bedtimeStory), R"("bedtimeStory")");
}

TEST(JSONCodingTest, NestedContainersAndSingleValues) {
    const auto value = JSONValue::parse(R"({"outer": {"inner_list": [1, null, 3]}})");
    ASSERT_TRUE(value);
    detail::DecodingContext context;
    context.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    // Builds the decoder directly on a parsed value, starting from an empty coding path, so that
    // the containers can be tested without a record type.
    const Decoder decoder(*value, context, {});
    auto root = decoder.container();
    ASSERT_TRUE(root);
    auto outer = root->nestedContainer("outer");
    ASSERT_TRUE(outer);
    // Keys are listed in converted form, and the nested lookup below uses that form too.
    EXPECT_EQ(outer->allKeys(), std::vector<std::string>{"innerList"});
    auto list = outer->nestedUnkeyedContainer("innerList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 3u);
    EXPECT_EQ(list->decode<int>(), 1);
    EXPECT_EQ(list->decode<int>().error().kind, DecodingError::Kind::valueNotFound);
    EXPECT_EQ(list->currentIndex(), 1u);  // a failed read does not move on
    // Reading the null as nil does consume it, so the next read gets the 3 at index 2.
    EXPECT_TRUE(list->decodeNil());
    EXPECT_EQ(list->decodeIfPresent<int>().value(), std::optional<int>(3));
    EXPECT_TRUE(list->isAtEnd());
    const auto end = list->decode<int>();
    ASSERT_FALSE(end);
    // Reading past the end reports the index that was asked for, 3, which equals the count.
    EXPECT_EQ(describeCodingPath(end.error().codingPath), "outer.innerList[3]");
    EXPECT_EQ(root->nestedContainer("missing").error().kind, DecodingError::Kind::keyNotFound);
}

}  // namespace
