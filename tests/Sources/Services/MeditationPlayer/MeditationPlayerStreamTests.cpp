// The session player over the real sources: a stream from the local content server, a
// downloaded copy, and the mix it renders on the headless output.
#include "PlayerTestSupport.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "ContentServer.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "Services/StreamingPlayer/AudioStreamingPlayer.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"
#include "testsupport/WavWriter.hpp"

namespace zova::playertest {
namespace {

using namespace std::chrono_literals;
using State = MeditationPlayablePlayingState;
using Status = MeditationPlayableStatus::Case;

// 16-bit stereo PCM of a 440 Hz tone at `amplitude`.
void writeTone(const std::filesystem::path& path, double seconds, double amplitude) {
    testsupport::writeWav(path, seconds, 48000, 2, testsupport::tone(440, amplitude));
}

// Steps two floats at a time, so it reads the first channel of each interleaved pair and divides
// by the number of frames. A steady sine of amplitude 0.5 gives about 0.354. An empty capture
// counts as silence and returns 0, which also keeps the division away from zero.
double rms(const std::vector<float>& stereo) {
    if (stereo.empty()) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) sum += double(stereo[i]) * stereo[i];
    return std::sqrt(sum / double(stereo.size() / 2));
}

// Swaps the scripted sources of the base fixture for the real factory and serves a generated
// three-second tone over HTTP. Each test sets the server's behaviour first, then opens a path and
// waits on the main loop for an outcome.
struct StreamedSessionFixture : PlayerFixture {
    std::filesystem::path root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "served";
    std::unique_ptr<contentserver::ContentServer> server;
    int tokenRequests = 0;

    void SetUp() override {
        media::AudioEngine::shared().setCapturesOutput(true);
        std::filesystem::create_directories(root);
        writeTone(root / "story.wav", 3.0, 0.5);
        server = std::make_unique<contentserver::ContentServer>(root);
        ASSERT_TRUE(server->start());
        // Background sounds off: the output is the session alone.
        settings->defaults()->set(UserSettingsKey::savedMelodyURLPath, foundation::PropertyList("disabled"));
        DefaultAudioSourceFactory::Dependencies sources;
        // Answers at once with no token and counts the question. The tests read that count as the
        // number of attempts the stream made to open its address.
        sources.tokenSource = [this](AudioStreamingPlayer::TokenCompletion completion) {
            ++tokenRequests;
            completion(std::nullopt);
        };
        real = DefaultAudioSourceFactory::make(std::move(sources));
    }
    void TearDown() override {
        // The player goes first and the loop is drained while the server still runs, so work
        // queued by the closing stream finishes before its peer disappears.
        player.reset();
        time.runUntilIdle();
        server->stop();
        media::AudioEngine::shared().setCapturesOutput(false);
    }
    // Does not drain the loop as the base open() does. Callers wait with runUntil() for the state
    // they need, because the real stream reaches it through server traffic.
    void openStreamed(const std::string& path) {
        auto parts = dependencies();
        parts.sources = real;
        player = MeditationPlayer::make({audioItem(MeditationKind::regular(), server->origin() + path)}, 0,
                                        {.isDaily = false, .melodyManager = true}, listener, parts);
        player->start();
    }
    // Returns false when the limit passes before the condition holds, so callers wrap it in
    // ASSERT_TRUE to stop there.
    bool runUntil(const std::function<bool()>& done, foundation::Duration limit = 60s) {
        return foundation::RunLoop::main().runUntil(done, limit);
    }
    std::shared_ptr<DefaultAudioSourceFactory> real;
};

TEST_F(StreamedSessionFixture, AServedStreamPlaysByItselfSoundsRightAndFinishes) {
    openStreamed("/story.wav");
    ASSERT_TRUE(runUntil([&] { return player->state() == State::playing; }, 10s));
    EXPECT_EQ(player->playableStatus().statusCase(), Status::ready);
    EXPECT_DOUBLE_EQ(player->audioPlayable()->duration(), 3.0);
    // Throws away what was rendered while the stream was starting, so the next take holds just the
    // one second that follows.
    media::AudioEngine::shared().takeCapturedOutput();
    time.run(1s);
    const auto heard = media::AudioEngine::shared().takeCapturedOutput();
    // The expected level is 0.5 / √2, about 0.354. The tolerance of 0.02 would expose a wrong gain
    // or a background sound mixed in.
    EXPECT_NEAR(rms(heard), 0.5 / std::sqrt(2.0), 0.02) << "the session tone at its own level";
    ASSERT_TRUE(runUntil([&] { return listener->finished > 0; }, 10s));
    EXPECT_EQ(player->sessionSeconds(), 3);
    EXPECT_EQ(tokenRequests, 1);
}

TEST_F(StreamedSessionFixture, ADeadAddressEndsInAnErrorAfterTheRetries) {
    // Set before opening, so the very first connection is dropped as well.
    server->setDropConnections(true);
    openStreamed("/story.wav");
    ASSERT_TRUE(runUntil([&] { return player->playableStatus().statusCase() == Status::error; }, 120s));
    // The first attempt asks for a token once and each retry asks again, hence one more than the
    // retry limit.
    EXPECT_EQ(tokenRequests, 1 + StreamRetryPolicy{}.maximumRetries);
    EXPECT_EQ(listener->statuses.back(), Status::error) << "the screen hears it";
    EXPECT_EQ(player->state(), State::paused);
}

TEST_F(StreamedSessionFixture, ARefusedAddressEndsInAnErrorAtOnce) {
    // A 403 is an answer from the server rather than a lost connection, so the player gives up
    // after the first attempt and the token count stays at 1.
    server->setFailureStatus(403);
    openStreamed("/story.wav");
    ASSERT_TRUE(runUntil([&] { return player->playableStatus().statusCase() == Status::error; }, 10s));
    EXPECT_EQ(tokenRequests, 1);
}

TEST_F(StreamedSessionFixture, ADownloadedCopyPlaysThroughTheSameStreamingPlayer) {
    // The copy lies outside the served folder, and no file named gone.wav is ever written there.
    // Playback can therefore succeed only through the download lookup, which is keyed by the full
    // remote address.
    const auto local = std::filesystem::path(std::getenv("ZOVA_HOME")) / "copy.wav";
    writeTone(local, 2.0, 0.25);
    downloads->files.insert_or_assign(server->origin() + "/gone.wav", foundation::URL::fileURL(local));
    openStreamed("/gone.wav");
    ASSERT_TRUE(runUntil([&] { return listener->finished > 0; }, 10s));
    auto stream = std::dynamic_pointer_cast<AudioStreamingPlayer>(player->audioPlayable());
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->offline());
    EXPECT_TRUE(stream->url().isFileURL());
    EXPECT_EQ(server->requestCount(), 0u) << "nothing fetched from the network";
}

}  // namespace
}  // namespace zova::playertest

