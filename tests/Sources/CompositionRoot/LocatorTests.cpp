/*
 * Checks which kind of answer the shared locator gives for each requested type: a new object per
 * request, or one instance for the whole app. Each test resolves a type twice, or compares it with
 * a known instance, and looks at pointer identity. For the dependency sets it also checks that
 * their members are filled in and that the shared service among them is the one a direct request
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/TextHighlighting/TextParser.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/ReachabilityService/ReachabilityService.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

// Every test of this suite asks the app's own answers.
const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

// Two requests give two objects over the same stored values, so a write through either is read
// through the other. Both directions are tried: installed goes from first to second,
// appWasLaunching from second to first.
TEST(Locator, FreshAnswersAreDistinctAndUserSettingsShareTheirValues) {
    const auto first = Locator::shared().resolve<UserSettings>();
    const auto second = Locator::shared().resolve<UserSettings>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);

    first->set(foundation::PropertyList(true), UserSettingsKey::installed);
    EXPECT_TRUE(second->installed());
    second->appWasLaunching.setWrappedValue(true);
    EXPECT_TRUE(first->appWasLaunching.wrappedValue());
}

TEST(Locator, SharedAnswersAreOneInstanceEvenWhenRequestsRace) {
    // Sized before the threads start, so each thread writes its own element without a lock and the
    // vector never reallocates under them.
    std::vector<std::shared_ptr<IDebugLogsService>> answers(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        threads.emplace_back([&answers, i] { answers[i] = Locator::shared().resolve<IDebugLogsService>(); });
    }
    // Joining comes before any read, which makes the threads' writes visible here; a thread
    // destroyed while still joinable would end the process.
    for (auto& thread : threads) thread.join();
    ASSERT_NE(answers.front(), nullptr);
    for (const auto& answer : answers) EXPECT_EQ(answer, answers.front());
    // Requested by its interface, so the cast shows which implementation was registered.
    EXPECT_NE(std::dynamic_pointer_cast<DebugLogsService>(answers.front()), nullptr);
}

// A second theme manager would let the theme set through the locator differ from the one that
// ThemeManager::shared() holds.
TEST(Locator, ThemeManagerIsThePalettesOwnInstance) {
    EXPECT_EQ(Locator::shared().resolve<ThemeManager>(), ThemeManager::shared());
}

TEST(Locator, EachTextParserRequestGetsItsOwn) {
    const auto first = Locator::shared().resolve<TextParser>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, Locator::shared().resolve<TextParser>());
}

// The first service is kept alive during the second request, so the two addresses cannot match by
// reuse.
TEST(Locator, EveryReachabilityRequestGetsItsOwnService) {
    auto first = Locator::shared().resolve<IReachabilityService>();
    ASSERT_TRUE(first);
    EXPECT_NE(first, Locator::shared().resolve<IReachabilityService>());
    EXPECT_NE(dynamic_cast<ReachabilityService*>(first.get()), nullptr);
}

// Each player gets a complete set of its own, sharing the app's one listening record.
TEST(Locator, PlayerDependenciesAreCompleteAndShareTheListeningRecord) {
    const auto first = Locator::shared().resolve<MeditationPlayer::Dependencies>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, Locator::shared().resolve<MeditationPlayer::Dependencies>());
    // The set itself is new for each request, so each member is checked for being present and not
    // only the set.
    EXPECT_TRUE(first->settings && first->listenedActivity && first->healthKit && first->sources &&
                first->downloads && first->artworkLoader);
    EXPECT_EQ(first->listenedActivity, Locator::shared().resolve<IListenedActivityService>());
}

// Each notification-permission flow gets a complete set, asking the app's one reminder service.
TEST(Locator, NotificationPermissionDependenciesAreCompleteAndShareTheReminderService) {
    const auto dependencies = Locator::shared().resolve<NotificationsInteraction::Dependencies>();
    ASSERT_NE(dependencies, nullptr);
    // These two are only checked for being set; neither is called, so no alert or settings screen
    // opens.
    EXPECT_TRUE(dependencies->settingsAlert && dependencies->openSettings);
    EXPECT_EQ(dependencies->notificationsManager, Locator::shared().resolve<NotificationsManager>());
}

}  // namespace
}  // namespace zova
