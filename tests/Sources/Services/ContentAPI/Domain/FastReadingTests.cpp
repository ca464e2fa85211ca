#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "ContentTestSupport.hpp"
#include "Services/ContentAPI/Client/DataResponse.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "foundation/JSONArrayPieces.hpp"
#include "foundation/KeyDecodingStrategy.hpp"

namespace zova {
namespace {

// Equal values; records that are not comparable (pages) compare by what the encoder writes of
// them, which holds every field.
template <class T>
constexpr bool kComparable = std::equality_comparable<T>;
// A vector's operator== is declared for every element type; what counts is the element's.
template <class T>
constexpr bool kComparable<std::vector<T>> = kComparable<T>;

template <class T>
void expectSame(const T& actual, const T& expected, const std::string& json) {
    if constexpr (kComparable<T>) {
        EXPECT_EQ(actual, expected) << json;
    } else {
        EXPECT_EQ(zova::testing::encode(actual), zova::testing::encode(expected)) << json;
    }
}

// The fast reader must agree with the full decoder: the same value, or nothing where the
// decoder fails.
template <class T>
void expectAgreement(const std::string& json) {
    auto full = zova::testing::decodeOne<T>(json);
    auto document = foundation::JSONDocument::parse(json);
    ASSERT_TRUE(document) << json;
    auto fast = AppDomain::fastRead<T>(document->root());
    ASSERT_EQ(fast.has_value(), full.has_value()) << json << (full ? "" : "\n" + full.error().description());
    if (fast) expectSame(*fast, *full, json);
}

// The "data" array of a catalogue file, as text.
std::string dataOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    auto tree = foundation::JSONDecoder::parse(text.str());
    if (!tree) return "<not JSON>";
    return *(*tree)["data"].serialized();
}

// Both decoders agree on the list, which decodes, and what the encoder writes of it decodes to
// the same list again.
template <class T>
void expectListAgreesAndRoundTrips(const std::string& json, const std::string& name) {
    SCOPED_TRACE(name);
    expectAgreement<std::vector<T>>(json);
    auto list = zova::testing::decodeList<T>(json);
    ASSERT_TRUE(list) << list.error().description();
    EXPECT_FALSE(list->empty());
    auto again = zova::testing::decodeList<T>(zova::testing::encode(*list));
    ASSERT_TRUE(again);
    expectSame(*again, *list, name);
}

TEST(FastReading, AgreesWithTheDecoderOnEveryShippedCatalogueFile) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZOVA_SHIPPED_CATALOGUE)) {
        const std::string name = entry.path().filename().string();
        // The back end's shared lists hold ids only; they are no content list.
        if (entry.path().extension() != ".json" || name == "shared-lists.json") continue;
        const std::string json = dataOf(entry.path());
        if (name.starts_with("cards-")) {
            expectListAgreesAndRoundTrips<AppDomain::Card>(json, name);
        } else if (name.starts_with("people-")) {
            expectListAgreesAndRoundTrips<AppDomain::Person>(json, name);
        } else if (name.starts_with("pages-")) {
            expectListAgreesAndRoundTrips<AppDomain::Page>(json, name);
        } else if (name.starts_with("daily-practices-")) {
            expectListAgreesAndRoundTrips<AppDomain::DailySession>(json, name);
        } else {
            ADD_FAILURE() << "a catalogue file of no known list: " << name;
        }
        ++files;
    }
    // Four lists in each language.
    EXPECT_GE(files, 4u);
    EXPECT_EQ(files % 4, 0u);
}

// What a member may wrongly hold: every JSON type, numbers out of range or with a fraction,
// texts that are valid raw values or dates elsewhere.
const foundation::JSONValue& spoiler(std::size_t index) {
    static const foundation::JSONValue kSpoilers[] = {
        nullptr,
        false,
        0,
        -7,
        2.5,
        18446744073709551615ull,
        "",
        "x",
        "course",
        "breathing",
        "2024-05-01",
        foundation::JSONValue::Array{},
        foundation::JSONValue::Object{},
    };
    return kSpoilers[index % std::size(kSpoilers)];
}
constexpr std::size_t kSpoilerCount = 13;
// Elements of an array spoiled in turn: the first ones stand for the rest.
constexpr std::size_t kSpoiledElements = 2;

using Use = std::function<void(const foundation::JSONValue&)>;

