/*
 * Streams a WAV from a ContentServer started for each test and plays it through AVPlayer. The
 * answers come over a connection, so the tests first wait on the main run loop until the item's
 * status leaves unknown, and only then step manual time to play or seek. Failures are set on the
 * server before the player is opened, so that its requests meet them.
 */
#include "AudioTestSupport.hpp"

#include "ContentServer.hpp"
#include "media/AVPlayer.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioEngine.hpp"

#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

using namespace media;
using namespace std::chrono_literals;

namespace {

class HttpStreamFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AudioEngine::shared().setCapturesOutput(true);
        const auto wav = mediatest::writeWav("session.wav", 3.0, 48000, 2, mediatest::tone(1000, 0.5));
        // The file moves into the served folder before the server starts. Both places lie under
        // the same scratch folder, so a plain rename is enough.
        std::filesystem::rename(wav, root / "session.wav");
        auto port = server.start();
        // A fatal failure in SetUp keeps the test body from running without a server.
        ASSERT_TRUE(port) << port.error();
    }
    // The player is released and its remaining work run while the server is still up; only then
    // does the server stop.
    void TearDown() override {
        player.reset();
        time.runUntilIdle();
        server.stop();
        AudioEngine::shared().setCapturesOutput(false);
    }
    // Goes through an asset because the request headers are part of its options, which are handed
    // over when it is made.
    std::shared_ptr<AVPlayer> open(const std::string& path) {
        AVURLAssetOptions options;
        options.httpHeaderFields.set("X-Test-Token", "token");
        auto asset = AVURLAsset::make(*foundation::URL::make(server.origin() + path), options);
        return AVPlayer::make(AVPlayerItem::make(asset));
    }
    std::vector<float> listen(foundation::Duration duration) {
        AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return AudioEngine::shared().takeCapturedOutput();
    }

    testsupport::ManualTime time;
    static std::filesystem::path makeRoot() {
        auto folder = mediatest::scratchFile("served");
        std::filesystem::create_directories(folder);
        return folder;
    }
    // Members are built in the order declared: the folder must exist before the server takes it.
    // The player comes last and so is destroyed first.
    std::filesystem::path root = makeRoot();
    zova::contentserver::ContentServer server{root};
    std::shared_ptr<AVPlayer> player;
};

}  // namespace

TEST_F(HttpStreamFixture, StreamsWithRangeRequests) {
    player = open("/session.wav");
    ASSERT_TRUE(foundation::RunLoop::main().runUntil(
        [&] { return player->currentItem()->status() != AVPlayerItemStatus::unknown; }, 2s));
    ASSERT_EQ(player->currentItem()->status(), AVPlayerItemStatus::readyToPlay)
        << (player->currentItem()->error() ? player->currentItem()->error()->localizedDescription : "");
    EXPECT_NEAR(player->currentItem()->duration().seconds(), 3.0, 1e-3);
    player->play();
    EXPECT_NEAR(mediatest::rms(listen(500ms)), 0.5 / std::sqrt(2.0), 0.01);
    time.run(200ms);
    const auto& ranges = player->currentItem()->loadedTimeRanges();
    ASSERT_FALSE(ranges.empty());
    EXPECT_NEAR(ranges.back().end().seconds(), 3.0, 1e-3) << "the download runs ahead to the end";
    // 3 s of 48000 frames at 4 bytes each make 576000 bytes, which must take at least three
    // requests.
    EXPECT_GE(server.requestCount(), 3u) << "the 576 KB resource comes in ranges";

    bool sought = false;
    player->seek(CMTimeMake(2, 1), [&](bool finished) { sought = finished; });
    time.run(100ms);
    EXPECT_TRUE(sought);
    // Playback goes on after the seek, so 100 ms later the position is 2.1 s.
    EXPECT_NEAR(player->currentTime().seconds(), 2.1, 0.02);
}

TEST_F(HttpStreamFixture, AnHttpErrorFailsTheItem) {
    server.setFailureStatus(404);
    player = open("/session.wav");
    ASSERT_TRUE(foundation::RunLoop::main().runUntil(
        [&] { return player->currentItem()->status() != AVPlayerItemStatus::unknown; }, 2s));
    EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::failed);
    ASSERT_TRUE(player->currentItem()->error());
    // The status code has to reach the message, so that a failed stream can be told from other
    // errors.
    EXPECT_NE(player->currentItem()->error()->localizedDescription.find("404"), std::string::npos);
}

TEST_F(HttpStreamFixture, ADroppedConnectionFailsInsteadOfHanging) {
    server.setDropConnections(true);
    player = open("/session.wav");
    // The wait gives up after 5 s, so an item that never settles fails this check and does not
    // block the run.
    EXPECT_TRUE(foundation::RunLoop::main().runUntil(
        [&] { return player->currentItem()->status() != AVPlayerItemStatus::unknown; }, 5s));
    EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::failed);
}
