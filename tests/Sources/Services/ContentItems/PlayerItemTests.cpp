/*
 * Checks which audio version a player item prefers for a saved choice of gender and length, and
 * how it groups its versions by narrator. Each test builds an item from bare versions that differ
 * only in mentor and length, then compares the answer with an element of the item's own list. The
 * item is reassigned between checks, so an index refers to the list built just before it.
 */
#include "CatalogueFixture.hpp"
#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {
namespace {

using PlayerItemTest = zova::testing::CatalogueTest;

PlayerAudio version(const std::optional<AppDomain::Person>& mentor, std::int64_t length) {
    return PlayerAudio{mentor, length, AppDomain::Media{length, "m", "u"}};
}

PlayerItem itemWith(std::vector<PlayerAudio> audios) {
    PlayerItem item;
    item.title = "t";
    item.audios = std::move(audios);
    return item;
}

TEST_F(PlayerItemTest, PreferredVersionFollowsTheSavedChoice) {
    // Still a narrator, but without a gender, so it differs both from a version with no mentor and
    // from the two gendered ones.
    AppDomain::Person ungendered = person("p-anna");
    ungendered.gender.reset();
    const auto female = person("p-anna");
    const auto male = person("p-ben");

    // Nothing chosen yet: no gender and 10 minutes.
    const AudioChoice none;
    auto item =
        itemWith({version(male, 10), version(ungendered, 20), version(std::nullopt, 10), version(male, 5)});
    // A version without a mentor counts as having no gender, so the third matches on both gender
    // and length.
    EXPECT_EQ(item.preferredAudio(none), item.audios[2]);
    item = itemWith({version(male, 10), version(ungendered, 20)});
    // Gender outranks length: the ungendered 20 beats the male 10.
    EXPECT_EQ(item.preferredAudio(none), item.audios[1]);
    item = itemWith({version(male, 20), version(male, 10)});
    // With no version of the wanted gender, the 10-minute one wins although it comes second.
    EXPECT_EQ(item.preferredAudio(none), item.audios[1]);
    item = itemWith({version(male, 20), version(female, 30)});
    // Neither gender nor length matches here, so the first version is taken.
    EXPECT_EQ(item.preferredAudio(none), item.audios[0]);

    item = itemWith({version(male, 10), version(female, 10), version(male, 15)});
    EXPECT_EQ(item.preferredAudio({.gender = AppDomain::Gender::female, .length = 15}), item.audios[1]);
    item = itemWith({version(female, 20), version(female, 10)});
    // Only the gender is given, so the length stays at its default of 10 and picks the second
    // version.
    EXPECT_EQ(item.preferredAudio({.gender = AppDomain::Gender::male}), item.audios[1]);
    EXPECT_FALSE(itemWith({}).preferredAudio(none));
}

TEST_F(PlayerItemTest, NarratorsAndTheirVersions) {
    const auto anna = person("p-anna");
    const auto ben = person("p-ben");
    auto item = itemWith({version(anna, 20), version(ben, 10), version(std::nullopt, 5), version(anna, 10),
                          version(anna, 20)});
    // Each narrator is listed once, in order of first appearance, and the version without a mentor
    // adds none.
    EXPECT_EQ(item.mentors(), (std::vector<AppDomain::Person>{anna, ben}));
    auto annas = item.audiosOf(anna);
    ASSERT_EQ(annas.size(), 3u);
    // Versions of one narrator come shortest first: 20, 10, 20 becomes 10, 20, 20.
    EXPECT_EQ(annas[0].length, 10);
    EXPECT_EQ(annas[1], item.audios[0]);  // equal lengths keep their order
    EXPECT_EQ(item.audiosOf(std::nullopt), std::vector<PlayerAudio>{item.audios[2]});
}

}  // namespace
}  // namespace zova