// Calls `use` with every copy of `value` in which one member or element, at any depth, is
// removed or replaced by a spoiler.
void forEachSpoiled(const foundation::JSONValue& value, const Use& use) {
    const auto replaced = [&](auto place, const foundation::JSONValue& by) {
        foundation::JSONValue copy = value;
        place(copy) = by;
        use(copy);
    };
    const auto spoilIn = [&](auto place, const foundation::JSONValue& inner) {
        for (std::size_t index = 0; index < kSpoilerCount; ++index) replaced(place, spoiler(index));
        forEachSpoiled(inner, [&](const foundation::JSONValue& spoiled) { replaced(place, spoiled); });
    };
    if (const auto* object = value.objectValue()) {
        for (const auto& member : *object) {
            foundation::JSONValue without = value;
            without.objectValue()->erase(member.key);
            use(without);
            spoilIn(
                [&](foundation::JSONValue & copy) -> auto& { return (*copy.objectValue())[member.key]; },
                member.value);
        }
    } else if (const auto* array = value.arrayValue()) {
        for (std::size_t index = 0; index < std::min(array->size(), kSpoiledElements); ++index) {
            spoilIn(
                [&](foundation::JSONValue & copy) -> auto& { return (*copy.arrayValue())[index]; },
                (*array)[index]);
        }
    }
}

// Both decoders agree on every spoiled copy of each record: the same value, or both fail.
template <class T>
void expectAgreementOnSpoiledRecords(const std::vector<foundation::JSONValue>& records) {
    std::size_t failures = 0;
    for (const auto& record : records) {
        forEachSpoiled(record, [&](const foundation::JSONValue& spoiled) {
            const std::string json = *spoiled.serialized();
            expectAgreement<T>(json);
            if (!zova::testing::decodeOne<T>(json)) ++failures;
        });
    }
    // The spoilers reach the strict fields: some copies must fail.
    EXPECT_GT(failures, 0u);
}

// One record of each card type (and of each other list) from the shipped catalogue and the
// fixture of every kind.
std::vector<foundation::JSONValue> sampleRecords(const std::string& json, bool onePerType) {
    std::vector<foundation::JSONValue> records;
    std::vector<std::string> types;
    auto list = foundation::JSONDecoder::parse(json);
    if (!list || !list->arrayValue()) return records;
    for (const auto& record : *list->arrayValue()) {
        const auto* type = record["type"].stringValue();
        const std::string kind = type ? *type : "";
        if (std::find(types.begin(), types.end(), kind) != types.end()) continue;
        types.push_back(kind);
        records.push_back(record);
        if (!onePerType) break;
    }
    return records;
}

TEST(FastReading, AgreesWithTheDecoderOnEverySpoiledRecord) {
    const std::filesystem::path shipped(ZOVA_SHIPPED_CATALOGUE);
    auto cards = sampleRecords(dataOf(shipped / "cards-en.json"), true);
    for (auto& card : sampleRecords(zova::testing::fixtureData("cards-every-kind.json"), true)) {
        cards.push_back(std::move(card));
    }
    expectAgreementOnSpoiledRecords<AppDomain::Card>(cards);
    expectAgreementOnSpoiledRecords<AppDomain::Person>(
        sampleRecords(dataOf(shipped / "people-en.json"), false));
    expectAgreementOnSpoiledRecords<AppDomain::Page>(sampleRecords(dataOf(shipped / "pages-en.json"), false));
    expectAgreementOnSpoiledRecords<AppDomain::DailySession>(
        sampleRecords(dataOf(shipped / "daily-practices-en.json"), false));
}

TEST(FastReading, AgreesWithTheDecoderOnEveryFixture) {
    expectAgreement<std::vector<AppDomain::Card>>(zova::testing::fixtureData("cards-every-kind.json"));
    expectAgreement<std::vector<AppDomain::Person>>(
        zova::testing::fixtureData("shipped/catalogue/people-en.json"));
    expectAgreement<std::vector<AppDomain::DailySession>>(
        zova::testing::fixtureData("shipped/catalogue/daily-practices-en.json"));
    expectAgreement<std::vector<AppDomain::Section>>(
        R"([{"id":1,"cards":null},{"id":2,"cards":[]},{"id":3,"special":"sos"}])");
}

