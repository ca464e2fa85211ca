/*
 * Runs AVPlayer on local files and app resources under manual time, and compares the captured
 * output with what the player and its item report. Loading, seeking and playback make progress as
 * time runs, so a test makes its calls, runs the clock, then looks at the state. Those that use
 * open() begin with an item that is ready; the others build the player themselves to watch loading
 * or failure. Observers and completion handlers append to local lists, which show the order of
 * events and any repeats.
 */
#include "AudioTestSupport.hpp"

#include "media/AVPlayer.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioEngine.hpp"
#include "media/MediaError.hpp"

#include "foundation/NotificationCenter.hpp"
#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

using namespace media;
using namespace std::chrono_literals;

namespace {

// A player on a WAV fixture, under manual time, with the headless output captured.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::shared().setCapturesOutput(true); }
    // The player is released first, so playback cannot go on adding steps to the clock while the
    // remaining work runs out.
    void TearDown() override {
        player.reset();
        time.runUntilIdle();
        AudioEngine::shared().setCapturesOutput(false);
    }

    // The 50 ms let the item load, which happens after make() has returned. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    void open(const std::filesystem::path& path) {
        player = AVPlayer::make(foundation::URL::fileURL(path));
        time.run(50ms);
        ASSERT_EQ(player->currentItem()->status(), AVPlayerItemStatus::readyToPlay);
    }
    // What the output rendered over the next `duration` of manual time.
    std::vector<float> listen(foundation::Duration duration) {
        AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return AudioEngine::shared().takeCapturedOutput();
    }

    testsupport::ManualTime time;
    std::shared_ptr<AVPlayer> player;
};

// A sine's RMS is its amplitude divided by the square root of two, here about 0.354.
const double kHalfScaleToneRms = 0.5 / std::sqrt(2.0);

}  // namespace

TEST_F(PlayerFixture, PlaysAToneAtItsLevelAndPauseIsSilent) {
    open(mediatest::writeWav("tone.wav", 3.0, 48000, 2, mediatest::tone(1000, 0.5)));
    EXPECT_NEAR(player->currentItem()->duration().seconds(), 3.0, 1e-6);
    EXPECT_EQ(player->timeControlStatus(), AVPlayerTimeControlStatus::paused);
    EXPECT_EQ(mediatest::peak(listen(100ms)), 0.0) << "nothing plays before play()";

    player->play();
    const auto heard = listen(500ms);
    EXPECT_EQ(player->timeControlStatus(), AVPlayerTimeControlStatus::playing);
    EXPECT_NEAR(mediatest::rms(heard), kHalfScaleToneRms, 0.01);
    // The 100 ms listened to before play() add nothing, so the position is the 500 ms played.
    EXPECT_NEAR(player->currentTime().seconds(), 0.5, 0.011);

    player->pause();
    EXPECT_EQ(mediatest::peak(listen(300ms)), 0.0);
    EXPECT_NEAR(player->currentTime().seconds(), 0.5, 0.011) << "paused time stands still";

    EXPECT_FALSE(time.clock().nextDeadline()) << "nothing plays, so the output takes no steps";

    // Set while paused, the new volume must already hold for the first samples after play(), as
    // the RMS covers the whole 200 ms.
    player->setVolume(0.5f);
    player->play();
    EXPECT_NEAR(mediatest::rms(listen(200ms)), kHalfScaleToneRms / 2, 0.01);
    EXPECT_EQ(CMTimebaseGetRate(player->currentItem()->timebase()), 1.0);
}

TEST_F(PlayerFixture, SeekMovesThePositionAndCompletes) {
    // The level tells where playback starts: an RMS of 0.424 means past 2 s, 0.141 means before
    // it.
    open(mediatest::writeWav("steps.wav", 3.0, 48000, 2,
                             [](double t) { return (t < 2.0 ? 0.2 : 0.6) * std::sin(2 * M_PI * 1000 * t); }));
    std::vector<bool> completions;
    // Zero tolerance on both sides asks for the exact time, and 2.5 s is a whole 1500 ticks at a
    // timescale of 600.
    player->seek(CMTimeMakeWithSeconds(2.5, 600), kCMTimeZero, kCMTimeZero,
                 [&](bool finished) { completions.push_back(finished); });
    EXPECT_NEAR(player->currentTime().seconds(), 2.5, 1e-6) << "the target is the position at once";
    time.run(20ms);
    ASSERT_EQ(completions, std::vector<bool>{true});
    player->play();
    EXPECT_NEAR(mediatest::rms(listen(200ms)), 0.6 / std::sqrt(2.0), 0.01);

    // A second seek cuts a pending one short; beyond the end clamps to the duration.
    player->seek(CMTimeMake(1, 1), [&](bool finished) { completions.push_back(finished); });
    // No time runs between the two seeks, so the first is still pending here. The first entry in
    // the list is from the earlier seek; the next two are false for 1 s and true for 99 s.
    player->seek(CMTimeMake(99, 1), [&](bool finished) { completions.push_back(finished); });
    time.run(20ms);
    EXPECT_EQ(completions, (std::vector<bool>{true, false, true}));
}

