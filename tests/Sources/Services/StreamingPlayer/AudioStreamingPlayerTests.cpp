/*
 * Runs the streaming player against a local content server that serves a four second tone, with a
 * manual clock and captured audio output. The fixture's open makes a stream with a token provider
 * that counts its calls, attaches a recording delegate and starts the load; tests then run the
 * main loop until the delegate or the stream shows what they wait for. Retries and playback follow
 * the manual clock, while the network and the media threads take real time. Tests of exact waits
 * therefore hold the clock still until a load has failed. The retry policy is also checked by
 * itself, without a stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ContentServer.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "Services/StreamingPlayer/AudioStreamingPlayer.hpp"
#include "Services/StreamingPlayer/StreamRetryPolicy.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioEngine.hpp"
#include "media/MediaError.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "testsupport/WavWriter.hpp"

namespace zova {
namespace {

// The one answer this suite's code asks the locator for.
const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

using namespace std::chrono_literals;

struct RecordingDelegate : AudioPlayableDelegate {
    // Starts as downloading and turns ready with the first ready call. It does not go back on a
    // reload or a failure, so tests look at the counters and failure instead.
    MeditationPlayableStatus status = MeditationPlayableStatus::downloading();
    int ready = 0;
    int buffering = 0;
    int stopped = 0;
    std::vector<double> progress;
    std::vector<double> downloaded;
    std::optional<foundation::Error> failure;
    MeditationPlayableStatus playableStatus() const override { return status; }
    void audioPlayableDownloadingProgress(AudioPlayable&, double fraction) override {
        downloaded.push_back(fraction);
    }
    void audioPlayableIsBuffering(AudioPlayable&, bool) override { ++buffering; }
    void audioPlayableIsReadyToPlay(AudioPlayable&, bool) override {
        ++ready;
        status = MeditationPlayableStatus::ready();
    }
    void audioPlayableDidProgress(AudioPlayable&, double fraction) override { progress.push_back(fraction); }
    void audioPlayableDidStopPlaying(AudioPlayable&) override { ++stopped; }
    void audioPlayableDidFail(AudioPlayable&, const foundation::Error& error) override { failure = error; }
};

// 16-bit stereo PCM of `seconds` of a 440 Hz tone.
void writeTone(const std::filesystem::path& path, double seconds) {
    testsupport::writeWav(path, seconds, 48000, 2, testsupport::tone(440, 0.3));
}

struct StreamFixture : ::testing::Test {
    // Declared first, so it is in place before the stream and the server are made and is destroyed
    // after them.
    testsupport::ManualTime time;
    // ZOVA_HOME has to be set before the fixture is built, because a path cannot be made from a
    // null pointer.
    std::filesystem::path root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "served";
    std::unique_ptr<contentserver::ContentServer> server;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    int tokenRequests = 0;
    std::shared_ptr<AudioStreamingPlayer> stream;

    void SetUp() override {
        media::AudioEngine::shared().setCapturesOutput(true);
        std::filesystem::create_directories(root);
        writeTone(root / "session.wav", 4.0);
        server = std::make_unique<contentserver::ContentServer>(root);
        ASSERT_TRUE(server->start());
    }
    void TearDown() override {
        // The order matters: the stream goes first so that it asks for nothing more, then the work
        // it left on the main loop runs out, and then the server stops.
        stream.reset();
        time.runUntilIdle();
        server->stop();
        media::AudioEngine::shared().setCapturesOutput(false);
        // The debug log writes on its own queue: let it finish before the process ends.
        Locator::shared().resolve<IDebugLogsService>()->logs();
    }
    // The provider answers within its own call, so the load does not wait for a token. The
    // delegate is attached before the setup call so that it hears the load's first events. Each
    // load asks for a token again, which lets tokenRequests stand for the number of loads.
    void open(const std::string& path) {
        auto url = foundation::URL::make(server->origin() + path);
        stream =
            AudioStreamingPlayer::make(*url, false, [this](AudioStreamingPlayer::TokenCompletion completion) {
                ++tokenRequests;
                completion(std::string("secret-token"));
            });
        stream->setDelegate(delegate);
        stream->setupOrReloadStream();
    }
    // Unlike waitWithTimeHeld, this lets the manual clock move while it waits, so timers fire and
    // playback goes on. It suits tests that do not care about the exact moment.
    bool runUntil(const std::function<bool()>& done, foundation::Duration limit = 60s) {
        return foundation::RunLoop::main().runUntil(done, limit);
    }
    // Runs the main loop until `done`, waiting in real time (at most `realLimit`) for what the
    // network and the media threads deliver, while the manual clock stands still.
    static bool waitWithTimeHeld(const std::function<bool()>& done, std::chrono::seconds realLimit = 30s) {
        auto& loop = foundation::RunLoop::main();
        const auto giveUp = std::chrono::steady_clock::now() + realLimit;
        for (;;) {
            // The loop is drained before done is asked, and done before the deadline, so a result
            // that came in during the last wait still counts.
            loop.runUntilIdle();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > giveUp) return false;
            // Waits for at most 10 ms at a time, so the deadline is looked at even when no event
            // arrives.
            loop.eventSource()->waitForEvents(10ms);
        }
    }
    // False while there is no stream, player or item, so it can be polled from the start of a
    // load. A reload replaces the item, so the answer turns true again only when the new load has
    // failed too.
    bool currentItemFailed() const {
        const auto player = stream ? stream->player() : nullptr;
        return player && player->currentItem() &&
               player->currentItem()->status() == media::AVPlayerItemStatus::failed;
    }
};

TEST_F(StreamFixture, LoadsReportsWholeSecondsAndPlaysToTheEnd) {
    open("/session.wav");
    ASSERT_TRUE(runUntil([&] { return delegate->ready > 0; }))
        << (delegate->failure ? delegate->failure->localizedDescription : "");
    EXPECT_EQ(tokenRequests, 1);
    EXPECT_NEAR(stream->duration(), 4.0, 1e-3);
    EXPECT_TRUE(
        runUntil([&] { return !delegate->downloaded.empty() && delegate->downloaded.back() > 0.999; }, 5s))
        << "a small file loads whole while paused";
    EXPECT_LE(delegate->downloaded.back(), 1.0 + 1e-9);

    stream->play();
    EXPECT_TRUE(stream->isPlaying());
    time.run(1700ms);
    EXPECT_EQ(stream->currentTime(), std::round(stream->currentTime())) << "whole seconds only";
    EXPECT_EQ(stream->currentTime(), 2.0) << "1.7 s rounds to 2";
    EXPECT_GT(stream->rate(), 0.0f);
    ASSERT_TRUE(runUntil([&] { return delegate->stopped > 0; }, 10s));
    ASSERT_FALSE(delegate->progress.empty());
    EXPECT_LE(delegate->progress.back(), 1.0);
}

TEST_F(StreamFixture, SeeksClampAndReportTheirTargetUntilTheyLand) {
    open("/session.wav");
    ASSERT_TRUE(runUntil([&] { return delegate->ready > 0; }));
    // The tone lasts 4 s, so 99 is held to 4 and -5 to 0, and a target that is not a number counts
    // as 0. The last case shows that a pending target is reported as given: 2.7 stays 2.7, where
    // normal playback would report whole seconds.
    const struct {
        double target;
        double landed;
    } cases[] = {{99, 4}, {-5, 0}, {std::nan(""), 0}, {2.7, 2.7}};
    for (const auto& c : cases) {
        stream->goTo(c.target);
        EXPECT_TRUE(stream->isSeekingInProgress());
        EXPECT_DOUBLE_EQ(stream->currentTime(), c.landed) << "the target while the seek runs, " << c.target;
        // Because this play is dropped and not saved for later, the stream is still paused after
        // the loop, which the rate check below depends on.
        stream->play();
        EXPECT_FALSE(stream->isPlaying()) << "a play during a seek is dropped";
        ASSERT_TRUE(runUntil([&] { return !stream->isSeekingInProgress(); }, 2s));
    }
    // Seeking while paused leaves the rate at 0; seeking while playing comes back to 1 at once.
    EXPECT_EQ(stream->playerRate(), std::optional<float>(0.0f));
    stream->goTo(1);
    EXPECT_EQ(stream->playerRate(), std::optional<float>(0.0f));
    ASSERT_TRUE(runUntil([&] { return !stream->isSeekingInProgress(); }, 2s));
    stream->play();
    // The rate is read straight after this call, without running the main loop, so the seek itself
    // must leave it at 1.
    stream->goTo(0);
    EXPECT_EQ(stream->playerRate(), std::optional<float>(1.0f));
}

TEST_F(StreamFixture, ASeekBeforeThePlayerExistsLeavesPlayWorking) {
    // The attestation token is still coming, so there is no platform player yet.
    AudioStreamingPlayer::TokenCompletion pendingToken;
    // Stores the completion instead of calling it, which holds the load at the point before a
    // player is made.
    stream = AudioStreamingPlayer::make(
        *foundation::URL::make(server->origin() + "/session.wav"), false,
        [&](AudioStreamingPlayer::TokenCompletion completion) { pendingToken = std::move(completion); });
    stream->setDelegate(delegate);
    stream->setupOrReloadStream();
    ASSERT_TRUE(pendingToken);
    ASSERT_EQ(stream->player(), nullptr);
    // Both early seeks are dropped, not queued: the time stays at 0 instead of reporting the
    // target of 2, and no seek counts as running.
    stream->seekBy(-15);
    stream->goTo(2);
    EXPECT_FALSE(stream->isSeekingInProgress()) << "no seek can land without a player";
    EXPECT_EQ(stream->currentTime(), 0.0);

    // The late answer is enough to carry the load on; the stream needs no second setup call.
    pendingToken(std::string("secret-token"));
    ASSERT_TRUE(runUntil([&] { return delegate->ready > 0; }));
    stream->play();
    EXPECT_TRUE(stream->isPlaying()) << "the early seek must not drop later plays";
    time.run(1500ms);
    EXPECT_GT(stream->rate(), 0.0f);
    EXPECT_GT(stream->currentTime(), 0.0);
}

TEST_F(StreamFixture, ASeekCutShortByAReloadOrANewerSeekEndsSeeking) {
    open("/session.wav");
    ASSERT_TRUE(runUntil([&] { return delegate->ready > 0; }));
    // The first seek is cut short by the second; only the second's end clears the flag.
    stream->goTo(1);
    stream->goTo(3);
    // The newer target replaces the older one at once, before either seek has landed.
    EXPECT_DOUBLE_EQ(stream->currentTime(), 3.0);
    ASSERT_TRUE(runUntil([&] { return !stream->isSeekingInProgress(); }, 2s));

    // A reload replaces the item under a running seek, which then never lands.
    stream->goTo(2);
    stream->setupOrReloadStream();
    ASSERT_TRUE(runUntil([&] { return !stream->isSeekingInProgress(); }, 2s));
    // Play is dropped while a seek counts as running, so this also shows that the abandoned seek
    // left nothing behind to block it.
    stream->play();
    EXPECT_TRUE(stream->isPlaying());
}

TEST_F(StreamFixture, TheWatchdogResumesAHaltedStreamThatIsWantedAndBuffered) {
    open("/session.wav");
    ASSERT_TRUE(runUntil([&] { return delegate->ready > 0; }));
    stream->play();
    time.run(200ms);
    stream->haltForBuffering();
    EXPECT_EQ(stream->playerRate(), std::optional<float>(0.0f));
    // Nothing here calls play again, so the rate can come back only through the watchdog, which
    // has 310 ms to act.
    time.run(310ms);
    EXPECT_EQ(stream->playerRate(), std::optional<float>(1.0f)) << "buffered ahead and wanted: back to 1";

    stream->pause();
    // More than three times the span in which the watchdog acted above, so it had its chance to
    // restart the stream and left it alone.
    time.run(1s);
    EXPECT_EQ(stream->playerRate(), std::optional<float>(0.0f)) << "a paused stream stays paused";
}

TEST_F(StreamFixture, ASlowServerStillGetsThere) {
    // Slowness by itself must not count as a failure: the stream still plays to its end, and no
    // error reaches the delegate.
    server->setDelay(150ms);
    open("/session.wav");
    ASSERT_TRUE(runUntil([&] { return delegate->ready > 0; }));
    stream->play();
    ASSERT_TRUE(runUntil([&] { return delegate->stopped > 0; }, 20s));
    EXPECT_FALSE(delegate->failure);
}

TEST_F(StreamFixture, ARefusedAddressFailsAtOnceWithoutRetrying) {
    server->setFailureStatus(404);
    open("/session.wav");
    ASSERT_TRUE(runUntil([&] { return delegate->failure.has_value(); }, 10s));
    EXPECT_EQ(tokenRequests, 1) << "a 4xx is not retried";
    // The status travels in the error as text, under the same key that the retry policy reads.
    EXPECT_EQ(delegate->failure->userInfo.at(media::kMediaErrorHTTPStatusCodeKey), "404");
    EXPECT_EQ(delegate->ready, 0);
}

TEST_F(StreamFixture, DroppedConnectionsAreRetriedWithGrowingWaitsThenReported) {
    server->setDropConnections(true);
    open("/session.wav");
    // Supplies just the number of retries; the waits are worked out separately by the doubling in
    // the loop.
    const StreamRetryPolicy policy;
    // Only the test moves time. Each load's failure is waited for with the clock held, so the
    // reload it schedules is due its wait after the reload (or the open) that started that load;
    // time then runs to `window` before that moment and on to `window` after it.
    constexpr foundation::Duration window = 100ms;
    foundation::Duration wait = 1s;
    for (int retry = 0; retry < policy.maximumRetries; ++retry) {
        const double seconds = std::chrono::duration<double>(wait).count();
        ASSERT_TRUE(waitWithTimeHeld([&] { return currentItemFailed(); })) << "load " << retry;
        // One token for the open plus one for each reload so far, checked before time moves, so
        // the failure alone must not have started a reload.
        ASSERT_EQ(tokenRequests, 1 + retry);
        // This run and the next add up to exactly the wait. For the first wait of 1 s, 800 ms pass
        // without a reload, and it must come within the following 200 ms.
        time.run(wait - 2 * window);
        EXPECT_EQ(tokenRequests, 1 + retry)
            << "reload " << retry << " before its wait of " << seconds << " s";
        time.run(2 * window);
        ASSERT_EQ(tokenRequests, 2 + retry)
            << "every reload asks for a fresh token; wait " << seconds << " s";
        // Doubled to keep step with the policy: 1 s, then 2 s, then 4 s and so on.
        wait *= 2;
    }
    // The clock is held here as well, so giving up must follow the last failed load directly, with
    // no further wait.
    ASSERT_TRUE(waitWithTimeHeld([&] { return delegate->failure.has_value(); }))
        << "the last failure is reported";
    // Counts what reaches the server as well as the tokens, so a retry that did not ask for a
    // token would still be noticed.
    const auto requests = server->requestCount();
    time.run(60s);
    EXPECT_EQ(server->requestCount(), requests) << "nothing more after giving up";
    EXPECT_EQ(tokenRequests, 1 + policy.maximumRetries);
}

TEST_F(StreamFixture, AReleasedStreamStopsRetrying) {
    server->setDropConnections(true);
    open("/session.wav");
    ASSERT_TRUE(waitWithTimeHeld([&] { return currentItemFailed(); }));
    // Exactly the first wait, so one reload has run and the token count is 2.
    time.run(1s);
    ASSERT_EQ(tokenRequests, 2);
    ASSERT_TRUE(waitWithTimeHeld([&] { return currentItemFailed(); }));
    // Releases the stream after its second load has failed, when the next reload would be due 2 s
    // later. The 60 s below run well past that moment.
    stream.reset();
    const int asked = tokenRequests;
    time.run(60s);
    EXPECT_EQ(tokenRequests, asked);
    EXPECT_FALSE(delegate->failure);
}

TEST_F(StreamFixture, TheTokenGoesOnlyToOurOwnMediaHostsOverHttps) {
    ::setenv("ZOVA_MEDIA_HOSTS", "media.zova.invalid", 1);
    // The first address has both https and the listed host. The second has the host but plain
    // http, the third has https but another host, and the local server is not on the list.
    const struct {
        std::string address;
        bool carriesToken;
    } cases[] = {{"https://media.zova.invalid/a.mp3", true},
                 {"http://media.zova.invalid/a.mp3", false},
                 {"https://elsewhere.invalid/a.mp3", false},
                 {server->origin() + "/session.wav", false}};
    for (const auto& c : cases) {
        stream = AudioStreamingPlayer::make(
            *foundation::URL::make(c.address), false,
            [](AudioStreamingPlayer::TokenCompletion completion) { completion("secret-token"); });
        stream->setupOrReloadStream();
        // The provider answers at once, so the player and its item exist without running the main
        // loop. The header is read from the asset's options, so no host has to answer.
        ASSERT_TRUE(stream->player() && stream->player()->currentItem());
        auto asset = std::dynamic_pointer_cast<media::AVURLAsset>(stream->player()->currentItem()->asset());
        ASSERT_TRUE(asset);
        const auto header = asset->options().httpHeaderFields.value(AudioStreamingPlayer::kAppCheckHeader);
        EXPECT_EQ(header.has_value(), c.carriesToken) << c.address;
        if (header) {
            EXPECT_EQ(*header, "secret-token");
        }
        // Ends this load before the next address is tried, so that two streams do not run side by
        // side.
        stream.reset();
    }
    ::unsetenv("ZOVA_MEDIA_HOSTS");
}

TEST(StreamRetryPolicy, WaitsDoubleAndStopOnRefusalsOrAfterTheLastTry) {
    StreamRetryPolicy policy;
    // Set here so that the table below does not depend on the default number of retries.
    policy.maximumRetries = 4;
    // Builds an error that carries nothing but an HTTP status as text, so the status alone decides
    // the outcome.
    auto refused = [](std::string status) {
        foundation::Error error;
        error.userInfo[media::kMediaErrorHTTPStatusCodeKey] = std::move(status);
        return std::optional(error);
    };
    // The delay is the 1 s base doubled once per earlier retry: retry 3 gives 1 s x 2 x 2 x 2 = 8
    // s, and retry 4 has reached the maximum of 4, so there is none. Statuses 404 and 403 end the
    // retries at once, while 503 does not. The text "4o4" is not a number and is treated like an
    // error without a status. A negative retry gets no delay.
    const struct {
        int retry;
        std::optional<foundation::Error> error;
        std::optional<foundation::Duration> delay;
    } cases[] = {
        {0, std::nullopt, 1s},           {1, std::nullopt, 2s},   {3, std::nullopt, 8s},
        {4, std::nullopt, std::nullopt}, {0, refused("404"), {}}, {0, refused("403"), {}},
        {0, refused("503"), 1s},         {0, refused("4o4"), 1s}, {-1, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(policy.delayBeforeRetry(c.retry, 1s, c.error), c.delay) << c.retry;
    }
}

}  // namespace
}  // namespace zova