TEST(FastReading, AgreesOnStrictLenientAndKeyForms) {
    const std::string cover = R"("cover":{"id":1,"documentId":"m","url":"u"})";
    const std::string cases[] = {
        R"({"id":1,"documentId":"d","title":"T",)" + cover + "}",
        R"({"id":1.0,"document_id":"d","title":"T",)" + cover + "}",
        R"({"id":1.5,"documentId":"d","title":"T",)" + cover + "}",
        R"({"id":1,"documentId":"d","title":"T"})",
        R"({"id":1,"documentId":"d","title":"T","cover":null})",
        R"({"id":1,"DOCUMENT_ID":"d","title":"T",)" + cover + "}",
        R"({"id":1,"documentId":"a","documentId":"b","title":"T",)" + cover + "}",
        R"({"id":1,"document_id":"a","documentId":"b","title":"T",)" + cover + "}",
        R"({"id":1,"documentId":"d","title":"T",)" + cover +
            R"(,"type":"Course","ordered":"yes","released_at":"bad"})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover + R"(,"type":"session"})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover + R"(,"type":"sound","sound":{"duration":"x"}})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover + R"(,"type":"musicSet","sound_set":[]})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover +
            R"(,"type":"course","course":[{"__component":"set.session","id":1,"title":"s","recordings":[]},{"__component":null}]})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover +
            R"(,"released_at":"2024-05-01T12:00:00+02:00","item_legacy_id":9223372036854775807})",
        R"({"id":9223372036854775808,"documentId":"d","title":"T",)" + cover + "}",
        R"([])",
        R"("card")",
    };
    for (const auto& json : cases) expectAgreement<AppDomain::Card>(json);
}

// The fast reader on a text: nothing when the text does not parse.
template <class T>
std::optional<T> fastReadText(const std::string& json) {
    auto document = foundation::JSONDocument::parse(json);
    if (!document) return std::nullopt;
    return AppDomain::fastRead<T>(document->root());
}

// A card with its required fields and `extra` members after them.
std::string card(const std::string& extra) {
    return R"({"id":1,"documentId":"d","title":"T","cover":{"id":1,"documentId":"m","url":"u"})" + extra +
           "}";
}

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(FastReading, AgreesWithTheDecoderOnHostileRecords) {
    const std::string recordings = R"([{"duration":5,"audio":{"id":2,"documentId":"a","url":"v"}}])";
    const std::string session = R"({"__component":"set.session","id":7,"title":"s","recordings":[]})";
    const std::string cases[] = {
        // Members in any order, the content before the type that names it.
        R"({"cover":{"url":"u","documentId":"m","id":1},"title":"T","recordings":)" + recordings +
            R"(,"type":"session","documentId":"d","id":1})",
        card(R"(,"course":[)" + session + R"(],"type":"course")"),
        // Repeated keys: the last of the very same key wins, another key matching it is skipped.
        card(R"(,"type":"session","recordings":)" + recordings +
             R"(,"type":"course","course":[],"type":"session")"),
        card(R"(,"type":"course","course":[],"course":[)" + session + "]"),
        card(
            R"(,"type":"sound","sound":{"duration":1,"audio":{"id":2,"documentId":"a","url":"v"}},"sound":7)"),
        card(R"(,"type":"musicSet","soundSet":[],"sound_set":null)"),
        card(R"(,"subtitle":"a","subtitle":null,"title":"U")"),
        R"({"id":1,"documentId":"d","title":"T","cover":{"id":1,"documentId":"m","url":"u","documentId":"n"},)"
        R"("cover":{"id":2,"url":"w","document_id":"o"}})",
        // Unknown keys holding anything, escaped keys, empty containers.
        card(R"(,"extra":{"a":[1,{"b":null}],"c":""},"":[],"\u0074ype":"article","article":{})"),
        card(
            R"(,"type":"article","article":{"author":{"id":3,"documentId":"p"},"duration":2,"body":"b\n\"q\"","references":[]})"),
        card(R"(,"docum\u0065nt_id":"x","it\u0065mLongId":"l","type":"breathing")"),
        // Nulls and wrong types per kind of field.
        card(R"(,"itemLegacyId":"7","ordered":1,"comingSoon":null,"releasedAt":5,"type":7)"),
        card(R"(,"type":"session","recordings":null)"),
        card(
            R"(,"type":"course","course":[{"__component":5},{"id":1},{"title":"t","__component":"set.session","id":2,"recordings":[]}])"),
        card(
            R"(,"type":"course","course":[{"id":1,"__component":"set.article","__component":"set.session","title":"t","recordings":[]}])"),
        R"({"id":1,"documentId":null,"title":"T","cover":{"id":1,"documentId":"m","url":"u"}})",
        R"({"id":"1","documentId":"d","title":"T","cover":[]})",
        // Numbers at the edges, nesting up to the tree parser's limit.
        card(R"(,"itemLegacyId":-9223372036854775808,"big":1e308,"wide":18446744073709551615)"),
        card(R"(,"itemLegacyId":1e3,"x":-0.0,"y":0e0)"),
        card(R"(,"deep":)" + nested(500)),
        "[" + card("") + "," + card(R"(,"type":"sound","sound":[])") + "]",
        "[]",
        "{}",
    };
    // Around the tree parser's nesting limit both readers take the same side.
    std::size_t refused = 0;
    for (std::size_t depth = 509; depth <= 513; ++depth) {
        const std::string json = card(R"(,"deep":)" + nested(depth));
        const bool tree = foundation::JSONDecoder::parse(json).has_value();
        EXPECT_EQ(fastReadText<AppDomain::Card>(json).has_value(), tree) << depth;
        if (!tree) ++refused;
    }
    EXPECT_GT(refused, 0u);
    EXPECT_LT(refused, 5u);
    for (const auto& json : cases) {
        if (json.starts_with("[")) {
            expectAgreement<std::vector<AppDomain::Card>>(json);
        } else {
            expectAgreement<AppDomain::Card>(json);
        }
    }
}

