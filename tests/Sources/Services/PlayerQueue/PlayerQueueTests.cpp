/*
 * Drives the player queue against a host that writes down each request, then compares the whole
 * list, so a missing, extra or misplaced call fails. Tables run one action per row from a given
 * index and playback position, first without repeat and then with the album repeating. Further
 * tests cover repeat-one, long loops, a doubled end report, shuffle and the restoring of stored
 * modes. Host and settings belong to the fixture and are shared by the queues a test builds, so
 * the recorded calls are cleared whenever a queue is made, and the table loops also reset the
 * host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Services/PlayerQueue/IPlayerQueueHost.hpp"
#include "Services/PlayerQueue/PlayerQueue.hpp"
#include "testsupport/RecordingDebugLogs.hpp"

namespace zova {
namespace {

using Calls = std::vector<std::string>;

// Records what the queue asks of the player, in order.
struct RecordingHost : IPlayerQueueHost {
    std::optional<double> position = 0.0;
    // Raised by markSessionCompleted and read by the queue: an end reported while it is true
    // counts as a repeat of one already handled.
    bool fullSession = false;
    Calls calls;

    std::optional<double> sourceCurrentTime() const override { return position; }
    void loadCurrentItem() override { calls.push_back("load"); }
    void seekToStart() override { calls.push_back("seek0"); }
    void pauseSession() override { calls.push_back("pause"); }
    void recordListening() override { calls.push_back("record"); }
    void markSessionCompleted() override {
        fullSession = true;
        calls.push_back("complete");
    }
    void closeListeningRecord() override { calls.push_back("close"); }
    bool didFullSession() const override { return fullSession; }
    // Lowers the flag without a log entry, so the expected sequences say nothing of it. The same
    // goes for the artwork request below.
    void clearDidFullSession() override { fullSession = false; }
    void clearSyncSessionOnDeinit() override { calls.push_back("noSyncOnDeinit"); }
    void setNeedToUpdateAlbumArtwork() override {}
    void showLockScreenRepeatMode(RepeatMode mode) override {
        // The mode is part of the entry, as in "lockRepeat:repeatAlbum", so a call with the wrong
        // mode fails the comparison too.
        calls.push_back("lockRepeat:" + std::string(rawValue(mode)));
    }
    void showLockScreenShuffleMode(ShuffleMode mode) override {
        calls.push_back("lockShuffle:" + std::string(rawValue(mode)));
    }
    void repeatModeChangedByPlayer(RepeatMode mode) override {
        calls.push_back("repeatChanged:" + std::string(rawValue(mode)));
    }
    void sessionFinished() override { calls.push_back("finished"); }
};

// Builds music items named item-0, item-1 and so on, all playable except the listed indices. Each
// listed index must be below count, as it is used unchecked. The music kind matters to the loop
// tests: a repeated sound keeps its record open, while a regular session does not.
std::vector<PlayerItem> queueOf(std::size_t count, std::vector<std::size_t> unavailable = {}) {
    std::vector<PlayerItem> items(count);
    for (std::size_t i = 0; i < count; ++i) {
        items[i].itemLongId = "item-" + std::to_string(i);
        items[i].kind = MeditationKind::music();
    }
    for (auto i : unavailable) items[i].availability = MeditationAvailability::notAvailableComingSoon;
    return items;
}

struct QueueFixture : ::testing::Test {
    RecordingHost host;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<testsupport::RecordingDebugLogs> logs =
        std::make_shared<testsupport::RecordingDebugLogs>();

    // Uses a fixed picker in place of chance, so shuffling gives the same order on every run. An
    // empty repeat leaves the stored mode untouched, which the restore test depends on.
    PlayerQueue make(std::vector<PlayerItem> items, std::size_t index,
                     std::optional<RepeatMode> repeat = {}) {
        PlayerQueue queue(
            host, std::move(items), index, PlaybackModesStore(settings),
            [](std::size_t bound) { return bound - 1; }, logs);  // reverses the rest
        if (repeat) queue.setRepeatMode(*repeat);
        // Setting the repeat mode already talks to the host, so the log is emptied here and tests
        // see only what their own action causes.
        host.calls.clear();
        return queue;
    }
};

// Skipping writes "record" before "close", so the listening is noted while its record is still
// open. There is no "complete", because the user left the item early.
const Calls kUserMove{"record", "close", "load"};
const Calls kEndedMove{"record", "complete", "close", "load"};
// The same item starting over by itself: one listening, its record stays open.
const Calls kLoop{"record", "complete", "load"};
// Going back to the start of the same item only seeks: nothing is loaded and the listening record
// stays open.
const Calls kRestart{"record", "seek0"};
// When nothing follows, the queue pauses and reports the end instead of loading. Neither "record"
// nor "complete" is expected from the queue on this path.
const Calls kSessionEnd{"pause", "finished", "noSyncOnDeinit", "close"};

TEST_F(QueueFixture, MovesWithoutRepeat) {
    struct Case {
        const char* name;
        std::size_t count;
        std::vector<std::size_t> unavailable;
        std::size_t index;
        double position;
        // A pointer to member lets each row name its action, and one loop body calls it on a fresh
        // queue.
        void (PlayerQueue::*action)();
        std::size_t indexAfter;
        Calls calls;
    };
    // Position decides what previous does: at 2 s it moves from index 2 to 1, at 4 s it restarts
    // index 2. An unplayable neighbour is not jumped over: with item 2 blocked, the end of item 1
    // finishes the session although item 3 is playable. A single item is special, since previous
    // after 4 s reloads it as a user move rather than seeking, and at 2 s does nothing.
    const Case cases[] = {
        {"next in the middle", 5, {}, 2, 0, &PlayerQueue::playNext, 3, kUserMove},
        {"next at the last index", 5, {}, 4, 0, &PlayerQueue::playNext, 4, {}},
        {"next onto an unplayable item", 5, {3}, 2, 0, &PlayerQueue::playNext, 2, {}},
        {"next of a single item", 1, {}, 0, 0, &PlayerQueue::playNext, 0, {}},
        {"last item ends: session over", 5, {}, 4, 0, &PlayerQueue::itemDidPlayToEnd, 4, kSessionEnd},
        {"item ends: the next starts", 5, {}, 1, 0, &PlayerQueue::itemDidPlayToEnd, 2, kEndedMove},
        {"item ends before an unplayable one", 5, {2}, 1, 0, &PlayerQueue::itemDidPlayToEnd, 1, kSessionEnd},
        {"previous after 2 s moves back", 5, {}, 2, 2, &PlayerQueue::playPrevious, 1, kUserMove},
        {"previous after 4 s restarts", 5, {}, 2, 4, &PlayerQueue::playPrevious, 2, kRestart},
        {"previous at index 0 restarts", 5, {}, 0, 2, &PlayerQueue::playPrevious, 0, kRestart},
        {"previous onto an unplayable item restarts", 5, {1}, 2, 0, &PlayerQueue::playPrevious, 2, kRestart},
        {"previous of a single item after 4 s restarts it",
         1,
         {},
         0,
         4,
         &PlayerQueue::playPrevious,
         0,
         kUserMove},
        {"previous of a single item at 2 s does nothing", 1, {}, 0, 2, &PlayerQueue::playPrevious, 0, {}},
    };
    for (const auto& c : cases) {
        // Clears the completed flag as well as the calls; left raised, it could make the ending in
        // a later row look like a second report.
        host = RecordingHost{};
        host.position = c.position;
        auto queue = make(queueOf(c.count, c.unavailable), c.index);
        (queue.*c.action)();
        EXPECT_EQ(queue.currentIndex(), c.indexAfter) << c.name;
        EXPECT_EQ(host.calls, c.calls) << c.name;
    }
}

TEST_F(QueueFixture, MovesWithRepeatAlbum) {
    struct Case {
        const char* name;
        std::size_t count;
        std::vector<std::size_t> unavailable;
        std::size_t index;
        double position;
        void (PlayerQueue::*action)();
        std::size_t indexAfter;
        Calls calls;
    };
    // Wrapping backwards searches for a playable item: from index 0 with item 4 blocked, previous
    // lands on 3. Next does not search in the same way: with item 1 of three blocked it stays at
    // 0, although item 2 is playable. When the playing item is the only playable one, its end
    // loops it, while next does nothing unless the queue holds just that item, which is then
    // reloaded as a user move.
    const Case cases[] = {
        {"last item ends: back to the first", 5, {}, 4, 0, &PlayerQueue::itemDidPlayToEnd, 0, kEndedMove},
        {"next at the last index wraps", 5, {}, 4, 0, &PlayerQueue::playNext, 0, kUserMove},
        {"next with one playable item does nothing", 3, {1, 2}, 0, 0, &PlayerQueue::playNext, 0, {}},
        {"next at index 0 with nothing after playable", 3, {1}, 0, 0, &PlayerQueue::playNext, 0, {}},
        {"previous at index 0 goes to the last playable",
         5,
         {4},
         0,
         1,
         &PlayerQueue::playPrevious,
         3,
         kUserMove},
        {"previous past 3 s restarts", 5, {}, 2, 3.5, &PlayerQueue::playPrevious, 2, kRestart},
        {"single item ends: it starts again", 1, {}, 0, 0, &PlayerQueue::itemDidPlayToEnd, 0, kLoop},
        {"the only playable item ends: it starts again",
         3,
         {1, 2},
         0,
         0,
         &PlayerQueue::itemDidPlayToEnd,
         0,
         kLoop},
        {"next of a single item restarts it", 1, {}, 0, 0, &PlayerQueue::playNext, 0, kUserMove},
    };
    for (const auto& c : cases) {
        host = RecordingHost{};
        host.position = c.position;
        // The same loop as without repeat, but the mode is set before the action, so differences
        // in the results come from the mode.
        auto queue = make(queueOf(c.count, c.unavailable), c.index, RepeatMode::repeatAlbum);
        (queue.*c.action)();
        EXPECT_EQ(queue.currentIndex(), c.indexAfter) << c.name;
        EXPECT_EQ(host.calls, c.calls) << c.name;
    }
}

TEST_F(QueueFixture, RepeatOneRestartsUntilTheUserSkips) {
    auto queue = make(queueOf(5), 2, RepeatMode::repeatOne);
    // A natural end under repeat-one stays on index 2 and keeps the record open, because these
    // items are music.
    queue.itemDidPlayToEnd();
    EXPECT_EQ(queue.currentIndex(), 2u);
    EXPECT_EQ(host.calls, kLoop);

    host.calls.clear();
    // A skip under repeat-one would otherwise be stuck on the same item, so the queue first
    // changes to repeatAlbum, tells the host, and then moves from 2 to 3.
    queue.playNext();
    EXPECT_EQ(queue.repeatMode(), RepeatMode::repeatAlbum);
    EXPECT_EQ(queue.currentIndex(), 3u);
    EXPECT_EQ(host.calls,
              (Calls{"lockRepeat:repeatAlbum", "repeatChanged:repeatAlbum", "record", "close", "load"}));
    EXPECT_EQ(settings->repeatMode(), "repeatOne") << "the stored mode is not rewritten by the player";

    // With one item there is nowhere to move, so repeat-one survives the skip and the item is
    // reloaded.
    auto single = make(queueOf(1), 0, RepeatMode::repeatOne);
    single.playNext();
    EXPECT_EQ(single.repeatMode(), RepeatMode::repeatOne);
    EXPECT_EQ(host.calls, kUserMove);
}

// A ten-second sound on repeat for as long as a night: every pass is counted and completes the
// item, and the listening ends in one record when the user moves on, not one record a pass.
TEST_F(QueueFixture, ASoundOnRepeatIsOneListeningRecordHoweverOftenItLoops) {
    const struct {
        const char* name;
        std::size_t count;
        RepeatMode mode;
    } cases[] = {
        {"a single sound, repeat all", 1, RepeatMode::repeatAlbum},
        {"one of a playlist, repeat one", 5, RepeatMode::repeatOne},
    };
    for (const auto& c : cases) {
        host = RecordingHost{};
        auto queue = make(queueOf(c.count), 0, c.mode);
        // 2,900 passes of ten seconds are 29,000 s, a little over eight hours.
        for (int pass = 0; pass < 2'900; ++pass) queue.itemDidPlayToEnd();
        // Captures by reference and counts afresh on each call, so the last check also sees what
        // playNext added.
        const auto counted = [&](const char* call) {
            return std::count(host.calls.begin(), host.calls.end(), call);
        };
        EXPECT_EQ(counted("record"), 2'900) << c.name;
        EXPECT_EQ(counted("complete"), 2'900) << c.name;
        EXPECT_EQ(counted("close"), 0) << c.name;
        queue.playNext();
        EXPECT_EQ(counted("close"), 1) << c.name << ": the user's move ends the listening";
    }
    // A session heard again is a session more, each pass its own record.
    auto sessions = queueOf(1);
    // Only the kind differs from the looping sounds above, and that alone adds "close" to the
    // sequence of each pass.
    sessions[0].kind = MeditationKind::regular();
    host = RecordingHost{};
    auto queue = make(sessions, 0, RepeatMode::repeatOne);
    queue.itemDidPlayToEnd();
    EXPECT_EQ(host.calls, kEndedMove);
}

// With the flag already raised, a further end must not complete, close or finish anything again;
// the queue only pauses and traces. The trace list is compared whole, so building the queue must
// not trace anything either.
TEST_F(QueueFixture, EndReportedTwiceOnlyPrintsTheLine) {
    auto queue = make(queueOf(1), 0);
    host.fullSession = true;  // the presenter already marked it completed
    queue.itemDidPlayToEnd();
    EXPECT_EQ(host.calls, (Calls{"pause"}));
    EXPECT_EQ(logs->traces, (std::vector<std::string>{
                                "audioPlayableDidStopPlaying(_:)",
                                "NSNotification.Name.AVPlayerItemDidPlayToEndTime is double called"}));
}

TEST_F(QueueFixture, RepeatCyclesAndIsStored) {
    auto queue = make(queueOf(1), 0);
    const RepeatMode cycle[] = {RepeatMode::repeatAlbum, RepeatMode::repeatOne, RepeatMode::none};
    for (auto expected : cycle) {
        // An empty argument steps to the next mode, starting from none: repeatAlbum, repeatOne,
        // then none again. A given mode is set directly, as after the loop.
        queue.setRepeatMode(std::nullopt);
        EXPECT_EQ(queue.repeatMode(), expected);
        EXPECT_EQ(settings->repeatMode(), rawValue(expected));
    }
    queue.setRepeatMode(RepeatMode::repeatOne);
    EXPECT_EQ(host.calls.back(), "lockRepeat:repeatOne");
}

TEST_F(QueueFixture, ShuffleOnPutsTheCurrentFirstAndOffRestoresTheOrder) {
    auto items = queueOf(5);
    auto queue = make(items, 2);
    queue.toggleShuffle();
    EXPECT_EQ(settings->shuffleMode(), "enabled");
    EXPECT_EQ(host.calls, (Calls{"lockShuffle:enabled"}));
    ASSERT_EQ(queue.meditations().size(), 5u);
    EXPECT_EQ(queue.currentIndex(), 0u);
    EXPECT_EQ(queue.currentItem().itemLongId, "item-2");
    // The original order is kept aside while shuffle is on; it is what switching off puts back.
    EXPECT_EQ(queue.initialMeditations(), items);
    // Sorts a copy, leaving the queue as it is. Comparing ids as text gives the numeric order here
    // because the numbers have a single digit.
    auto sorted = queue.meditations();
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.itemLongId < b.itemLongId; });
    EXPECT_EQ(sorted, items) << "the same items, reordered";

    queue.playNext();  // now at the shuffled queue's second item
    // Copied before the toggle, which rearranges the queue. Switching shuffle off must find this
    // item again in the old order rather than keep its index.
    const auto playing = queue.currentItem();
    queue.toggleShuffle();
    EXPECT_EQ(settings->shuffleMode(), "disabled");
    EXPECT_EQ(queue.meditations(), items);
    EXPECT_EQ(queue.currentItem(), playing);
    EXPECT_TRUE(queue.initialMeditations().empty());
}

// A stored repeatOne comes back as repeatAlbum for this queue of four, so it does not open stuck
// on one item. Shuffle is restored as well and brings item-3 from index 3 to the front.
TEST_F(QueueFixture, StoredModesRestoreForPlaylists) {
    settings->set(foundation::PropertyList("repeatOne"), UserSettingsKey::repeatMode);
    settings->set(foundation::PropertyList("enabled"), UserSettingsKey::shuffleMode);
    auto queue = make(queueOf(4), 3);
    queue.restoreStoredModes();
    EXPECT_EQ(queue.repeatMode(), RepeatMode::repeatAlbum);
    EXPECT_EQ(queue.shuffleMode(), ShuffleMode::enabled);
    EXPECT_EQ(queue.currentItem().itemLongId, "item-3");
    EXPECT_EQ(queue.currentIndex(), 0u);
}

TEST(PlayerQueueDeathTest, RefusesAnEmptyQueueOrAnIndexOutside) {
    RecordingHost host;
    auto settings = std::make_shared<UserSettings>();
    // Index 0 is outside an empty queue too, so the expected message shows that emptiness is what
    // gets reported.
    EXPECT_DEATH(PlayerQueue(host, {}, 0, PlaybackModesStore(settings)), "at least one item");
    // Two items allow indices 0 and 1; 2 is the first one refused.
    EXPECT_DEATH(PlayerQueue(host, queueOf(2), 2, PlaybackModesStore(settings)), "outside the queue");
}

}  // namespace
}  // namespace zova
