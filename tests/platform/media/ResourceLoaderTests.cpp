/*
 * Plays a WAV file through AVPlayer while an in-memory delegate supplies the bytes, and checks
 * loading, stalling, resuming and failure. The asset asks the delegate for data, the delegate
 * answers up to a movable limit, and the audio that comes out is captured from the shared
 * AudioEngine and measured. Time is manual, so loading and playback advance when a test runs the
 * clock. The delegate must be attached to the asset before the player is made from it.
 */
#include "AudioTestSupport.hpp"

#include "media/AVAssetResourceLoadingRequest.hpp"
#include "media/AVPlayer.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioEngine.hpp"
#include "media/MediaError.hpp"

#include "foundation/NotificationCenter.hpp"
#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace media;
using namespace std::chrono_literals;

namespace {

// Serves a resource from memory, as the app's caching loader does from its cache. Bytes past
// `available` are held back until `release()`, like a download that has not got that far.
class MemoryLoader final : public AVAssetResourceLoaderDelegate {
public:
    explicit MemoryLoader(foundation::Data bytes)
        : available(static_cast<std::int64_t>(bytes.size())), bytes_(std::move(bytes)) {}

    // Returning true takes the request on, to be finished now or later; false turns it down. The
    // counters and lists are updated before either outcome, so refused requests are recorded too.
    bool shouldWaitForLoadingOfRequestedResource(
        AVAssetResourceLoader&, const std::shared_ptr<AVAssetResourceLoadingRequest>& request) override {
        ++requests;
        urls.push_back(request->request().url.absoluteString());
        tokens.push_back(request->request().value("X-Test-Token").value_or(""));
        if (refuse) return false;
        // The information part is filled in when the request carries one. The length given is the
        // full size of the resource, even while part of it is held back.
        if (auto* information = request->contentInformationRequest()) {
            ++informationRequests;
            information->contentType = "audio/wav";
            information->contentLength = static_cast<std::int64_t>(bytes_.size());
            information->isByteRangeAccessSupported = true;
        }
        if (failWith) {
            request->finishLoading(*failWith);
            return true;
        }
        // The request has to be in the held list before serving, since serve() walks that list and
        // removes what it completes.
        held_.push_back(request);
        serve();
        return true;
    }
    void didCancel(AVAssetResourceLoader&,
                   const std::shared_ptr<AVAssetResourceLoadingRequest>& request) override {
        ++cancellations;
        // Drops the request by pointer identity, so a later release() sends it no more bytes.
        std::erase(held_, request);
    }

    // Lifts the limit to the full size and at once answers the requests that were waiting for it.
    void release() {
        available = static_cast<std::int64_t>(bytes_.size());
        serve();
    }

    std::int64_t available;
    bool refuse = false;
    std::optional<foundation::Error> failWith;
    int requests = 0;
    int informationRequests = 0;
    int cancellations = 0;
    std::vector<std::string> urls;
    std::vector<std::string> tokens;

private:
    // Answers every held request as far as the available bytes reach, in 64 KB pieces.
    void serve() {
        // Walks a copy of the list, because a completed request is erased from held_ inside the
        // loop. The copy also keeps the request alive until its turn is over.
        for (auto& request : std::vector(held_)) {
            const auto& data = request->dataRequest();
            // One past the last byte wanted. A range of offset 1000 and length 500 ends at 1500,
            // cut down to the resource size if that is smaller; an open-ended request ends at the
            // resource size.
            const std::int64_t end = data->requestsAllDataToEndOfResource()
                                         ? static_cast<std::int64_t>(bytes_.size())
                                         : std::min<std::int64_t>(bytes_.size(), data->requestedOffset() +
                                                                                     data->requestedLength());
            // Progress comes from respond() moving currentOffset forward. With 163840 bytes
            // available and a request from 0 to the end, the pieces are 0-65536, 65536-131072 and
            // 131072-163840, and then the loop stops.
            while (data->currentOffset() < std::min(end, available)) {
                const std::int64_t from = data->currentOffset();
                const std::int64_t to = std::min({end, available, from + 65536});
                data->respond(foundation::Data(bytes_.begin() + from, bytes_.begin() + to));
            }
            // A request that stopped at the available limit stays held and continues from its
            // current offset on the next serve().
            if (data->currentOffset() >= end) {
                request->finishLoading();
                std::erase(held_, request);
            }
        }
    }

