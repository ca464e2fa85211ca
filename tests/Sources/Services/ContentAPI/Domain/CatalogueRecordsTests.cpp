/*
 * Checks the decoding rules of the smaller catalogue records: recordings, articles, course items,
 * pages with their sections, people and daily practices. Each test decodes short JSON texts, some
 * complete and some with one fault, and several encode the result and decode it again, as the
 * cache does. The common pattern is that null and a missing key both leave an optional field
 * empty, while a missing required field fails the whole value.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/PageKey.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"

namespace zova {
namespace {

using namespace AppDomain;
using zova::testing::decodeList;
using zova::testing::decodeOne;
using zova::testing::encode;

// A complete media object with its braces, to be placed after a key.
constexpr const char* kMedia = R"({"id":1,"documentId":"m","url":"u"})";

TEST(ContentRecords, OptionalFieldsAreReadOnlyWhenPresent) {
    const std::string audio = std::string(R"("audio":)") + kMedia;
    auto recording = decodeOne<Recording>("{" + audio + R"(,"narrator":null})");
    ASSERT_TRUE(recording);
    EXPECT_FALSE(recording->narrator);
    // Optional does not mean forgiving here: a duration that is present must be a number, and the
    // text "10" fails the recording. Without audio it fails as well.
    EXPECT_FALSE(decodeOne<Recording>("{" + audio + R"(,"duration":"10"})"));
    EXPECT_FALSE(decodeOne<Recording>(R"({"duration":10})"));

    auto article = decodeOne<Article>(R"({"author":null,"body":"b","references":[]})");
    ASSERT_TRUE(article);
    EXPECT_FALSE(article->author);
    EXPECT_TRUE(article->references.empty());
    // An empty list of references is accepted, a missing one is not.
    EXPECT_FALSE(decodeOne<Article>(R"({"body":"b"})"));
}

TEST(ContentRecords, CourseItemsRoundTripInEachCase) {
    // One item for each case: a session, an article, and one whose component is a number and which
    // has neither id nor title. The last is kept as an item of its own and must come through
    // encoding equal to itself.
    auto items =
        decodeList<CourseItem>(std::string(R"([{"__component":"set.session","id":1,"item_legacy_id":3,)") +
                               R"("title":"s","special":"sleepStory","recordings":[{"audio":)" + kMedia +
                               R"(}]},{"__component":"set.article","id":2,"title":"a","article":)"
                               R"({"body":"b","references":[{"title":"r"}]}},{"__component":7}])");
    ASSERT_TRUE(items) << items.error().description();
    ASSERT_EQ(items->size(), 3u);
    auto again = decodeList<CourseItem>(encode(*items));
    ASSERT_TRUE(again) << again.error().description();
    EXPECT_EQ(*again, *items);
}

TEST(ContentRecords, RecordingOrderMatters) {
    Recording a{std::nullopt, 10.0, {1, "a", "a"}};
    Recording b{std::nullopt, 20.0, {2, "b", "b"}};
    CourseSession first{1, std::nullopt, std::nullopt, "s", {a, b}, std::nullopt};
    CourseSession second = first;
    // The same two recordings in reverse order make another session, so equality must not treat
    // them as a set.
    second.recordings = {b, a};
    EXPECT_NE(first, second);
}

TEST(Pages, SectionsKeepAbsentAndEmptyCardsApart) {
    // The first three sections differ only in their cards: null, missing and an empty list. The
    // first two leave the field empty; the third holds a list with nothing in it.
    auto pages = decodeList<Page>(
        R"([{"id":1,"document_id":"p","sections":[{"id":1,"cards":null},{"id":2},{"id":3,"cards":[]},)"
        R"({"id":4,"special":null,"layout":"diagonal","linked_page":{"id":9,"documentId":"other"}}]},)"
        R"({"id":2,"documentId":"q","key":null,"sections":[]}])");
    ASSERT_TRUE(pages) << pages.error().description();
    const auto& sections = pages->front().sections;
    EXPECT_FALSE(sections[0].cards);
    EXPECT_FALSE(sections[1].cards);
    ASSERT_TRUE(sections[2].cards);
    EXPECT_TRUE(sections[2].cards->empty());
    EXPECT_FALSE(sections[3].special);
    // The layout is kept as the text received, without being checked against known values.
    EXPECT_EQ(sections[3].layout, "diagonal");
    EXPECT_FALSE(pages->at(1).key);

    // Empty fields are left out, so null and missing are written alike as just the id, while the
    // empty list is written out. That keeps the distinction across the cache. Keys are sorted,
    // which puts cards before id.
    const std::string written = encode(sections);
    EXPECT_EQ(written, R"([{"id":1},{"id":2},{"cards":[],"id":3},)"
                       R"({"id":4,"layout":"diagonal","linked_page":{"document_id":"other","id":9}}])");
    auto again = decodeList<Section>(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, sections);
}

TEST(Pages, BadSectionsFailTheList) {
    // Three depths of fault: a page without sections, a section whose special value is not known
    // in that spelling, and an incomplete card inside a section. Each fails the page list.
    for (const char* json : {R"([{"id":1,"documentId":"p"}])",
                             R"([{"id":1,"documentId":"p","sections":[{"id":1,"special":"Sos"}]}])",
                             R"([{"id":1,"documentId":"p","sections":[{"id":1,"cards":[{"id":1}]}]}])"}) {
        EXPECT_FALSE(decodeList<Page>(json)) << json;
    }
    EXPECT_EQ(pageKeyFromRawValue("sleep"), PageKey::sleep);
    // Page keys are matched with regard to case.
    EXPECT_FALSE(pageKeyFromRawValue("Sleep"));
}

TEST(People, StrictAndOptionalFields) {
    const std::string avatar = std::string(R"("avatar":)") + kMedia;
    auto people =
        decodeList<Person>(R"([{"id":1,"documentId":"a","name":"A",)" + avatar +
                           R"(},{"id":2,"documentId":"b","name":"B",)" + avatar + R"(,"gender":null}])");
    ASSERT_TRUE(people);
    EXPECT_FALSE(people->at(0).gender);
    EXPECT_FALSE(people->at(1).gender);
    EXPECT_EQ(encode(people->at(0)),
              R"({"avatar":{"document_id":"m","id":1,"url":"u"},"document_id":"a","id":1,"name":"A"})");

    // An absent gender is fine, but an unknown one fails the list, as does an avatar that is
    // missing or has no url.
    for (const std::string& json :
         {R"([{"id":1,"documentId":"a","name":"A",)" + avatar + R"(,"gender":"other"}])",
          std::string(R"([{"id":1,"documentId":"a","name":"A"}])"),
          std::string(R"([{"id":1,"documentId":"a","name":"A","avatar":{"id":1,"documentId":"m"}}])")}) {
        EXPECT_FALSE(decodeList<Person>(json)) << json;
    }
    // Only a field of the nested avatar is changed, so equality has to look inside it.
    Person changed = people->at(0);
    changed.avatar.url = "other";
    EXPECT_NE(changed, people->at(0));
}

TEST(DailyPractices, RecordingsAreRequiredAndDatesOptional) {
    // Leaves the object open on purpose: each use appends its own members, if any, and then the
    // closing brace.
    const std::string base = std::string(R"({"id":1,"documentId":"d","title":"t","cover":)") + kMedia;
    auto practices = decodeList<DailySession>("[" + base + R"(,"recordings":[],"date":null}])");
    ASSERT_TRUE(practices);
    EXPECT_FALSE(practices->front().date);
    // A missing date leaves no key behind, not even one with null.
    EXPECT_EQ(encode(practices->front()).find("date"), std::string::npos);
    auto fromCache = decodeList<DailySession>(encode(*practices));
    ASSERT_TRUE(fromCache);
    EXPECT_EQ(*fromCache, *practices);

    // The same practice without its recordings key fails, though the empty list above was
    // accepted.
    EXPECT_FALSE(decodeList<DailySession>("[" + base + "}]"));
    EXPECT_FALSE(decodeList<DailySession>(
        R"([{"id":1,"documentId":"d","title":"t","cover":{"id":1,"documentId":"m"},"recordings":[]}])"));
}

}  // namespace
}  // namespace zova