namespace zova::playertest {
namespace {

using namespace std::chrono_literals;

// What the headless output renders over `duration`.
std::vector<float> listen(testsupport::ManualTime& time, foundation::Duration duration) {
    // The first take empties the buffer and the second returns what the run added.
    media::AudioEngine::shared().takeCapturedOutput();
    time.run(duration);
    return media::AudioEngine::shared().takeCapturedOutput();
}

TEST_F(PlayerFixture, ATimerSessionMixesItsBackgroundSoundAtItsVolumeOrKeepsASilentLoop) {
    media::AudioEngine::shared().setCapturesOutput(true);
    open(item(MeditationKind::timed(120)));
    player->play(false);
    time.run(1s);  // the background sound starts half a second after play
    const double atDefault = rms(listen(time, 2s));
    // The default volume is 0.15, so 0.3 is exactly double and the measured levels should have a
    // ratio near 2.
    player->setMelodyVolume(0.3f);
    // Gives the new volume time to reach the output before the next measurement begins.
    time.run(100ms);
    const double atDouble = rms(listen(time, 2s));
    EXPECT_GT(atDefault, 0.005) << "the default background sound is heard";
    // The loop itself is not steady: two different stretches of it differ by a fifth or so.
    EXPECT_NEAR(atDouble / atDefault, 2.0, 0.5) << "twice the volume, about twice the level";

    // A timer session keeps its melody player after this call, which is why the pointer is still
    // expected below while the level falls to almost nothing.
    player->disableMelody();
    time.run(100ms);
    EXPECT_LT(rms(listen(time, 1s)), 1e-4) << "switched off: the loop runs silent";
    ASSERT_TRUE(player->melodyPlayer());
    player->close();
    player.reset();
    media::AudioEngine::shared().setCapturesOutput(false);
}

}  // namespace
}  // namespace zova::playertest
