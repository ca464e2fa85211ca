/*
 * Decodes cards from JSON and checks which faults refuse a whole list, which merely empty a field,
 * and how the type decides where the content is read from. The small helpers build the JSON:
 * card() adds fields to a valid card, and listWith() puts the result behind a good card, so the
 * element under test is at index 1. Later tests encode cards as the cache does and decode them
 * again, to show what survives the round trip and what does not.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"

namespace zova {
namespace {

using AppDomain::Card;
using AppDomain::CardType;
using AppDomain::Content;
using zova::testing::decodeList;

// A bare member without surrounding braces, meant to be joined into a larger object. It holds the
// three media fields used throughout.
constexpr const char* kCover = R"("cover":{"id":1,"documentId":"m","url":"u"})";

// The fields are raw JSON members placed after the cover. The comma is added only when there are
// some, since a comma before the closing brace would make the JSON invalid.
std::string card(const std::string& fields) {
    return std::string(R"({"id":1,"documentId":"d","title":"T",)") + kCover + (fields.empty() ? "" : ",") +
           fields + "}";
}

// A good card beside the one under test: one bad element must fail the whole list.
std::expected<std::vector<Card>, foundation::DecodingError> listWith(const std::string& element) {
    return decodeList<Card>("[" + card(R"("type":"breathing")") + "," + element + "]");
}

TEST(Card, StrictFieldsFailTheWholeList) {
    // The entries written out in full each break one of the basic fields: id, documentId, title or
    // cover. Those built with card() have sound basic fields and break the content that their type
    // names, down to a single item inside a set. The last is an array where an object is expected.
    const std::string cases[] = {
        R"({"documentId":"d","title":"T","cover":{"id":1,"documentId":"m","url":"u"}})",           // no id
        R"({"id":"1","documentId":"d","title":"T","cover":{"id":1,"documentId":"m","url":"u"}})",  // id text
        R"({"id":1.5,"documentId":"d","title":"T","cover":{"id":1,"documentId":"m","url":"u"}})",  // id
                                                                                                   // fraction
        R"({"id":1,"title":"T","cover":{"id":1,"documentId":"m","url":"u"}})",  // no documentId
        R"({"id":1,"documentId":"d","title":null,"cover":{"id":1,"documentId":"m","url":"u"}})",  // title
                                                                                                  // null
        R"({"id":1,"documentId":"d","title":"T"})",                                               // no cover
        R"({"id":1,"documentId":"d","title":"T","cover":null})",                       // cover null
        R"({"id":1,"documentId":"d","title":"T","cover":{"id":1,"documentId":"m"}})",  // cover without url
        card(R"("type":"session")"),  // session, no recordings
        card(R"("type":"course","course":null)"),
        card(R"("type":"soundSet","soundSet":[{"id":1,"title":"x"}])"),  // bad sound-set item
        card(
            R"("type":"bedtimeStory","recordings":[{"duration":"10","audio":{"id":1,"documentId":"m","url":"u"}}])"),
        card(
            R"("type":"course","course":[{"__component":"set.session","id":1,"title":"x"}])"),  // session, no
                                                                                                // recordings
        "[]",
    };
    for (const auto& element : cases) EXPECT_FALSE(listWith(element)) << element;
}

TEST(Card, LenientFieldsFallBackToTheirDefaults) {
    // Wrong kinds of value throughout, and none is converted: the text "12" does not become a
    // number, nor 1 a true. "Course" with a capital is no known type, so the course list beside it
    // is not read.
    auto cards = listWith(card(
        R"("type":"Course","course":[],"ordered":"yes","comingSoon":1,"itemLegacyId":"12","itemLongId":5,)"
        R"("subtitle":false,"description":[],"releasedAt":"yesterday")"));
    ASSERT_TRUE(cards) << cards.error().description();
    // Index 0 is the good card from listWith().
    const Card& decoded = cards->at(1);
    EXPECT_FALSE(decoded.type);
    EXPECT_FALSE(decoded.content);
    EXPECT_FALSE(decoded.ordered);
    EXPECT_FALSE(decoded.comingSoon);
    EXPECT_FALSE(decoded.itemLegacyId);
    EXPECT_FALSE(decoded.itemLongId);
    EXPECT_FALSE(decoded.subtitle);
    EXPECT_FALSE(decoded.description);
    EXPECT_FALSE(decoded.releasedAt);
    EXPECT_FALSE(decoded.parentDocumentId);

    // A type that is a number and a type that is missing come to the same: without a type, a valid
    // content key does not bring any content.
    for (const char* fields : {R"("type":3,"recordings":[])", R"("course":[])"}) {
        auto other = listWith(card(fields));
        ASSERT_TRUE(other) << fields;
        EXPECT_FALSE(other->at(1).type);
        EXPECT_FALSE(other->at(1).content) << fields;
    }
}

TEST(Card, TypeChoosesWhichContentKeyIsRead) {
    struct Case {
        std::string fields;
        // Empty where the card itself must decode but end up without content.
        std::optional<Content::Kind> kind;
    };
    const std::string audio = R"("audio":{"id":1,"documentId":"m","url":"u"})";
    // Sound and article are forgiving: a bad duration or a missing body leaves the card without
    // content and keeps the list. Keys that the type does not name are not read, so a breathing
    // card may carry "recordings":5. An empty list is still content, as the session and course
    // entries show.
    const Case cases[] = {
        {R"("type":"musicSet","soundSet":[{"id":1,"title":"s","sound":{)" + audio + "}}]",
         Content::Kind::soundSet},
        {R"("type":"music","sound":{)" + audio + "}", Content::Kind::sound},
        {R"("type":"sound","sound":{"duration":"long",)" + audio + "}", std::nullopt},  // lenient kind
        {R"("type":"article","article":{"references":[]})", std::nullopt},  // article without body
        {R"("type":"breathing","recordings":5,"sound":"x")", Content::Kind::breathing},
        {R"("type":"session","recordings":[],"sound":{"bad":1})", Content::Kind::session},
        {R"("type":"course","course":[])", Content::Kind::course},  // an empty set decodes
    };
    for (const auto& c : cases) {
        auto cards = listWith(card(c.fields));
        ASSERT_TRUE(cards) << c.fields << ": " << cards.error().description();
        const auto& content = cards->at(1).content;
        // An ASSERT, because kind() below may be called only on content that is there.
        ASSERT_EQ(content.has_value(), c.kind.has_value()) << c.fields;
        if (c.kind) {
            EXPECT_EQ(content->kind(), *c.kind) << c.fields;
        }
    }
}

TEST(Card, CourseItemsOfUnknownKindsStayInPlace) {
    auto all = decodeList<Card>(zova::testing::fixtureData("cards-every-kind.json"));
    ASSERT_TRUE(all) << all.error().description();
    // The first card of the fixture is a course. Its third item has a component the code does not
    // know; it is kept as unknown and not dropped, so the items after it keep their positions.
    const auto& items = *all->front().content->courseItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].itemCase(), AppDomain::CourseItem::Case::session);
    EXPECT_EQ(items[1].itemCase(), AppDomain::CourseItem::Case::article);
    EXPECT_EQ(items[2].itemCase(), AppDomain::CourseItem::Case::unknown);
    EXPECT_EQ(items[3].itemCase(), AppDomain::CourseItem::Case::session);

    // Without any component the item is unknown too, not an error.
    auto missing = zova::testing::decodeOne<AppDomain::CourseItem>(R"({"id":3,"title":"no component"})");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->itemCase(), AppDomain::CourseItem::Case::unknown);
}

TEST(Card, EncodedForTheCacheDecodesToItself) {
    auto cards = decodeList<Card>(zova::testing::fixtureData("cards-every-kind.json"));
    ASSERT_TRUE(cards) << cards.error().description();
    ASSERT_EQ(cards->size(), 10u);
    const std::string encoded = zova::testing::encode(*cards);
    // Encoding the same cards twice must give the same bytes, so the output may not depend on
    // anything but the values.
    EXPECT_EQ(zova::testing::encode(*cards), encoded);  // byte-identical
    EXPECT_NE(encoded.find(R"("document_id":"c-course")"), std::string::npos);
    EXPECT_NE(encoded.find(R"("__component":"set.session")"), std::string::npos);
    // parentDocumentId is not written at all. The cards still compare equal below because decoding
    // leaves it empty as well.
    EXPECT_EQ(encoded.find("parent"), std::string::npos);
    auto again = decodeList<Card>(encoded);
    ASSERT_TRUE(again) << again.error().description();
    EXPECT_EQ(*again, *cards);
    // Unknown course items come back unknown.
    EXPECT_EQ(again->front().content->courseItems()->at(2).itemCase(), AppDomain::CourseItem::Case::unknown);
}

TEST(Card, BuiltInCodeLosesWhatNoJSONFormHolds) {
    // Built by hand in a state that decoding does not produce: breathing content without a type,
    // and a parent.
    Card built{1,
               "d",
               std::nullopt,
               std::nullopt,
               "T",
               std::nullopt,
               {1, "m", "u"},
               std::nullopt,
               Content::breathing(),
               false,
               false,
               std::nullopt,
               std::nullopt,
               std::string("parent")};
    auto back = zova::testing::decodeOne<Card>(zova::testing::encode(built));
    ASSERT_TRUE(back);
    // Reading picks the content by the type, so content without a type is lost on the way, and so
    // is the parent. A card made in code therefore need not equal its cached form.
    EXPECT_FALSE(back->parentDocumentId);
    EXPECT_FALSE(back->content);  // no type: no content
    EXPECT_NE(*back, built);
}

TEST(Card, EqualityAndHashCoverEveryField) {
    auto cards = decodeList<Card>(zova::testing::fixtureData("cards-every-kind.json"));
    ASSERT_TRUE(cards);
    // The second card of the fixture must have a release date, since releasedAt is dereferenced
    // below.
    Card a = cards->at(1);
    Card b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Card>{}(a), std::hash<Card>{}(b));
    b.releasedAt = b.releasedAt->addingTimeInterval(1);
    EXPECT_NE(a, b);
    // Unequal cards may share a hash in general. The test expects these two to differ, which shows
    // that the release date takes part in it.
    EXPECT_NE(std::hash<Card>{}(a), std::hash<Card>{}(b));
    Card c = a;
    // The parent counts for equality even though it does not appear in the JSON.
    c.parentDocumentId = "set";
    EXPECT_NE(a, c);
}

TEST(Content, StandaloneFormHasExactlyOneCaseKey) {
    // On its own, content is an object whose single key names the case, with the value under "_0".
    // Breathing has no value, so whatever stands inside its object is ignored.
    auto course = zova::testing::decodeOne<Content>(R"({"course":{"_0":[]}})");
    ASSERT_TRUE(course);
    EXPECT_EQ(course->kind(), Content::Kind::course);
    auto breathing = zova::testing::decodeOne<Content>(R"({"breathing":{"anything":1}})");
    ASSERT_TRUE(breathing);
    EXPECT_EQ(breathing->kind(), Content::Kind::breathing);
    // No key and two keys are the same error; with two, the first is not simply taken.
    for (const char* json : {R"({})", R"({"course":{"_0":[]},"sound":{"_0":{}}})"}) {
        auto bad = zova::testing::decodeOne<Content>(json);
        ASSERT_FALSE(bad) << json;
        EXPECT_EQ(bad.error().kind, foundation::DecodingError::Kind::typeMismatch);
        EXPECT_EQ(bad.error().debugDescription, "Invalid number of keys found, expected one.");
    }
    // Read on its own, a broken sound is an error, whereas inside a card it only leaves the
    // content empty.
    EXPECT_FALSE(zova::testing::decodeOne<Content>(R"({"sound":{"_0":{"duration":1}}})"));  // no audio
}

}  // namespace
}  // namespace zova