// Text the tree parser refuses is refused by the fast reader too, wherever the fault lies (also
// in a value no field reads, or beyond the end of the text); what the bytes decode to then comes
// from the full decoder, which names the fault.
TEST(FastReading, RefusesMalformedTextAsTheTreeParserDoes) {
    const std::string cases[] = {
        card(R"(,"x":tru)"),
        card(R"(,"x":nul)"),
        card(R"(,"x":[1 2])"),
        card(R"(,"x":[1,])"),
        card(R"(,"x":{"a":1,})"),
        card(R"(,"x":01)"),
        card(R"(,"x":"\q")"),
        card(R"(,"\q":1)"),
        card(R"(,"type":"sound","sound":{"duration":1e999})"),
        card(R"(,"x":)" + nested(600)),
        card("") + " {}",
        card("") + "]",
        card("").substr(0, 40),
        R"({"id":1,"documentId":"d","title":"T)",
        "",
        " ",
    };
    for (const auto& json : cases) {
        EXPECT_FALSE(foundation::JSONDecoder::parse(json)) << json;
        EXPECT_FALSE(fastReadText<AppDomain::Card>(json)) << json;
        // With bytes after the end that would complete the text, read where they lie.
        foundation::Data padded = foundation::dataFromString(json + "\"]}} ");
        padded.resize(json.size() + foundation::JSONDocument::kPadding, '}');
        padded.resize(json.size());
        auto document = foundation::JSONDocument::parse(padded);
        EXPECT_FALSE(document && AppDomain::fastRead<AppDomain::Card>(document->root())) << json;
    }
}

TEST(FastReading, SnakeCaseKeysMatchAsTheDecoderConvertsThem) {
    const char* keys[] = {"document_id", "documentId", "DOCUMENT_ID", "item__long_id", "_private",
                          "__component", "trailing_",  "a_b_c",       "released_At",   "_0",
                          "_",           "",           "x_y_"};
    const char* wanted[] = {"documentId", "itemLongId", "_private",   "__component",
                            "trailing_",  "aBC",        "releasedAt", "_0",
                            "_",          "",           "xY_",        "document_id"};
    for (const char* key : keys) {
        for (const char* want : wanted) {
            EXPECT_EQ(foundation::snakeCaseKeyMatches(key, want),
                      foundation::convertFromSnakeCase(key) == want)
                << key << " / " << want;
        }
    }
}

// `count` cards: the fixture's cards of every kind over and over, each with an id of its own.
foundation::JSONValue::Array manyCards(std::size_t count) {
    const auto kinds = foundation::JSONDecoder::parse(zova::testing::fixtureData("cards-every-kind.json"));
    const auto& source = *kinds->arrayValue();
    foundation::JSONValue::Array cards;
    for (std::size_t index = 0; index < count; ++index) {
        foundation::JSONValue card = source[index % source.size()];
        (*card.objectValue())["id"] = static_cast<long long>(index + 1);
        (*card.objectValue())["documentId"] = "card-" + std::to_string(index + 1);
        cards.push_back(std::move(card));
    }
    return cards;
}

// The bytes of an envelope as the app's file readers give them: with the parser's spare capacity,
// so that a long list is cut into pieces read side by side.
foundation::Data paddedEnvelope(const std::string& list) {
    foundation::Data bytes = foundation::dataFromString(R"({"data":)" + list + "}");
    const std::size_t size = bytes.size();
    bytes.resize(size + foundation::JSONDocument::kPadding);
    bytes.resize(size);
    return bytes;
}

