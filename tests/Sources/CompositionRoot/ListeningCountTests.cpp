// The app's own services around one finished listening: the sessions and seconds figures (the
// storage's copy of the account plus what the device still holds) count it once, right after its
// write and after the storage reads the account again.
#include <gtest/gtest.h>

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

TEST(ListeningCount, AFinishedListeningCountsOnceAfterTheAccountIsReadAgain) {
    auto& locator = Locator::shared();
    const auto settings = locator.resolve<UserSettings>();
    const auto storage = locator.resolve<MeditationStorage>();
    const auto activity = locator.resolve<IListenedActivityService>();
    if (!cloud::Auth::auth()->currentUser()) {
        bool signedIn = false;
        cloud::Auth::auth()->signInAnonymously([&](auto result) { signedIn = result.has_value(); });
        ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return signedIn; }, std::chrono::seconds(30)));
    }
    settings->resetTemporaryListening();
    foundation::runBlocking(storage->fetchUserActivityInfo(true), std::chrono::seconds(30));
    const auto sessions = [&] {
        return storage->fetchedSessionsCount().value_or(0) + settings->temporarySessionsCount();
    };
    const auto seconds = [&] {
        return storage->fetchedListenedSeconds().value_or(0) + settings->temporarySecondsOfListening();
    };
    const auto sessionsBefore = sessions();
    const auto secondsBefore = seconds();

    ListenedActivityModel record;
    record.meditationId = "count-story";
    record.date = foundation::Date::now();
    record.completed = true;
    record.addNonInterruptibleSession({record.date - 240.0, record.date});
    settings->set(foundation::PropertyList(std::int64_t{240}), UserSettingsKey::temporarySecondsOfListening);
    activity->listenedActivityModel() = record;
    PlayerItem item;
    item.itemLongId = "count-story";
    item.kind = MeditationKind::sleepStory();
    activity->commitListenedActivity(item);
    EXPECT_EQ(sessions(), sessionsBefore + 1) << "counted on the device at once";
    // The account read back after the write takes the listening over from the device.
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return settings->temporarySessionsCount() == 0; },
                                                     std::chrono::seconds(30)));
    EXPECT_EQ(sessions(), sessionsBefore + 1);
    EXPECT_EQ(seconds(), secondsBefore + 240);

    foundation::runBlocking(storage->fetchUserActivityInfo(true), std::chrono::seconds(30));
    EXPECT_EQ(sessions(), sessionsBefore + 1) << "read again: still once";
    EXPECT_EQ(seconds(), secondsBefore + 240);
}

}  // namespace
}  // namespace zova