    foundation::Data bytes_;
    std::vector<std::shared_ptr<AVAssetResourceLoadingRequest>> held_;
};

// Reads in binary mode to the end of the file; a file that cannot be opened gives empty data.
foundation::Data readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return foundation::Data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class ResourceLoaderFixture : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::shared().setCapturesOutput(true); }
    void TearDown() override {
        // The player goes first and its remaining work is drained while capture is still on, so
        // nothing of one test runs on into the next.
        player.reset();
        time.runUntilIdle();
        AudioEngine::shared().setCapturesOutput(false);
    }
    // Builds the chain from delegate to asset to item to player. The fixture keeps its own
    // reference to the delegate so tests can read its counters and release bytes later. Calling it
    // again replaces the previous player and delegate.
    void open(std::shared_ptr<MemoryLoader> delegate) {
        loader = std::move(delegate);
        AVURLAssetOptions options;
        options.httpHeaderFields.set("X-Test-Token", "token-1");
        auto asset = AVURLAsset::make(*foundation::URL::make("zova-cache://media/session.wav"), options);
        asset->resourceLoader()->setDelegate(loader, nullptr);
        player = AVPlayer::make(AVPlayerItem::make(asset));
    }
    std::vector<float> listen(foundation::Duration duration) {
        // Throws away what was captured earlier, so the result covers just the duration asked for.
        AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return AudioEngine::shared().takeCapturedOutput();
    }

    testsupport::ManualTime time;
    std::shared_ptr<MemoryLoader> loader;
    std::shared_ptr<AVPlayer> player;
};

// Two seconds at 48 kHz stereo: 384 KB, more than one range request.
foundation::Data twoSecondTone() {
    return readFile(mediatest::writeWav("session.wav", 2.0, 48000, 2, mediatest::tone(1000, 0.5)));
}

}  // namespace

TEST_F(ResourceLoaderFixture, PlaysBytesTheDelegateServes) {
    open(std::make_shared<MemoryLoader>(twoSecondTone()));
    std::vector<std::vector<CMTimeRange>> ranges;
    // The returned observation is kept in a variable so that it lasts for the test; the callback
    // writes to the local list above it.
    auto observation = player->currentItem()->observeLoadedTimeRanges(
        {KeyValueObservingOption::newValue}, [&](const auto& change) { ranges.push_back(*change.newValue); });
    time.run(50ms);
    auto item = player->currentItem();
    ASSERT_EQ(item->status(), AVPlayerItemStatus::readyToPlay);
    EXPECT_EQ(loader->informationRequests, 1);
    EXPECT_GE(loader->requests, 2) << "the rest of the resource is fetched in ranges";
    EXPECT_EQ(loader->urls.front(), "zova-cache://media/session.wav");
    EXPECT_EQ(loader->tokens.front(), "token-1") << "the asset's header fields reach the loader";
    EXPECT_NEAR(item->duration().seconds(), 2.0, 1e-3);
    ASSERT_FALSE(ranges.empty());
    // A single range reaching 2.0 s shows that the separately fetched pieces were joined into one.
    ASSERT_EQ(ranges.back().size(), 1u);
    EXPECT_NEAR(ranges.back()[0].end().seconds(), 2.0, 1e-3) << "everything loaded";

    player->play();
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
    EXPECT_NEAR(mediatest::rms(listen(500ms)), 0.5 / std::sqrt(2.0), 0.01);
    bool sought = false;
    // CMTimeMake(3, 2) is 3/2 = 1.5 s. The player keeps playing after the seek, so 100 ms later it
    // should stand near 1.6 s.
    player->seek(CMTimeMake(3, 2), [&](bool finished) { sought = finished; });
    time.run(100ms);
    EXPECT_TRUE(sought);
    EXPECT_NEAR(player->currentTime().seconds(), 1.6, 0.02);
}

