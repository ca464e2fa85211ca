/*
 * Plays several items in a row through AVQueuePlayer and checks the handover between them, both in
 * the captured samples and in what is reported. AVPlayerLooper works on top of the same queue: it
 * keeps the player supplied with copies of one item, so looping is a chain of ordinary handovers.
 * Items leave the queue as they end. Each test runs a little time before play() so that the items
 * can load, since a wait for loading would spoil the timing being measured.
 */
#include "AudioTestSupport.hpp"

#include "media/AVPlayerLooper.hpp"
#include "media/AVQueuePlayer.hpp"
#include "media/AudioEngine.hpp"

#include "foundation/NotificationCenter.hpp"
#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

using namespace media;
using namespace std::chrono_literals;

namespace {

class QueueFixture : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::shared().setCapturesOutput(true); }
    // The looper refills the player's queue, so it goes before the player, and both go before the
    // remaining work is run out.
    void TearDown() override {
        looper.reset();
        player.reset();
        time.runUntilIdle();
        AudioEngine::shared().setCapturesOutput(false);
    }
    std::vector<float> listen(foundation::Duration duration) {
        AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return AudioEngine::shared().takeCapturedOutput();
    }
    // Largest difference between the rendered left channel and a 1 kHz sine of `amplitude`,
    // aligned on the first rendered sample's phase.
    static double deviationFromSine(const std::vector<float>& stereo, double amplitude) {
        // Skips the silent frames before the tone, so the result does not depend on when playback
        // began within the captured stretch.
        std::size_t start = 0;
        while (start < stereo.size() / 2 && stereo[2 * start] == 0.0f) ++start;
        if (start > 0) --start;  // the tone's first sample, sin(0), is silent itself
        // 48 frames per cycle: frame `start` holds phase 0.
        const std::size_t phase = (48 - start % 48) % 48;
        double worst = 0;
        // If start is 100, then 100 % 48 is 4 and phase is 44, so frame 100 maps to (100 + 44) %
        // 48 = 0, the beginning of a cycle.
        for (std::size_t frame = start; frame < stereo.size() / 2; ++frame) {
            const double expected = amplitude * std::sin(2 * M_PI * double((frame + phase) % 48) / 48.0);
            // Keeps the largest error, not an average, because one bad frame at a loop boundary
            // would vanish in a mean.
            worst = std::max(worst, std::fabs(expected - stereo[2 * frame]));
        }
        return worst;
    }

    testsupport::ManualTime time;
    std::shared_ptr<AVQueuePlayer> player;
    std::shared_ptr<AVPlayerLooper> looper;
};

}  // namespace

TEST_F(QueueFixture, LooperLoopsWithoutAGap) {
    // 0.25 s of a 1 kHz tone: exactly 250 cycles, so a seamless loop is one unbroken sine.
    const auto loop = mediatest::writeWav("loop.wav", 0.25, 48000, 2, mediatest::tone(1000, 0.5));
    player = AVQueuePlayer::make();
    looper = AVPlayerLooper::make(player, AVPlayerItem::make(foundation::URL::fileURL(loop)));
    time.run(30ms);
    EXPECT_EQ(looper->status(), AVPlayerLooper::Status::ready);
    EXPECT_EQ(player->items().size(), AVPlayerLooper::kQueuedCopies);
    player->play();
    const auto heard = listen(1100ms);
    // The limit leaves room for 16-bit rounding, about 3e-5. Slipping by a single frame would
    // shift the sine by up to 0.5 * 2 * pi / 48, about 0.065, and fail clearly.
    EXPECT_LT(deviationFromSine(heard, 0.5), 2e-4) << "a gap or a click at a loop boundary";
    // 1100 ms hold four whole passes of 250 ms and 100 ms of the fifth, which also gives the
    // current time checked below.
    EXPECT_EQ(looper->loopCount(), 4);
    EXPECT_EQ(player->items().size(), AVPlayerLooper::kQueuedCopies) << "the queue stays filled";
    EXPECT_NEAR(player->currentTime().seconds(), 0.1, 0.011) << "time within the current pass";
    EXPECT_NEAR(player->currentItem()->duration().seconds(), 0.25, 1e-6);

    // The pass in progress has 150 ms left, so 500 ms is enough for it to end and for the queue to
    // run dry once nothing refills it.
    looper->disableLooping();
    time.run(500ms);
    EXPECT_TRUE(player->items().empty());
    EXPECT_EQ(mediatest::peak(listen(100ms)), 0.0);
}