// Long lists are read on several threads, from one parsed document and piece by piece from the
// envelope's bytes: the result is the one-thread reader's and the full decoder's, element by
// element, for lists that split evenly and unevenly into blocks and pieces.
TEST(FastReading, LongListsReadOnSeveralThreadsAsOnOne) {
    for (std::size_t count : {2 * AppDomain::kListRecordsPerThread, 5003ul}) {
        if (std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(AppDomain::listThreadCount(count), 1u);
        }
        const std::string json = *foundation::JSONValue(manyCards(count)).serialized();
        auto document = foundation::JSONDocument::parse(json);
        ASSERT_TRUE(document);
        std::vector<AppDomain::Card> threaded;
        std::vector<AppDomain::Card> oneThread;
        ASSERT_TRUE(AppDomain::fastReadList(document->root(), threaded));
        ASSERT_TRUE(AppDomain::FastReader<std::vector<AppDomain::Card>>::read(document->root(), oneThread));
        const auto bytes = paddedEnvelope(json);
        ASSERT_GE(bytes.size(), AppDomain::kPiecewiseListMinimumBytes);
        // The catalogue's own lists are cut by guessing, with no walk.
        const auto guessed = foundation::JSONArrayPieces::guess(bytes, "data", 8);
        ASSERT_TRUE(guessed);
        for (const auto& piece : guessed->pieces()) {
            EXPECT_TRUE(foundation::JSONArrayPieces::parse(piece, foundation::JSONParserPool()));
        }
        const auto piecewise =
            AppDomain::readListPiecewise<AppDomain::Card>(bytes, foundation::JSONParserPool());
        ASSERT_TRUE(piecewise);
        auto full = zova::testing::decodeList<AppDomain::Card>(json);
        ASSERT_TRUE(full) << full.error().description();
        ASSERT_EQ(threaded.size(), count);
        ASSERT_EQ(oneThread.size(), count);
        ASSERT_EQ(piecewise->size(), count);
        ASSERT_EQ(full->size(), count);
        for (std::size_t index = 0; index < count; ++index) {
            EXPECT_EQ(threaded[index], oneThread[index]) << index;
            EXPECT_EQ(threaded[index], (*full)[index]) << index;
            EXPECT_EQ((*piecewise)[index], (*full)[index]) << index;
        }
    }
}

// A record spoiled late in a long list: a strict fault fails the read on several threads and the
// piece by piece read, and the envelope's decoding (from bytes with and without spare capacity)
// gives the full decoder's error, as on one thread; a lenient one reads as the decoder reads it.
// Also early in the list, and in the last record.
TEST(FastReading, ASpoiledRecordInALongListFallsBackAsOnOneThread) {
    constexpr std::size_t kCount = 5000;
    struct Case {
        std::size_t index;
        const char* key;
        foundation::JSONValue value;
        bool fastReads;
    };
    const Case cases[] = {
        {4990, "title", 7, false},         {kCount - 1, "id", "x", false}, {3, "documentId", nullptr, false},
        {4990, "releasedAt", "bad", true}, {4000, "ordered", "yes", true},
    };
    const auto decoder = ContentCoding::makeDecoder();
    const foundation::JSONParserPool parsers;
    for (const auto& spoil : cases) {
        SCOPED_TRACE(std::to_string(spoil.index) + " " + spoil.key);
        auto cards = manyCards(kCount);
        (*cards[spoil.index].objectValue())[spoil.key] = spoil.value;
        const std::string list = *foundation::JSONValue(cards).serialized();
        auto document = foundation::JSONDocument::parse(list);
        ASSERT_TRUE(document);
        std::vector<AppDomain::Card> threaded;
        EXPECT_EQ(AppDomain::fastReadList(document->root(), threaded), spoil.fastReads);

        using Envelope = DataResponse<std::vector<AppDomain::Card>>;
        const std::string envelope = R"({"data":)" + list + "}";
        const auto full = decoder.decode<Envelope>(envelope);
        const auto padded = paddedEnvelope(list);
        EXPECT_EQ(AppDomain::readListPiecewise<AppDomain::Card>(padded, parsers).has_value(),
                  spoil.fastReads);
        for (const auto& bytes : {foundation::dataFromString(envelope), padded}) {
            const auto decoded = Envelope::decodeData(bytes, decoder, parsers);
            ASSERT_EQ(decoded.has_value(), full.has_value());
            if (full) {
                EXPECT_EQ(*decoded, full->data);
            } else {
                EXPECT_EQ(decoded.error().description(), full.error().description());
            }
        }
    }
}

}  // namespace
}  // namespace zova
