// The intents service: what each kind of request opens, the request kept until the catalogue's
// first load, and the silent ends (no onboarding, no window, nothing to open).
#include <set>

#include "IntentsFixture.hpp"

namespace zova::intentstest {
namespace {

// Covers the kinds whose pick is fixed. The draw is 0 in both cases, and the first session of the
// daily course is found through its long id, "breath-long".
TEST_F(IntentsTest, EachKindOpensItsPickFromTheSelectedScreenAfterTheNavigationIsRestored) {
    struct Case {
        SessionType kind;
        std::size_t draw;
        std::string opened;
    };
    const Case cases[] = {
        // Today's practice is a course: its first session opens, not the course.
        {SessionType::meditation, 0, "breath-session"},
        {SessionType::whiteNoise, 0, std::string(ContentStore::fixedCardDocumentId)},
    };
    // The load notice comes first; without it the requests below would be kept instead of opened.
    updater->dataLoaded();
    for (const auto& [kind, draw, opened] : cases) {
        openings.clear();
        nextDraw = draw;
        service->play(kind);
        EXPECT_TRUE(openings.empty()) << "opening waits for the main queue";
        // Runs the continuation that the fake navigation queued, which is where the opening
        // happens.
        settle();
        ASSERT_EQ(openings.size(), 1u) << SessionDestinationModel::rawValue(kind);
        EXPECT_EQ(openings[0].documentId, opened);
        EXPECT_EQ(openings[0].from, MetricsFrom::shortcut);
        EXPECT_EQ(openings[0].screen, navigation->screens[0].get());
        // The count is not reset between cases, so the snapshot is compared with the running
        // total. A restore that came after the opening would make the two differ.
        EXPECT_EQ(openings[0].restoresBefore, navigation->restores) << "restored before it opened";
    }
}

TEST_F(IntentsTest, RandomKindsDrawAnIndexAmongAllCardsOfTheirTypes) {
    updater->dataLoaded();
    std::set<std::string> stories;
    // Three stories give the draws 0, 1 and 2. Together they must reach all three cards, whatever
    // order the candidates are held in.
    for (std::size_t index = 0; index < 3; ++index) {
        nextDraw = index;
        service->play(SessionType::sleepStory);
        settle();
    }
    for (const auto& opening : openings) stories.insert(opening.documentId);
    EXPECT_EQ(stories, (std::set<std::string>{"story-a", "story-b", "story-c"}));
    EXPECT_EQ(drawCounts, (std::vector<std::size_t>{3, 3, 3}));

    // A soundscape is a sound or a sound set; a set opens its first sound's card.
    openings.clear();
    drawCounts.clear();
    std::set<std::string> sounds;
    for (std::size_t index = 0; index < 2; ++index) {
        nextDraw = index;
        service->play(SessionType::soundscape);
        settle();
    }
    for (const auto& opening : openings) sounds.insert(opening.documentId);
    // One draw picks the sound and the other the set, whose first item "rain-long" resolves to the
    // same card. Two openings therefore leave a single id.
    EXPECT_EQ(sounds, (std::set<std::string>{"rain"}));
    EXPECT_EQ(drawCounts, (std::vector<std::size_t>{2, 2}));
}

TEST_F(IntentsTest, NothingOpensWhenThereIsNothingOfTheKindOrNoCardForAContainersFirstItem) {
    auto withoutStories = usualCatalogue();
    // Takes away the stories, the white-noise card and the session card. The course stays, so
    // meditation still finds today's practice but no card for its first session.
    std::erase_if(withoutStories, [](const Card& card) {
        return card.type == CardType::bedtimeStory || card.documentId == ContentStore::fixedCardDocumentId ||
               card.documentId == "breath-session";
    });
    setCatalogue(withoutStories);
    updater->dataLoaded();
    for (auto kind : {SessionType::sleepStory, SessionType::whiteNoise, SessionType::meditation}) {
        service->play(kind);
        settle();
    }
    // Now there is no practice for today at all, the other way for meditation to come up empty.
    daily->setDailyItemLongId(std::nullopt);
    service->play(SessionType::meditation);
    settle();
    // Calling front() on an empty list is not a problem here, because the message is evaluated
    // only when the check fails, and then the list has an entry.
    EXPECT_TRUE(openings.empty()) << openedIds().front();
    // With nothing to open, the user's navigation must be left as it was, so no restore is asked
    // for either.
    EXPECT_EQ(navigation->restores, 0);
}

TEST_F(IntentsTest, TheOpeningStopsAtTheFirstScreenThatFailsToOpenIt) {
    navigation->screens = {ui::UIViewController::make(), ui::UIViewController::make()};
    updater->dataLoaded();
    service->play(SessionType::whiteNoise);
    settle();
    EXPECT_EQ(openings.size(), 2u) << "one opening for each tracked tab bar";
    openings.clear();
    openingSucceeds = false;
    service->play(SessionType::whiteNoise);
    settle();
    // The first screen reports failure, so the second is not tried: one recorded opening instead
    // of the two above.
    EXPECT_EQ(openings.size(), 1u);
}

TEST_F(IntentsTest, ARequestBeforeTheFirstLoadWaitsAndOnlyTheLatestOpensEvenAfterAFailedLoad) {
    EXPECT_EQ(updater->delegates.size(), 1u) << "the service registers for the notices";
    service->play(SessionType::sleepStory);
    // No load has been announced yet, so this request replaces the sleep story instead of queuing
    // behind it.
    service->play(SessionType::whiteNoise);
    settle();
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(service->pendingIntent(), SessionType::whiteNoise);

    // A failed load also ends the waiting. The catalogue from set-up is still there, so the
    // white-noise card can be opened from it.
    updater->dataLoaded(foundation::Error{"test", 1, "offline", {}});
    settle();
    EXPECT_TRUE(service->isReady());
    EXPECT_EQ(openedIds(), (std::vector<std::string>{std::string(ContentStore::fixedCardDocumentId)}));
    EXPECT_FALSE(service->pendingIntent());

    updater->dataLoaded();
    settle();
    EXPECT_EQ(openings.size(), 1u) << "a later load replays nothing";
}

TEST_F(IntentsTest, WithoutOnboardingOrAWindowARequestIsDroppedForGood) {
    // The first pair of requests fails on onboarding, the second on the missing window. Both
    // conditions are put right before the load, so anything the service had kept would show up as
    // an opening or a parked wait.
    settings->set(false, "doneOnboarding");
    service->play(SessionType::whiteNoise);
    service->startMoodCheckIn();
    settings->set(true, "doneOnboarding");
    keyWindow = nullptr;
    service->play(SessionType::sleepStory);
    service->startMoodCheckIn();
    keyWindow = window;
    updater->dataLoaded();
    settle();
    EXPECT_TRUE(openings.empty());
    EXPECT_TRUE(childCoordinatorWaits.empty());
}

TEST_F(IntentsTest, AWaitingRequestWhoseWindowWasDroppedIsDiscarded) {
    auto dropped = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    keyWindow = dropped;
    service->play(SessionType::whiteNoise);
    keyWindow = window;
    // Lets go of the test's last reference to the window the request was made in. The current key
    // window is valid by now, but it must not take that window's place.
    dropped.reset();
    updater->dataLoaded();
    settle();
    EXPECT_TRUE(openings.empty());
}

TEST_F(IntentsTest, AMoodCheckInWaitsForTheFirstChildFlowNotForTheCatalogue) {
    service->startMoodCheckIn();
    settle();
    ASSERT_EQ(childCoordinatorWaits.size(), 1u);
    EXPECT_TRUE(navigation->moodTrackers.empty());
    // Plays the arrival of the first child flow. No load was ever announced, which is why the
    // service is still not ready below.
    childCoordinatorWaits[0]();
    settle();
    EXPECT_EQ(navigation->moodTrackers, (std::vector<MetricsFrom>{MetricsFrom::shortcut}));
    EXPECT_FALSE(service->isReady());

    // A service that has gone by the time the flow is there opens nothing.
    service->startMoodCheckIn();
    // The parked work outlives the service here, so it must notice that the service is gone. The
    // count stays at the one tracker opened before.
    service.reset();
    childCoordinatorWaits[1]();
    settle();
    EXPECT_EQ(navigation->moodTrackers.size(), 1u);
}

TEST(SystemRandomIndex, StaysBelowTheCountAndReachesEveryIndex) {
    std::set<std::size_t> seen;
    // With even odds, the chance that 400 draws miss one of four indexes is about 4 × 0.75^400,
    // below 1e-49, so a failure points to the draw and not to bad luck.
    for (int i = 0; i < 400; ++i) {
        const auto index = systemRandomIndex(4);
        ASSERT_LT(index, 4u);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(systemRandomIndex(1), 0u);
}

}  // namespace
}  // namespace zova::intentstest