// Holds back more than half of the file, plays into the gap, and then lets the rest through to see
// playback pick up where it stopped.
TEST_F(ResourceLoaderFixture, StarvedStreamStallsThenResumes) {
    auto delegate = std::make_shared<MemoryLoader>(twoSecondTone());
    // Set before open(), so the limit already applies to the first request. After the 44-byte
    // header, 163796 bytes at 192000 bytes per second last 0.853 s.
    delegate->available = 160 * 1024;  // about 0.85 s of audio
    open(delegate);
    int stalls = 0;
    auto stalled = foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemPlaybackStalledNotification, [&](const foundation::Notification&) { ++stalls; });
    std::vector<std::optional<std::string>> reasons;
    auto status =
        player->observeTimeControlStatus({KeyValueObservingOption::newValue}, [&](const auto& change) {
            // The reason is read inside the callback, so it is the one in force at the moment the
            // player began to wait.
            if (*change.newValue == AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate)
                reasons.push_back(player->reasonForWaitingToPlay());
        });
    time.run(50ms);
    ASSERT_EQ(player->currentItem()->status(), AVPlayerItemStatus::readyToPlay);
    player->play();
    // Longer than the 0.85 s available, so the player runs dry during this step and then stays
    // waiting.
    time.run(1500ms);
    EXPECT_EQ(stalls, 1);
    EXPECT_TRUE(player->currentItem()->isPlaybackBufferEmpty());
    EXPECT_FALSE(player->currentItem()->isPlaybackLikelyToKeepUp());
    EXPECT_EQ(player->timeControlStatus(), AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate);
    ASSERT_FALSE(reasons.empty());
    EXPECT_EQ(reasons.back(), std::optional<std::string>(AVPlayerWaitingToMinimizeStallsReason));
    // Taken while stalled, both to compare with the amount of audio delivered and as the base for
    // the progress check at the end.
    const double stalledAt = player->currentTime().seconds();
    // Up to one demuxer packet (4 KB) short of the bytes that arrived.
    EXPECT_NEAR(stalledAt, (160.0 * 1024 - 44) / 192000, 0.03);
    EXPECT_EQ(mediatest::peak(listen(200ms)), 0.0) << "a stalled player is silent";

    loader->release();
    time.run(100ms);
    EXPECT_EQ(player->timeControlStatus(), AVPlayerTimeControlStatus::playing);
    EXPECT_NEAR(mediatest::rms(listen(300ms)), 0.5 / std::sqrt(2.0), 0.01);
    // 100 ms and then 300 ms have run since the release, 0.4 s in total; asking for more than 0.3
    // s leaves room for the restart.
    EXPECT_GT(player->currentTime().seconds(), stalledAt + 0.3);
}

// Covers both ways a delegate can say no: returning false, and accepting the request but finishing
// it with an error.
TEST_F(ResourceLoaderFixture, RefusedOrFailedLoadsFailTheItem) {
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "finished with an error");
        auto delegate = std::make_shared<MemoryLoader>(twoSecondTone());
        delegate->refuse = refuse;
        if (!refuse) delegate->failWith = foundation::Error{"NSURLErrorDomain", -1009, "offline", {}};
        open(delegate);
        time.run(50ms);
        EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::failed);
        ASSERT_TRUE(player->currentItem()->error());
        // The code is compared just for the delegate's own error, which must reach the item
        // unchanged. For a refusal it is enough that some error is set.
        if (!refuse) {
            EXPECT_EQ(player->currentItem()->error()->code, -1009);
        }
    }
}

TEST_F(ResourceLoaderFixture, WithoutADelegateACustomSchemeFails) {
    // Built straight from the URL, so no delegate is there to answer for the custom scheme.
    player = AVPlayer::make(AVPlayerItem::make(*foundation::URL::make("zova-cache://media/session.wav")));
    time.run(50ms);
    EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::failed);
}
