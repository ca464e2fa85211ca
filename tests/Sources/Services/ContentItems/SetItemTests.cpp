/*
 * Checks how a set card is expanded into entries, and how those entries become player items, audio
 * addresses and narrator ids. The tests start from catalogue cards, mostly the course "c-course",
 * and follow the data from the card through its entries to the derived values. The last two tests
 * cover the small value types the entries rely on, an item identifier pair and a meditation kind
 * parsed from text. The setting that hides articles is read through an installed reader, so its
 * value at the time of the call decides which entries appear.
 */
#include "CatalogueFixture.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/PlayableContent.hpp"
#include "Services/ContentItems/RemoteConfigValues.hpp"
#include "Services/ContentItems/SetItem.hpp"

namespace zova {
namespace {

using SetItemTest = zova::testing::CatalogueTest;

// Replaces the reader used for remote values. The lambda keeps its own copy of the value because
// it is called long after this function returns, and it answers only the course key, so other
// settings read as absent.
void setArticlesHidden(std::optional<std::string> value) {
    RemoteConfigValues::setReader([value](std::string_view key) -> std::optional<std::string> {
        if (key == RemoteConfigValues::articlesHideCourseKey) return value;
        return std::nullopt;
    });
}

TEST_F(SetItemTest, ACourseListsItsSessionsAndArticles) {
    const auto& course = card("c-course");
    // Items: session, article, unknown, session.
    for (std::optional<std::string> value :
         {std::optional<std::string>(), std::optional<std::string>("TRUE"), std::optional<std::string>("1"),
          std::optional<std::string>("false")}) {
        // Only the exact text "true" hides articles. Absent, "TRUE", "1" and "false" all leave
        // three of the four items, because the unknown one is dropped regardless.
        setArticlesHidden(value);
        auto entries = AppDomain::setItems(course);
        ASSERT_EQ(entries.size(), 3u) << value.value_or("none");
        EXPECT_EQ(entries[0].itemCase(), SetItem::Case::courseSession);
        EXPECT_EQ(entries[1].itemCase(), SetItem::Case::courseArticle);
        EXPECT_EQ(entries[2].id(), 1004);
    }
    setArticlesHidden("true");
    auto sessions = AppDomain::setItems(course);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].id(), 1001);
    // The id is 1004 whether this session is third or, with the article hidden, second, so it does
    // not depend on the position in the list.
    EXPECT_EQ(sessions[1].id(), 1004);
    // The reader stays installed after the checks above, so the value is cleared before going on.
    setArticlesHidden(std::nullopt);

    // Cards that are not sets give empty lists rather than an error, so callers need not check the
    // type first.
    for (const char* single : {"c-session", "c-article", "c-story", "c-sound", "c-breathing", "c-untyped"}) {
        EXPECT_TRUE(AppDomain::setItems(card(single)).empty()) << single;
        EXPECT_TRUE(AppDomain::mediaURLs(card(single)).empty()) << single;
        EXPECT_TRUE(AppDomain::narratorDocumentIds(card(single)).empty()) << single;
    }
}

TEST_F(SetItemTest, EntryAccessorsReadTheEntryAndTheSetCard) {
    auto entries = AppDomain::setItems(card("c-course"));
    const SetItem& session = entries[0];
    EXPECT_EQ(session.longLegacyId(), (LongLegacyItemId{"calm-1", 5001}));
    EXPECT_EQ(session.title(), "Day one");
    EXPECT_EQ(session.contentType(), AppDomain::CardType::session);
    EXPECT_EQ(session.kind(), MeditationKind::open(600));  // its special "open10"
    // The fraction is not rounded up: 10.5 gives 10.
    EXPECT_EQ(session.duration(), 10);                     // 10.5 minutes
    ASSERT_EQ(session.audios().size(), 2u);
    EXPECT_EQ(session.audios()[1].mentor, person("p-ben"));
    EXPECT_EQ(entries[2].kind(), MeditationKind::regular());

    const SetItem& article = entries[1];
    // Articles have no legacy id, so only the long id identifies them.
    EXPECT_EQ(article.longLegacyId(), (LongLegacyItemId{"calm-read", std::nullopt}));
    EXPECT_EQ(article.duration(), 4);
    EXPECT_TRUE(article.audios().empty());
    auto reader = article.playableContent();
    // The accessor gives null when the content is of another kind, so this must stop the test
    // before the pointer is used below.
    ASSERT_NE(reader.asArticleItem(), nullptr);
    EXPECT_EQ(reader.asArticleItem()->author, person("p-anna"));
    // The subtitle is the title of the set card, not of the article.
    EXPECT_EQ(reader.asArticleItem()->subtitle, "Calm");
    EXPECT_EQ(reader.asArticleItem()->setCard, card("c-course"));
    EXPECT_FALSE(reader.asArticleItem()->singleCard);

    auto sounds = AppDomain::setItems(card("c-soundset"));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].contentType(), AppDomain::CardType::music);
    EXPECT_EQ(sounds[0].kind(), MeditationKind::music());
    EXPECT_EQ(sounds[0].duration(), 30);
    ASSERT_EQ(sounds[0].audios().size(), 1u);
    // A sound still has one audio version, but nobody narrates it.
    EXPECT_FALSE(sounds[0].audios()[0].mentor);
}

