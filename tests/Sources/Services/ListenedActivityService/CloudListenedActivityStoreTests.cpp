// Listening records in the embedded back end: owned by the signed-in user, never merged, and
// kept through a lost connection and a restart until the server has them.
#include <gtest/gtest.h>

#include "../../../platform/cloud/CloudTestSupport.hpp"
#include "Services/ListenedActivityService/CloudListenedActivityStore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/User.hpp"

namespace zova {
namespace {

using cloudtest::Device;
using cloudtest::wait;
using foundation::Date;
using Saved = std::expected<void, foundation::Error>;
using Records = std::expected<std::vector<ListenedActivityModel>, foundation::Error>;

// Builds a completed record with one 60-second stretch that finishes at `end`; for 5000 that is
// 4940 to 5000, dated 5000.
ListenedActivityModel listening(const char* id, double end) {
    ListenedActivityModel record{id, "en", std::nullopt, Date{end}, false, true, {}};
    record.addNonInterruptibleSession({Date{end - 60}, Date{end}});
    return record;
}

std::shared_ptr<cloud::User> signInAnonymously(Device& device) {
    auto result = wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    return result ? result->user : nullptr;
}

TEST(CloudListenedActivityStore, RecordsOfTheSameSecondStaySeparateAndComeBackNewestFirst) {
    auto phone = Device::make("phone");
    CloudListenedActivityStore store(phone.db, phone.auth);
    EXPECT_EQ(wait<Saved>([&](auto done) { store.save(listening("a", 100.2), done); }).error().code,
              static_cast<long>(cloud::FirestoreErrorCode::unauthenticated))
        << "nothing is written without a signed-in user";

    const auto user = signInAnonymously(phone);
    ASSERT_TRUE(user);
    EXPECT_TRUE(wait<Saved>([&](auto done) { store.save(listening("a", 100.2), done); }));
    // 100.2 and 100.7 both drop to second 100. That name is taken by the first record, so the
    // second is written under 101 and does not overwrite it.
    EXPECT_TRUE(wait<Saved>([&](auto done) { store.save(listening("b", 100.7), done); }));
    const auto base = "users/" + user->uid() + "/listenedActivity/";
    // Reading from the server rather than the cache proves that the write has arrived there.
    EXPECT_TRUE(phone.get(base + "100", cloud::FirestoreSource::server)->exists());
    auto second = phone.get(base + "101", cloud::FirestoreSource::server);
    ASSERT_TRUE(second->exists()) << "the later record takes the next free second";
    EXPECT_EQ(*second->data()->at("meditationId").stringValue(), "b");

    auto records = wait<Records>([&](auto done) { store.latestRecords(done); });
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    // Latest end first: 100.7 comes before 100.2, the reverse of the order of saving.
    EXPECT_EQ((*records)[0].meditationId, "b");
    EXPECT_EQ((*records)[1].meditationId, "a");
}

TEST(CloudListenedActivityStore, ARecordMadeOfflineReachesTheServerAfterARestart) {
    // Both runs open this same folder; it carries the signed-in user and the unsent record from
    // one to the other.
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "laptop";
    std::string uid;
    {
        auto laptop = Device::make("laptop-first-run", folder);
        // Signing in comes before the server goes offline, because the record is stored under this
        // uid.
        uid = signInAnonymously(laptop)->uid();
        cloudtest::ServerOffline offline;
        CloudListenedActivityStore store(laptop.db, laptop.auth);
        // No completion is passed and nothing is waited for: the server cannot confirm the write
        // while it is offline.
        store.save(listening("offline", 5000));
        // Gives the main loop time to run what the save has queued before the first device goes
        // out of scope.
        foundation::RunLoop::main().runFor(std::chrono::milliseconds(300));
    }
    auto restarted = Device::make("laptop-second-run", folder);
    ASSERT_EQ(restarted.auth->currentUser()->uid(), uid) << "the same user after the restart";
    // Holds the test until the writes left over from the first run are confirmed; a server read
    // before that could miss the record.
    wait<std::optional<foundation::Error>>(
        [&](auto done) { restarted.db->waitForPendingWrites(std::move(done)); });
    auto document = restarted.get("users/" + uid + "/listenedActivity/5000", cloud::FirestoreSource::server);
    ASSERT_TRUE(document && document->exists());
    EXPECT_EQ(*document->data()->at("meditationId").stringValue(), "offline");
}

}  // namespace
}  // namespace zova
