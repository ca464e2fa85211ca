// Finding cards by every kind of id, and the cards built for items inside courses and sets and
// for daily practices.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"

namespace zova {
namespace {

using namespace catalogue;

// The long id "shared-long" belongs to both a catalogue card and a session of the course, so a
// lookup has to choose between them. The other ids each lead to one place only.
struct LookupsFixture : ::testing::Test {
    Stores stores;
    void SetUp() override {
        auto single = card("single", CardType::session, "shared-long");
        single.itemLegacyId = 77;
        auto ambient = soundSet("ambient", CardType::musicSet, {"chord"});
        // Replaces the cover the builder made, so the inherited value can be recognised later.
        ambient.cover.url = "ambient-cover";
        // Stored under the document id that the store looks for, since that is how the fixed card
        // is found.
        auto noise = card(std::string(ContentStore::fixedCardDocumentId), CardType::sound);
        stores.content->apply({{},
                               {single,
                                course("course", {article("a1"), session("s1", 11), article("a2"),
                                                  session("s2"), session("shared-long")}),
                                ambient, soundSet("nature", CardType::soundSet, {"rain"}), noise,
                                card("tune", CardType::music), card("story", CardType::bedtimeStory)},
                               {practice("practice-doc", "daily-long")},
                               {page("page-doc", "sleep", {})}});
    }
};

TEST_F(LookupsFixture, EveryKindOfId) {
    const auto& content = *stores.content;
    // One row per way of asking. For an item inside a set, the expected document id is that of the
    // set while the type is that of the item: "a2" gives document "course" and type article.
    struct Case {
        const char* what;
        std::optional<std::string> longId;
        std::optional<std::int64_t> legacyId;
        std::optional<std::string> documentId;  // of the card found, none when nothing is
        std::optional<CardType> type;
    };
    const Case cases[] = {
        {"a card's long id, also a session's", "shared-long", std::nullopt, "single", CardType::session},
        {"a card's legacy id", std::nullopt, 77, "single", CardType::session},
        {"a course session by legacy id", std::nullopt, 11, "course", CardType::session},
        {"a course article", "a2", std::nullopt, "course", CardType::article},
        {"a sound of a music set", "chord", std::nullopt, "ambient", CardType::music},
        {"a sound of a sound set", "rain", std::nullopt, "nature", CardType::sound},
        {"a daily practice", "daily-long", std::nullopt, "practice-doc", CardType::session},
        {"only an unknown legacy id", std::nullopt, 999, std::nullopt, std::nullopt},
        {"no id at all", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The last argument is the id for a card that has to be built for the occasion.
        auto found = content.card(c.longId, c.legacyId, -1);
        // Stops the test on a mismatch, so the card and the expected id are both present when they
        // are read below.
        ASSERT_EQ(found.has_value(), c.documentId.has_value()) << c.what;
        if (!found) continue;
        EXPECT_EQ(found->documentId, *c.documentId) << c.what;
        EXPECT_EQ(found->type, c.type) << c.what;
    }
    // A card from the catalogue wins over the session with the same long id and ignores the -1
    // passed in.
    EXPECT_EQ(content.card("shared-long", std::nullopt, -1)->id, 0) << "the catalogue card comes unchanged";

    auto chord = *content.nestedItemCard("chord", std::nullopt, -4);
    // A card built for a nested item takes the id passed in, and its cover and subtitle come from
    // the set around it.
    EXPECT_EQ(chord.id, -4);
    EXPECT_EQ(chord.cover.url, "ambient-cover");
    EXPECT_EQ(chord.subtitle, "Title of ambient");
    EXPECT_EQ(chord.parentDocumentId, "ambient");
    auto daily = *content.card("daily-long", std::nullopt, -1);
    EXPECT_EQ(daily.id, -1);
    // A practice belongs to no set, so there is no parent to name.
    EXPECT_FALSE(daily.parentDocumentId);
    // The release date is taken from the date of the practice.
    EXPECT_EQ(daily.releasedAt, foundation::Date{1000});
}

TEST_F(LookupsFixture, PositionsKindsAndPages) {
    const auto& content = *stores.content;
    // The third element is a position counted from 0. The course runs a1, s1, a2, s2, shared-long,
    // so s2 is fourth overall but second among the sessions, giving 1.
    EXPECT_EQ(std::get<2>(*content.courseSession("s2", std::nullopt)), 1u) << "sessions counted alone";
    EXPECT_EQ(std::get<2>(*content.courseArticle("a2")), 1u) << "articles counted alone";
    EXPECT_EQ(content.parentCard("s1", std::nullopt)->documentId, "course");
    EXPECT_FALSE(content.parentCard("daily-long", std::nullopt)) << "no daily-practice fall-back";

    auto sounds = documentIds(content.soundCards());
    // Sorted first, so the check does not depend on the order in which the store hands out the
    // cards.
    std::sort(sounds.begin(), sounds.end());
    EXPECT_EQ(sounds, (std::vector<std::string>{"nature", std::string(ContentStore::fixedCardDocumentId)}))
        << "music and music sets are not sounds";
    EXPECT_EQ(documentIds(content.bedtimeStoryCards()), std::vector<std::string>{"story"});
    EXPECT_EQ(content.fixedCard()->type, CardType::sound);
    EXPECT_EQ(content.page("page-doc")->key, "sleep");
    EXPECT_EQ(content.page("home")->key, "home") << "the built home page is found too";
    // An id that names no card is skipped and leaves no gap in the result.
    EXPECT_EQ(documentIds(content.cards(std::vector<std::string>{"tune", "missing", "story"})),
              (std::vector<std::string>{"tune", "story"}));
}

}  // namespace
}  // namespace zova