TEST_F(SetItemTest, PlayerItemsOfASetTakeTheSetCardsTitleAndCover) {
    AppDomain::Card course = card("c-course");
    // Set on a copy of the card to show that the flag does not reach the entries: each item below
    // is still available.
    course.comingSoon = true;
    auto items = AppDomain::playerItems(course);
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items) {
        EXPECT_EQ(item.subtitle, "Calm");
        EXPECT_EQ(item.cover, course.cover);
        EXPECT_EQ(item.setCard, course);
        EXPECT_FALSE(item.singleCard);
        EXPECT_EQ(item.availability, MeditationAvailability::available);
    }
    EXPECT_EQ(items[1].contentType, AppDomain::CardType::article);
    EXPECT_TRUE(items[1].audios.empty());
    // The article's missing legacy id stays missing in the player item, while the session keeps
    // 5001.
    EXPECT_FALSE(items[1].itemLegacyId);
    EXPECT_EQ(items[0].itemLegacyId, 5001);
}

TEST_F(SetItemTest, AudioAddressesAndNarratorsOfACourse) {
    AppDomain::Card course = card("c-course");
    std::vector<std::string> urls;
    for (const auto& url : AppDomain::mediaURLs(course)) urls.push_back(url.absoluteString());
    // Addresses follow the order of the sessions and then of their recordings: two for the first
    // session and one for the last. The article adds none.
    EXPECT_EQ(urls, (std::vector<std::string>{"zova-resource:///catalogue/media/calm-1-anna-10.mp3",
                                              "zova-resource:///catalogue/media/calm-1-ben-15.mp3",
                                              "zova-resource:///catalogue/media/calm-2-ben-12.mp3"}));
    // Ben narrates in both sessions but is listed once, in order of first appearance.
    EXPECT_EQ(AppDomain::narratorDocumentIds(course), (std::vector<std::string>{"p-anna", "p-ben"}));

    // An address that does not parse gives a version but no download address.
    auto sessions = AppDomain::setItems(course);
    // A copy, so that breaking its address leaves the course and its own entries alone.
    AppDomain::CourseSession broken = *sessions[0].asCourseSession();
    broken.recordings[0].audio.url = "not a url";
    auto entry = SetItem::courseSession(std::make_shared<const AppDomain::Card>(course), broken);
    EXPECT_EQ(entry.audios().size(), 2u);
    // Two recordings with one unusable address: both remain as versions, and one address is left.
    EXPECT_EQ(entry.mediaURLs().size(), 1u);
}

TEST_F(SetItemTest, EntriesOfDifferentSetsWithTheSameIdAreUnequal) {
    auto entries = AppDomain::setItems(card("c-course"));
    // Same items under another document id. An entry id is unique only within its set, so equality
    // has to take the set card into account.
    AppDomain::Card otherSet = card("c-course");
    otherSet.documentId = "c-course-2";
    auto others = AppDomain::setItems(otherSet);
    EXPECT_EQ(entries[0].id(), others[0].id());
    EXPECT_NE(entries[0], others[0]);
    EXPECT_EQ(entries[0], AppDomain::setItems(card("c-course"))[0]);
    // The two entries come from separate calls and hold separate objects, yet equal entries must
    // hash alike to work as keys in unordered containers.
    EXPECT_EQ(std::hash<SetItem>{}(entries[0]),
              std::hash<SetItem>{}(AppDomain::setItems(card("c-course"))[0]));
}

TEST(LongLegacyItemId, SameItemByEitherIdentifier) {
    struct Case {
        LongLegacyItemId lhs;
        LongLegacyItemId rhs;
        bool same;
    };
    const Case cases[] = {
        {{"a", 1}, {"a", 2}, true},
        {{std::nullopt, 1}, {std::nullopt, 1}, true},
        {{"a", std::nullopt}, {"b", std::nullopt}, false},
        {{"a", 1}, {std::nullopt, 1}, true},
        {{"a", 1}, {"b", 1}, true},
        {{std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}, false},
    };
    // One identifier present on both sides and equal is enough, even when the other differs, as in
    // {"a", 1} and {"b", 1}. Two absent identifiers do not count as a match, so two empty pairs
    // are not the same item.
    for (const auto& c : cases) EXPECT_EQ(isSameItem(c.lhs, c.rhs), c.same);
    // `==` is member-wise and agrees with the hash.
    LongLegacyItemId a{"a", 1};
    LongLegacyItemId b{"a", 2};
    EXPECT_NE(a, b);
    EXPECT_EQ(a, (LongLegacyItemId{"a", 1}));
    EXPECT_EQ(std::hash<LongLegacyItemId>{}(a), std::hash<LongLegacyItemId>{}(LongLegacyItemId{"a", 1}));
    // Two empty pairs are equal here although `isSameItem` rejects them, so the two comparisons
    // cannot be swapped for each other.
    EXPECT_EQ(LongLegacyItemId{}, LongLegacyItemId{});
}

TEST(MeditationKind, ParsesFixedNamesAndTimedOrOpenMinutes) {
    struct Case {
        const char* text;
        std::optional<MeditationKind> kind;
    };
    // Minutes are turned into seconds: "open10" gives 10 * 60 = 600 and "timed5" gives 300. The
    // whole text has to fit, with matching case and a number after the prefix; otherwise there is
    // no kind at all, not a fallback to the regular one.
    const Case cases[] = {
        {"regular", MeditationKind::regular()},
        {"sleepStory", MeditationKind::sleepStory()},
        {"soundscapeMeditation", MeditationKind::soundscapeMeditation()},
        {"open10", MeditationKind::open(600)},
        {"timed5", MeditationKind::timed(300)},
        {"timed 15", std::nullopt},  // no blanks before the minutes
        {"open", std::nullopt},
        {"opentimed5", std::nullopt},
        {"timedx", std::nullopt},
        {"Regular", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(MeditationKind::fromRawValue(c.text), c.kind) << c.text;
}

}  // namespace
}  // namespace zova