TEST_F(QueueFixture, QueueAdvancesAndPostsEachEnd) {
    const auto first = mediatest::writeWav("first.wav", 0.2, 48000, 2, mediatest::tone(1000, 0.2));
    // Differs from the first file in sample rate and channel count, so the handover also crosses a
    // change of format. The louder tone shows which item is heard.
    const auto second = mediatest::writeWav("second.wav", 0.2, 44100, 1, mediatest::tone(1000, 0.6));
    auto a = AVPlayerItem::make(foundation::URL::fileURL(first));
    auto b = AVPlayerItem::make(foundation::URL::fileURL(second));
    std::vector<const void*> ended;
    // No object is given, so the ends of both items arrive here, and the recorded pointers tell
    // them apart.
    auto observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemDidPlayToEndTimeNotification,
        [&](const foundation::Notification& note) { ended.push_back(note.object.get()); });
    player = AVQueuePlayer::make({a, b});
    // An item that is already in the queue cannot be added a second time.
    EXPECT_FALSE(player->canInsert(a, nullptr));
    time.run(20ms);
    player->play();
    const auto heard = listen(300ms);
    EXPECT_EQ(ended, std::vector<const void*>{a.get()});
    EXPECT_EQ(player->currentItem(), b);
    // The first item ends at frame 9600 and the second at 14400. Both windows stay inside their
    // own item and clear of the change.
    EXPECT_NEAR(mediatest::rms(heard, 2400, 9000), 0.2 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(mediatest::rms(heard, 10800, 14000), 0.6 / std::sqrt(2.0), 0.02);
    time.run(300ms);
    EXPECT_EQ(ended, (std::vector<const void*>{a.get(), b.get()}));
    // After 600 ms both 200 ms items have ended, and an empty queue has no current item.
    EXPECT_EQ(player->currentItem(), nullptr);
}

TEST_F(QueueFixture, TheNextItemTakesOverReadyAndTheChangeIsReportedOnce) {
    const auto first = mediatest::writeWav("first.wav", 0.2, 48000, 2, mediatest::tone(1000, 0.2));
    const auto second = mediatest::writeWav("second.wav", 0.5, 48000, 2, mediatest::tone(1000, 0.2));
    auto b = AVPlayerItem::make(foundation::URL::fileURL(second));
    player = AVQueuePlayer::make({AVPlayerItem::make(foundation::URL::fileURL(first)), b});
    time.run(20ms);
    std::vector<AVPlayerTimeControlStatus> statuses;
    // Attached after loading and before play(), so the list holds only what playback itself
    // causes.
    auto observation =
        player->observeTimeControlStatus({KeyValueObservingOption::newValue},
                                         [&](const auto& change) { statuses.push_back(*change.newValue); });
    // Whole seconds are never crossed here: every report is a jump (the start, the change of item).
    std::vector<double> reported;
    auto token = player->addPeriodicTimeObserver(CMTimeMake(1, 1), nullptr,
                                                 [&](CMTime at) { reported.push_back(at.seconds()); });
    player->play();
    // Ends 100 ms into the second item, before either item has reached a whole second of its own
    // time.
    time.run(300ms);
    ASSERT_EQ(player->currentItem(), b);
    EXPECT_EQ(statuses, std::vector<AVPlayerTimeControlStatus>{AVPlayerTimeControlStatus::playing})
        << "no wait for an item that was decoded ahead";
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[0], 0, 1e-9);
    EXPECT_NEAR(reported[1], 0, 0.011) << "the second item's own time, just begun";
    player->removeTimeObserver(token);
}