TEST_F(PlayerFixture, EndPostsDidPlayToEndAndPauses) {
    open(mediatest::writeWav("short.wav", 0.5, 48000, 2, mediatest::tone(1000, 0.5)));
    int ends = 0;
    // Passing the item as the object limits the count to posts about this item.
    auto observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, player->currentItem().get(), nullptr,
        [&](const foundation::Notification&) { ++ends; });
    std::vector<float> rates;
    // Without the initial option only changes are reported: 1 when play() is called and 0 at the
    // end.
    auto rateObservation =
        player->observeRate({KeyValueObservingOption::newValue},
                            [&](const KeyValueChange<float>& change) { rates.push_back(*change.newValue); });
    player->play();
    // Runs half a second beyond the end of the sound, so a second post or a restart would show up
    // in the counts.
    time.run(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rates, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(player->timeControlStatus(), AVPlayerTimeControlStatus::paused);
    // The position stays at the end of the item and does not go back to zero.
    EXPECT_NEAR(player->currentTime().seconds(), 0.5, 1e-3);
}

TEST_F(PlayerFixture, PeriodicObserverTicksOnPlaybackTime) {
    open(mediatest::writeWav("tone.wav", 4.0, 48000, 2, mediatest::tone(1000, 0.5)));
    std::vector<double> ticks;
    auto token = player->addPeriodicTimeObserver(CMTimeMake(1, 1), nullptr,
                                                 [&](CMTime t) { ticks.push_back(t.seconds()); });
    time.run(2s);
    EXPECT_TRUE(ticks.empty()) << "a paused player does not tick";
    player->play();
    time.run(2500ms);
    // Once when playback starts, then at each second of playback.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 0.0, 0.011);
    EXPECT_NEAR(ticks[1], 1.0, 0.011);
    EXPECT_NEAR(ticks[2], 2.0, 0.011);
    player->removeTimeObserver(token);
    // Playback goes from 2.5 s to 3.5 s here and crosses 3 s, so an observer still registered
    // would add a fourth tick.
    time.run(1s);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(PlayerFixture, UnreadableMediaFailsTheItemWithAnError) {
    for (const auto& path : {mediatest::fixture("corrupt.mp3"), mediatest::scratchFile("missing.mp3")}) {
        SCOPED_TRACE(path.string());
        std::vector<AVPlayerItemStatus> statuses;
        auto item = AVPlayerItem::make(foundation::URL::fileURL(path));
        // Observation begins before a player takes the item, so no change is missed. The initial
        // option reports the current status at once, which puts unknown at the head of the list.
        auto observation =
            item->observeStatus({KeyValueObservingOption::newValue, KeyValueObservingOption::initial},
                                [&](const auto& change) { statuses.push_back(*change.newValue); });
        player = AVPlayer::make(item);
        player->play();
        time.run(100ms);
        EXPECT_EQ(statuses,
                  (std::vector<AVPlayerItemStatus>{AVPlayerItemStatus::unknown, AVPlayerItemStatus::failed}));
        ASSERT_TRUE(item->error());
        EXPECT_EQ(item->error()->domain, kAVFoundationErrorDomain);
        // play() was asked for and never taken back, so the player counts as waiting, not paused,
        // even though its item has failed.
        EXPECT_EQ(player->timeControlStatus(), AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate);
    }
}

TEST_F(PlayerFixture, CompressedFilesPlayThroughTheMixer) {
    player = AVPlayer::make(foundation::URL::fileURL(mediatest::fixture("tone.ogg")));
    // play() comes before the item has loaded, so playback must begin by itself once it is ready.
    // The next 100 ms cover the loading and the codec's quiet start.
    player->play();
    time.run(100ms);
    EXPECT_NEAR(mediatest::rms(listen(500ms)), kHalfScaleToneRms, 0.02);
}

TEST_F(PlayerFixture, AssetLoadsItsDurationOrSaysWhyNot) {
    auto asset = AVURLAsset::make(
        foundation::URL::fileURL(mediatest::writeWav("tone.wav", 1.5, 48000, 2, mediatest::tone(1000, 0.5))));
    // An asset has no valid duration until loadDuration has done its work.
    EXPECT_FALSE(asset->duration().isValid());
    // Two layers: the optional says whether the handler ran, the expected inside it whether
    // loading succeeded.
    std::optional<std::expected<CMTime, foundation::Error>> loaded;
    asset->loadDuration([&](std::expected<CMTime, foundation::Error> result) { loaded = std::move(result); });
    time.run(10ms);
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_NEAR((*loaded)->seconds(), 1.5, 1e-6);
    EXPECT_NEAR(asset->duration().seconds(), 1.5, 1e-6);

    auto broken = AVURLAsset::make(foundation::URL::fileURL(mediatest::fixture("corrupt.mp3")));
    // Emptied so that the first asset's result cannot pass for an answer from the second.
    loaded.reset();
    broken->loadDuration(
        [&](std::expected<CMTime, foundation::Error> result) { loaded = std::move(result); });
    time.run(10ms);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(*loaded);
    EXPECT_FALSE(broken->duration().isValid());
}

TEST_F(PlayerFixture, AppResourcesPlayAndAddressesLeavingThemAreRefused) {
    player = AVPlayer::make(*foundation::URL::make("zova-resource:///catalogue/media/fields.mp3"));
    time.run(50ms);
    EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::readyToPlay);
    EXPECT_GT(player->currentItem()->duration().seconds(), 0.0);

    // Real audio just outside the resources folder: refused for where it is, not for what it is.
    for (const char* address :
         {"zova-resource:///../tests/platform/media/fixtures/tone.mp3",
          "zova-resource:///catalogue/%2E%2E/%2E%2E/tests/platform/media/fixtures/tone.mp3",
          "zova-resource:///catalogue/media/none.mp3"}) {
        // The first address climbs out with plain dots. The second does so with percent-encoded
        // ones, which only count as dots once decoded. The third stays inside the folder but names
        // no file.
        SCOPED_TRACE(address);
        player = AVPlayer::make(*foundation::URL::make(address));
        time.run(50ms);
        EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::failed);
    }
}
