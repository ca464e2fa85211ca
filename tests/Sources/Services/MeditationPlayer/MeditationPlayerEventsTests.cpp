/*
 * Drives the meditation player with fake sound sources and system notifications, and checks the
 * state, readiness, progress and playlist position it reports. A test opens one or more items,
 * takes the fake source that was built and lets it report buffering, progress or its end; the
 * results are read from the player, the source and the recording listener. Tests that need a
 * second player close and reset the first one before opening it.
 */
#include "PlayerTestSupport.hpp"

#include "foundation/NotificationCenter.hpp"
#include "media/AVAudioSession.hpp"

namespace zova::playertest {
namespace {

using namespace std::chrono_literals;
using State = MeditationPlayablePlayingState;
using Status = MeditationPlayableStatus::Case;

void post(const char* name) { foundation::NotificationCenter::defaultCenter()->post(name); }

TEST_F(PlayerFixture, ReadinessResumesOnlyWhatWasPlayingAndMayResume) {
    auto session = media::AVAudioSession::sharedInstance();
    const struct {
        const char* name;
        std::function<void(FakeSource&)> before;
        State after;
    } cases[] = {
        {"recovers from buffering", [](FakeSource& s) { s.buffer(); }, State::playing},
        {"recovers while an interruption holds",
         [&](FakeSource& s) {
             s.buffer();
             session->beginInterruption();
         },
         State::paused},
        {"must not resume in the background",
         [&](FakeSource&) {
             post("UIApplicationDidEnterBackgroundNotification");
             session->beginInterruption();
             session->endInterruption(media::AVAudioSessionInterruptionOptions::none);
         },
         State::paused},
        {"paused by the user", [&](FakeSource&) { player->pause(false); }, State::paused},
    };
    for (const auto& c : cases) {
        open(audioItem(MeditationKind::regular()));
        auto& source = readyStream();
        // Each case has to start from playing, or ending in `paused` would prove nothing.
        ASSERT_EQ(player->state(), State::playing);
        c.before(source);
        source.becomeReady();
        EXPECT_EQ(player->playableStatus().statusCase(), Status::ready) << c.name;
        EXPECT_EQ(player->state(), c.after) << c.name;
        // Player and source must agree; the state alone could say playing over silence.
        EXPECT_EQ(source.playing, c.after == State::playing) << c.name;
        // A new player for each case keeps a pause or a move to the background in one from
        // deciding the next.
        player->close();
        player.reset();
    }
}

TEST_F(PlayerFixture, BufferingHaltsTheSoundButKeepsThePlayingState) {
    open(audioItem(MeditationKind::regular()));
    auto& source = readyStream();
    source.buffer();
    // Buffering is not a pause: the status goes back to `downloading` while the state keeps what
    // the listener wanted, and readiness later resumes from that.
    EXPECT_EQ(player->playableStatus().statusCase(), Status::downloading);
    EXPECT_EQ(player->state(), State::playing);
    EXPECT_TRUE(player->playerWasPlayingBeforeBuffering());
    source.buffer();  // a second report while already loading changes nothing
    EXPECT_EQ(std::count(listener->statuses.begin(), listener->statuses.end(), Status::downloading), 2)
        << "once at the start, once for the buffering";
}

TEST_F(PlayerFixture, BreathingIsReadyAtOnceAndNeverStartsByItself) {
    open(item(MeditationKind::breathing()));
    ASSERT_EQ(sources->breathing.size(), 1u);
    EXPECT_EQ(player->playableStatus().statusCase(), Status::ready);
    // Readiness starts a stream by itself, as the other tests rely on; the breathing loop must
    // stay paused until `play`.
    sources->breathing.back()->becomeReady();
    EXPECT_EQ(player->state(), State::paused);
    player->play(false);
    EXPECT_TRUE(sources->breathing.back()->playing);

    player->close();
    player.reset();
    open(item(MeditationKind::breathing()), false);
    EXPECT_EQ(player->audioPlayable(), nullptr)
        << "without background sounds on offer there is no breathing loop";
}

TEST_F(PlayerFixture, ProgressOfLiveKindsRecordsNoSeeks) {
    const struct {
        MeditationKind kind;
        bool recorded;
    } cases[] = {{MeditationKind::open(60), false}, {MeditationKind::timed(600), true}};
    for (const auto& c : cases) {
        open(item(c.kind));
        player->play(false);
        time.run(2s);
        // Two seconds in, a jump back by 15 reaches past the beginning. The progress read one
        // second later must still be above 0.
        player->seekBy(-15, false);
        time.run(1s);
        EXPECT_GT(player->playingProgress(), 0) << c.kind.rawValue();
        EXPECT_EQ(player->seekHistory().empty(), !c.recorded) << c.kind.rawValue();
        player->close();
        player.reset();
    }
}

TEST_F(PlayerFixture, TheScreenHearsProgressOnlyInTheForegroundAndCatchesUpAfter) {
    open(audioItem(MeditationKind::regular()));
    auto& source = readyStream(100);
    source.position = 10;
    source.progress();
    ASSERT_EQ(listener->progress.size(), 1u);
    post("UIApplicationDidEnterBackgroundNotification");
    source.position = 20;
    source.progress();
    EXPECT_EQ(listener->progress.size(), 1u) << "nothing while in the background";
    // The player keeps following in the background, 20 of 100 seconds being 0.2; only the reports
    // to the listener stop.
    EXPECT_DOUBLE_EQ(player->playingProgress(), 0.2);
    // A paused source has no further progress to report, so the screen would keep showing 0.1
    // without the catch-up.
    player->pause(true);
    post("UIApplicationWillEnterForegroundNotification");
    ASSERT_EQ(listener->progress.size(), 2u) << "one catch-up on the way back";
    EXPECT_DOUBLE_EQ(listener->progress.back(), 0.2);
}

TEST_F(PlayerFixture, TheEndOfASingleItemFinishesTheSession) {
    open(audioItem(MeditationKind::regular()), false);
    auto& source = readyStream(20);
    // The clock and the fake source's position do not move each other, so both are brought to 20
    // seconds before the end is reported.
    time.run(20s);
    source.position = 20;
    source.end();
    EXPECT_EQ(listener->finished, 1);
    EXPECT_EQ(player->state(), State::paused);
    EXPECT_EQ(settings->temporarySecondsOfListening(), 20);
    EXPECT_FALSE(activity->listenedActivityModel()) << "the record is handed over";
}

TEST_F(PlayerFixture, APlaylistWrapsWithRepeatAndRepeatsOneItemWithRepeatOne) {
    // Stored before the player is opened, which takes its repeat mode from these settings.
    settings->defaults()->set("repeatMode", foundation::PropertyList("repeatAlbum"));
    open({audioItem(MeditationKind::music(), "https://media.zova.test/1.mp3"),
          audioItem(MeditationKind::music(), "https://media.zova.test/2.mp3")},
         1, false);
    EXPECT_EQ(player->repeatMode(), RepeatMode::repeatAlbum);
    // Playback was opened at index 1, the last of two, so its end has to wrap.
    readyStream().end();
    time.runUntilIdle();
    EXPECT_EQ(player->currentIndex(), 0u) << "the last item wraps to the first";
    EXPECT_EQ(stream().url.absoluteString(), "https://media.zova.test/1.mp3");
    readyStream();
    EXPECT_EQ(player->state(), State::playing) << "the next item starts by itself";

    player->setRepeatMode(RepeatMode::repeatOne);
    // Index and address stay the same when an item repeats, so the number of sources built is what
    // shows that it was started afresh.
    const auto built = sources->streams.size();
    stream().position = 50;
    stream().end();
    time.runUntilIdle();
    EXPECT_EQ(player->currentIndex(), 0u) << "repeat one stays on the item";
    EXPECT_EQ(sources->streams.size(), built + 1) << "and plays it again from a new source";
    EXPECT_EQ(stream().url.absoluteString(), "https://media.zova.test/1.mp3");
    EXPECT_EQ(listener->finished, 0);
}

TEST_F(PlayerFixture, ShuffleKeepsTheCurrentItemAndTheOriginalOrder) {
    std::vector<PlayerItem> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(
            audioItem(MeditationKind::soundscape(), "https://media.zova.test/" + std::to_string(i) + ".mp3"));
        items.back().title = "t" + std::to_string(i);
    }
    open(items, 2, false);
    player->toggleShuffle();
    EXPECT_EQ(player->shuffleMode(), ShuffleMode::enabled);
    // Looked up through `currentIndex`, because shuffling may move the current item to another
    // place; the title shows that it is still the one opened at index 2.
    EXPECT_EQ(player->meditations()[player->currentIndex()].title, "t2");
    EXPECT_EQ(settings->defaults()->string("shuffleMode"), "enabled");
    player->toggleShuffle();
    EXPECT_EQ(player->meditations(), items) << "the order comes back";
}

}  // namespace
}  // namespace zova::playertest
