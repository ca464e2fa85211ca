/*
 * Checks how cards turn into something that can be opened: which target a card gets, whether it
 * yields a player item or an article item, and what those items carry over from the card. The
 * catalogue tests look cards up by document id from the fixture and compare the results with the
 * fixture's own cards and people. The last two tests cover plain enum mappings and need no
 * catalogue, so they run without the fixture.
 */
#include "CatalogueFixture.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/CardOpeningTarget.hpp"
#include "Services/ContentItems/CardPlayState.hpp"
#include "Services/ContentItems/PlayableContent.hpp"

namespace zova {
namespace {

using AppDomain::CardType;
using Target = CardOpeningTarget::Case;
using PlayableTest = zova::testing::CatalogueTest;

// Each row ties together three answers for one card. The set cards and the untyped one have no
// playable content of their own, while each single card does. The kind is independent of that:
// c-course has one though nothing plays directly, and c-article has none though it opens.
TEST_F(PlayableTest, EachKindOpensAsItsTargetSays) {
    struct Case {
        const char* documentId;
        Target target;
        std::optional<PlayableContent::Case> playable;
        std::optional<MeditationKind> kind;
    };
    const Case cases[] = {
        {"c-course", Target::setContent, std::nullopt, MeditationKind::regular()},
        {"c-session", Target::singleContent, PlayableContent::Case::playerItem, MeditationKind::regular()},
        {"c-story", Target::singleContent, PlayableContent::Case::playerItem, MeditationKind::sleepStory()},
        {"c-soundset", Target::setContent, std::nullopt, MeditationKind::music()},
        {"c-sound", Target::singleContent, PlayableContent::Case::playerItem, MeditationKind::music()},
        {"c-musicset", Target::setContent, std::nullopt, MeditationKind::music()},
        {"c-music", Target::singleContent, PlayableContent::Case::playerItem, MeditationKind::music()},
        {"c-article", Target::singleContent, PlayableContent::Case::articleItem, std::nullopt},
        {"c-breathing", Target::singleContent, PlayableContent::Case::playerItem,
         MeditationKind::breathing()},
        {"c-untyped", Target::noContent, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto& subject = card(c.documentId);
        EXPECT_EQ(CardOpeningTarget::of(subject).targetCase(), c.target) << c.documentId;
        auto playable = AppDomain::playableContent(subject);
        // Comparing presence first makes both dereferences below valid; a mismatch ends the whole
        // test, so later rows are not checked.
        ASSERT_EQ(playable.has_value(), c.playable.has_value()) << c.documentId;
        if (playable) {
            EXPECT_EQ(playable->contentCase(), *c.playable) << c.documentId;
        }
        EXPECT_EQ(AppDomain::meditationKind(subject), c.kind) << c.documentId;
    }
}

TEST_F(PlayableTest, SingleCardsBecomePlayerItemsWithTheirVersions) {
    // The result is kept in a variable because asPlayerItem returns a pointer into it, which is
    // used through the following checks.
    const auto opened = AppDomain::playableContent(card("c-session"));
    const auto* session = opened->asPlayerItem();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->audios.size(), 2u);
    EXPECT_EQ(session->audios[0].mentor, person("p-anna"));
    // A version without a mentor still stays in the list, with the field empty.
    EXPECT_FALSE(session->audios[1].mentor);
    EXPECT_EQ(session->audios[1].length, 20);
    EXPECT_EQ(session->contentType, CardType::session);
    // A card opened by itself is recorded as the single card, and no set is attached.
    EXPECT_EQ(session->singleCard, card("c-session"));
    EXPECT_FALSE(session->setCard);
    EXPECT_EQ(session->availability, MeditationAvailability::available);

    // A card that is coming soon still becomes a player item; its availability carries the
    // restriction, and playState reports the same from the card alone.
    auto story = AppDomain::playableContent(card("c-story"));
    EXPECT_EQ(story->asPlayerItem()->availability, MeditationAvailability::notAvailableComingSoon);
    EXPECT_EQ(playState(card("c-story")), CardPlayState::comingSoon);
    EXPECT_EQ(playState(card("c-session")), CardPlayState::ready);

    // Copying the item out matters here: the temporary result that owns it is gone once this
    // statement ends.
    const PlayerItem sound = *AppDomain::playableContent(card("c-sound"))->asPlayerItem();
    ASSERT_EQ(sound.audios.size(), 1u);
    EXPECT_FALSE(sound.audios[0].mentor);
    // The fraction is dropped, not rounded: rounding 12.9 would give 13.
    EXPECT_EQ(sound.audios[0].length, 12);  // 12.9 minutes
    EXPECT_EQ(sound.contentType, CardType::sound);
    const PlayerItem music = *AppDomain::playableContent(card("c-music"))->asPlayerItem();
    EXPECT_EQ(music.contentType, CardType::music);
    EXPECT_EQ(music.kind, MeditationKind::music());

    const PlayerItem breathing = *AppDomain::playableContent(card("c-breathing"))->asPlayerItem();
    // Breathing plays without recordings, so callers must expect an empty version list, no
    // preferred audio and no mentors.
    EXPECT_TRUE(breathing.audios.empty());
    EXPECT_FALSE(breathing.preferredAudio(AudioChoice{}));
    EXPECT_TRUE(breathing.mentors().empty());

    // The two items differ in availability alone, so this shows that equality takes availability
    // into account.
    PlayerItem unavailable = sound;
    unavailable.availability = MeditationAvailability::notAvailableComingSoon;
    EXPECT_NE(unavailable, sound);
}

TEST_F(PlayableTest, ArticlesOpenInTheReader) {
    auto article = AppDomain::playableContent(card("c-article"));
    const auto* item = article->asArticleItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->body, "Sleep well.");
    EXPECT_EQ(item->subtitle, "Read");
    EXPECT_EQ(item->duration, 6);
    // An article without an author still opens, with the field left empty.
    EXPECT_FALSE(item->author);
    EXPECT_EQ(item->singleCard, card("c-article"));
    EXPECT_FALSE(item->setCard);
}

// Matching is exact and case-sensitive: "ready" gives a state, "Ready" gives none.
TEST(CardPlayState, OnlyItsTwoNamesConstructIt) {
    EXPECT_EQ(cardPlayStateFromRawValue("ready"), CardPlayState::ready);
    EXPECT_EQ(cardPlayStateFromRawValue("comingSoon"), CardPlayState::comingSoon);
    EXPECT_FALSE(cardPlayStateFromRawValue("Ready"));
}

// A set type shares its name with its single type, as music and musicSet do. Expected texts go
// through the same lookup, so the test names keys rather than wording in one language.
TEST(CardType, LocalizedNamesShareKeysByFamily) {
    EXPECT_EQ(AppDomain::localizedTypeName(CardType::session), localized("cards_meditation_type"));
    EXPECT_EQ(AppDomain::localizedTypeName(CardType::music), localized("cards_music_type"));
    EXPECT_EQ(AppDomain::localizedTypeName(CardType::musicSet), localized("cards_music_type"));
    EXPECT_EQ(AppDomain::localizedTypeName(CardType::sound), localized("cards_sounds_type"));
    EXPECT_EQ(AppDomain::localizedTypeName(CardType::soundSet), localized("cards_sounds_type"));
    EXPECT_EQ(AppDomain::localizedTypeName(CardType::breathing), localized("cards_tool_type"));
}

}  // namespace
}  // namespace zova
