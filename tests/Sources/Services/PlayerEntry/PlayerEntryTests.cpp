/*
 * Covers what is decided as a player opens: the intent to donate, the player state, the trace
 * line, and whether the breathing walkthrough comes first. The first group feeds hand-made items
 * to intentToDonate() and PlayerOpening::forItem(). The walkthrough tests keep the completions the
 * flow hands out and run them by hand, so they choose when the walkthrough ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/PlayerEntry/BreathingWalkthroughFlow.hpp"
#include "Services/PlayerEntry/PlayerOpening.hpp"
#include "testsupport/RecordingDebugLogs.hpp"

namespace zova {
namespace {

// Without a set id the item has no set card at all, which leaves the kind alone to decide the
// intent.
PlayerItem item(MeditationKind kind, std::optional<std::string> setDocumentId = std::nullopt) {
    PlayerItem made;
    made.itemLongId = "long-1";
    made.kind = kind;
    if (setDocumentId) {
        AppDomain::Card set;
        set.documentId = *setDocumentId;
        made.setCard = set;
    }
    return made;
}

TEST(PlayerIntent, WhiteNoiseSetsFirstThenByKind) {
    struct Case {
        PlayerItem item;
        std::optional<PlayerIntent> intent;
    };
    // The set is looked at before the kind: a tutorial gives no intent by itself, yet gives white
    // noise inside the second listed set. A set that is not listed changes nothing, so music in
    // "another-set" is still a soundscape.
    const Case cases[] = {
        {item(MeditationKind::regular(), "q2wbb0i5map24fl4exa7z2gm"), PlayerIntent::playWhiteNoise},
        {item(MeditationKind::tutorial(), "heiaq2jf04pg5l0sy9zcznmp"), PlayerIntent::playWhiteNoise},
        {item(MeditationKind::music(), "another-set"), PlayerIntent::playSoundscape},
        {item(MeditationKind::soundscape()), PlayerIntent::playSoundscape},
        {item(MeditationKind::sleepStory()), PlayerIntent::playSleepStory},
        {item(MeditationKind::tutorial()), std::nullopt},
        {item(MeditationKind::timed(600)), PlayerIntent::playMeditation},
        {item(MeditationKind::open(60)), PlayerIntent::playMeditation},
        {item(MeditationKind::breathing()), PlayerIntent::playMeditation},
        {item(MeditationKind::soundscapeMeditation()), PlayerIntent::playMeditation},
    };
    for (const auto& c : cases) EXPECT_EQ(intentToDonate(c.item), c.intent) << c.item.kind.rawValue();
}

TEST(PlayerOpening, SleepStoryOpensInSleepModeAndPrintsTheStartLine) {
    const auto logs = std::make_shared<testsupport::RecordingDebugLogs>();
    auto opening = PlayerOpening::forItem(item(MeditationKind::sleepStory()), logs);
    auto anonymous = item(MeditationKind::music());
    // An item without a long id still opens, and its trace line prints "nil" in place of the id.
    anonymous.itemLongId.reset();
    EXPECT_EQ(PlayerOpening::forItem(anonymous, logs).state, PlayerState::sleep);

    EXPECT_EQ(opening, (PlayerOpening{PlayerIntent::playSleepStory, PlayerState::sleep}));
    EXPECT_EQ(logs->traces, (std::vector<std::string>{"Start player for meditation: long-1",
                                                      "Start player for meditation: nil"}));
}

// Presenting only stores the completion, so the walkthrough stays open until a test calls it. The
// settings come before the flow because members are initialised in order and the flow's
// constructor takes them.
struct WalkthroughFixture : ::testing::Test {
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::vector<BreathingWalkthroughFlow::Completion> presented;
    std::shared_ptr<BreathingWalkthroughFlow> flow = std::make_shared<BreathingWalkthroughFlow>(
        settings,
        [this](BreathingWalkthroughFlow::Completion finished) { presented.push_back(std::move(finished)); });
    int opened = 0;
};

TEST_F(WalkthroughFixture, FirstBreathingSessionWaitsForTheWalkthroughOnce) {
    flow->start([this] { ++opened; });
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(flow->isWaiting());

    // Set before the completion runs, as the flag is what lets the later start() skip the
    // walkthrough.
    settings->set(foundation::PropertyList(true),
                  UserSettingsKey::breathingWalkthroughShown);  // the walkthrough's end
    presented[0]();
    // A second call must find nothing left to run, or the player would open twice for one session.
    presented[0]();
    EXPECT_EQ(opened, 1) << "the kept completion runs once";
    EXPECT_FALSE(flow->isWaiting());

    flow->start([this] { ++opened; });
    EXPECT_EQ(opened, 2) << "once shown, the player opens at once";
    EXPECT_EQ(presented.size(), 1u);
}

TEST_F(WalkthroughFixture, WalkthroughEndingAfterTheFlowIsGoneDoesNothing) {
    flow->start([this] { ++opened; });
    // A copy of the completion outlives the flow. It must not keep the flow alive or reach into it
    // once destroyed, so calling it opens nothing.
    auto finished = presented.at(0);
    flow.reset();
    finished();
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace zova
