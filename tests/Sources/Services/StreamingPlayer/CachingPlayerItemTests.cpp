// The caching item: its address takes the custom scheme, its delegate loads the real address
// once and answers the asset's byte ranges from what has arrived, in order, bounded by the
// declared length or the cap; failures and ranges past the end finish with an error, and a
// released item hears nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "ContentServer.hpp"
#include "Services/StreamingPlayer/CachingPlayerItem.hpp"
#include "Services/StreamingPlayer/URLWithScheme.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/URLProtocol.hpp"
#include "foundation/URLProtocolClass.hpp"
#include "foundation/URLSessionConfiguration.hpp"
#include "media/AVAssetResourceLoader.hpp"
#include "media/AVAssetResourceLoadingRequest.hpp"
#include "media/AVPlayer.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioEngine.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/WavWriter.hpp"

namespace zova {
namespace {

// A way of loading the test drives by hand: each load waits until the test answers it.
class ScriptedLoads final : public foundation::URLProtocolClass {
public:
    // This load does nothing by itself: starting it sends no bytes, and stopping it only sets a
    // flag. The test plays the server by calling the load's client, and reads the flag to learn
    // that the load was cancelled.
    struct Load final : foundation::URLProtocol {
        using URLProtocol::URLProtocol;
        bool stopped = false;
        void startLoading() override {}
        void stopLoading() override { stopped = true; }
    };

    // Every request is accepted whatever its scheme or host, so a session given this class hands
    // its loads to the test.
    bool canInit(const foundation::URLRequest&) const override { return true; }
    std::shared_ptr<foundation::URLProtocol> makeProtocol(
        foundation::URLRequest request,
        std::shared_ptr<foundation::URLProtocolClient> client) const override {
        auto load = std::make_shared<Load>(std::move(request), std::move(client));
        // Making a load is const in the base class, hence the mutable members. The lock lets one
        // thread add a load while the test reads the list from another.
        std::lock_guard lock(mutex_);
        loads_.push_back(load);
        return load;
    }
    // Gives back a copy of the list, so the caller can go through it after the lock is gone. The
    // loads themselves are shared, so a flag set later is still seen through the copy.
    std::vector<std::shared_ptr<Load>> loads() const {
        std::lock_guard lock(mutex_);
        return loads_;
    }

private:
    mutable std::mutex mutex_;
    // These references keep a load readable after the session has let go of it, which the checks
    // of the stopped flag after a cancel rely on.
    mutable std::vector<std::shared_ptr<Load>> loads_;
};

// What one loading request received, and the order every request was answered in.
struct Answers {
    // Pieces are appended as they come, so this is the whole answer so far. A request that ended
    // well has finished set and no error; one still waiting has finished unset, even if some bytes
    // are here.
    std::string bytes;
    bool finished = false;
    std::optional<foundation::Error> error;
};

// Keeps the outcome the item reported. Both fields start absent, so a test can tell that nothing
// was reported from a report of empty data.
struct Owner final : CachingPlayerItemDelegate {
    std::optional<std::string> finished;
    std::optional<foundation::Error> failed;
    void didFinishDownloadingData(CachingPlayerItem&, const foundation::Data& data) override {
        finished = std::string(data.begin(), data.end());
    }
    void downloadingFailedWith(CachingPlayerItem&, const foundation::Error& error) override {
        failed = error;
    }
};

foundation::Data bytes(std::string_view text) { return foundation::Data(text.begin(), text.end()); }

struct CachingPlayerItemTest : ::testing::Test {
    std::shared_ptr<ScriptedLoads> loads = std::make_shared<ScriptedLoads>();
    // The initialiser reads loads, so loads has to stay declared above session: members are
    // initialised in the order they are declared.
    std::shared_ptr<foundation::URLSession> session = [this] {
        auto configuration = foundation::URLSessionConfiguration::ephemeral();
        configuration.protocolClasses = {loads};
        return foundation::URLSession::make(configuration);
    }();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<CachingPlayerItem> item;
    std::shared_ptr<CachingPlayerItem::ResourceLoaderDelegate> loader;
    // One list for all the requests of a test, with one entry per piece of data and not per
    // request. A request served in three pieces appears three times.
    std::vector<std::string> answerOrder;
    std::mutex orderMutex;

    // Makes the item and keeps a strong reference to its loader delegate beside it. A test that
    // wants the delegate gone must therefore reset both loader and item. The assertion leaves only
    // this function, not the test that called it.
    void open(std::int64_t maximumLength = CachingPlayerItem::defaultMaximumLength) {
        item = CachingPlayerItem::make(*foundation::URL::make("https://media.example.org/a/session.mp3?v=2"),
                                       {.session = session, .maximumLength = maximumLength});
        ASSERT_TRUE(item);
        item->delegate = owner;
        loader = item->resourceLoaderDelegate();
    }
    // A request of the asset for `length` bytes from `offset` (to the end when negative).
    std::shared_ptr<Answers> ask(const std::string& name, std::int64_t offset, std::int64_t length,
                                 bool wantsInformation = false) {
        // The answers are shared with both handlers below, so they stay valid however late the
        // request is answered, and the caller can watch them grow after this method returns.
        auto answers = std::make_shared<Answers>();
        // A negative length becomes a length of 0 with the to-the-end flag set: asking for 6 and
        // -1 gives offset 6, length 0, true. Asking for 2 and 6 gives offset 2, length 6, false.
        auto data = std::make_shared<media::AVAssetResourceLoadingDataRequest>(
            offset, std::max<std::int64_t>(length, 0), length < 0,
            [this, name, answers](std::int64_t, const foundation::Data& piece) {
                answers->bytes.append(piece.begin(), piece.end());
                std::lock_guard lock(orderMutex);
                answerOrder.push_back(name);
            });
        auto request = std::make_shared<media::AVAssetResourceLoadingRequest>(
            foundation::URLRequest(assetURL()), wantsInformation, data,
            [answers](media::AVAssetResourceLoadingRequest&, std::optional<foundation::Error> error) {
                answers->finished = true;
                answers->error = std::move(error);
            });
        // Kept in the order asked, so that a test can read the content information from
        // requests[0] once the answer has been filled in.
        requests.push_back(request);
        // The request goes in through the asset's resource loader and not straight to the
        // delegate, so the item's own wiring of the two is tested as well. After the drain,
        // whatever could be answered has been, and an unfinished request is really waiting.
        assetLoader()->dispatch(request);
        drain();
        return answers;
    }
    // The cast is unchecked: it holds because the item's asset is an AVURLAsset. An item built on
    // another kind of asset would need this helper and the next one changed.
    std::shared_ptr<media::AVAssetResourceLoader> assetLoader() const {
        return std::static_pointer_cast<media::AVURLAsset>(item->playerItem()->asset())->resourceLoader();
    }
    foundation::URL assetURL() const {
        return std::static_pointer_cast<media::AVURLAsset>(item->playerItem()->asset())->url();
    }
    // Lets the main loop, the session's queue and the delegate's queue run dry.
    void drain() {
        // Work hops between the main loop and the two queues, and a step on one can post a step to
        // another, so a single pass could stop halfway. The empty blocks make the test wait until
        // the work queued ahead of them has run. The loader is skipped before an item is opened
        // and after its release.
        for (int round = 0; round < 3; ++round) {
            foundation::RunLoop::main().runUntilIdle();
            session->delegateQueue()->sync([] {});
            if (loader) loader->pendingRequestsProcessingQueue()->sync([] {});
        }
        // The last round may have posted callbacks to the main loop, so it is run once more before
        // the test looks at any result.
        foundation::RunLoop::main().runUntilIdle();
    }
    // Gives the client of the one load, and so also checks on each use that there is just one.
    // With none there would be nothing to refer to, and a recorded failure does not stop the test,
    // hence the abort.
    foundation::URLProtocolClient& load() {
        const auto started = loads->loads();
        if (started.size() != 1u) {
            ADD_FAILURE() << "the resource is loaded once, not " << started.size() << " times";
            std::abort();
        }
        return *started.front()->client();
    }
    // The length goes into both the header and the response object, and is left out of both when
    // absent. That is how a test plays a server that does not say how long the body is.
    void respond(int status, std::optional<std::int64_t> length, std::string mimeType = "audio/mpeg") {
        foundation::HTTPHeaderFields headers;
        headers.set("Content-Type", mimeType);
        if (length) headers.set("Content-Length", std::to_string(*length));
        load().didReceiveResponse(std::make_shared<foundation::HTTPURLResponse>(
            *foundation::URL::make("https://media.example.org/a/session.mp3?v=2"), status, headers,
            "HTTP/1.1", length));
        drain();
    }
    void send(std::string_view text) {
        load().didLoadData(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        drain();
    }
    // Ends the body without an error from the connection. Whether the item takes that as success
    // still depends on the length: 3 bytes of a declared 10 count as a failure.
    void finish() {
        load().didFinishLoading();
        drain();
    }

    std::vector<std::shared_ptr<media::AVAssetResourceLoadingRequest>> requests;
};

TEST(URLWithSchemeTest, ReplacesOnlyTheSchemeOrGivesNothing) {
    struct Case {
        const char* url;
        const char* scheme;
        std::optional<std::string> expected;
    };
    // The first cases show that port, percent escapes, query and fragment come through untouched,
    // and that a file address with an empty host keeps its three slashes.
    const Case cases[] = {
        {"https://cdn.example.org:8443/audio/one%20two.mp3?token=a%26b&x=1#t", "cachingPlayerItemScheme",
         "cachingPlayerItemScheme://cdn.example.org:8443/audio/one%20two.mp3?token=a%26b&x=1#t"},
        {"file:///home/u/Media/a.m4a", "cachingPlayerItemScheme",
         "cachingPlayerItemScheme:///home/u/Media/a.m4a"},
        {"cachingPlayerItemScheme://h/a.mp3", "https", "https://h/a.mp3"},
        // An encoded "/" inside a segment cannot be taken apart and put back as the same address.
        {"https://h/a%2Fb.mp3", "cachingPlayerItemScheme", std::nullopt},
        // Schemes that make no valid address, or another kind of one.
        {"https://h/a.mp3", "", std::nullopt},
        {"https://h/a.mp3", "1st", std::nullopt},
        {"https://h/a.mp3", "has space", std::nullopt},
        {"https://h/a.mp3", "a/b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " with " + c.scheme);
        const auto replaced = withScheme(*foundation::URL::make(c.url), c.scheme);
        ASSERT_EQ(replaced.has_value(), c.expected.has_value());
        // The refused cases end here, as there is no address to compare.
        if (!replaced) continue;
        EXPECT_EQ(replaced->absoluteString(), *c.expected);
        // The scheme is compared exactly, so its capital letters must survive and not be folded to
        // lower case.
        EXPECT_EQ(replaced->scheme(), c.scheme);
    }
}

TEST_F(CachingPlayerItemTest, TheAssetAsksForTheCustomSchemeAndTheRealAddressIsLoadedOnce) {
    open();
    EXPECT_EQ(assetURL().absoluteString(), "cachingPlayerItemScheme://media.example.org/a/session.mp3?v=2");
    EXPECT_EQ(item->initialScheme(), "https");
    EXPECT_EQ(assetLoader()->delegate(), loader);
    const auto& queue = loader->pendingRequestsProcessingQueue();
    EXPECT_EQ(queue, loader->pendingRequestsProcessingQueue()) << "made once, then kept";
    EXPECT_EQ(queue->label(), CachingPlayerItem::ResourceLoaderDelegate::queueLabel);
    EXPECT_EQ(queue->attributes(), foundation::DispatchQueue::Attributes::serial);

    // Both requests come before any response, so they wait on the same load. A load per request
    // would give two here.
    ask("a", 0, 2);
    ask("b", 2, 2);
    ASSERT_EQ(loads->loads().size(), 1u);
    EXPECT_EQ(loads->loads()[0]->request().url.absoluteString(),
              "https://media.example.org/a/session.mp3?v=2");
}

TEST_F(CachingPlayerItemTest, PendingRequestsAreAnsweredInOrderAsTheDataArrives) {
    open();
    // Three ranges that overlap: first wants bytes 0 to 3, second 2 to 7, and rest everything from
    // 6. Only first asks for the content information.
    auto first = ask("first", 0, 4, true);
    auto second = ask("second", 2, 6);
    auto rest = ask("rest", 6, -1);
    respond(200, 10);
    EXPECT_FALSE(first->finished) << "no bytes yet";

    // Bytes 0 to 2 are here now: first gets all three, second only byte 2, and rest nothing, since
    // its range starts at 6.
    send("012");
    EXPECT_EQ(first->bytes, "012");
    EXPECT_EQ(second->bytes, "2");
    EXPECT_EQ(rest->bytes, "");
    // Bytes 3 to 6 arrive. First needs only byte 3 and is done, second takes all four, and rest
    // gets its first byte, 6. No byte is handed to the same request twice.
    send("3456");
    EXPECT_EQ(first->bytes, "0123");
    EXPECT_TRUE(first->finished);
    EXPECT_FALSE(first->error);
    EXPECT_EQ(second->bytes, "23456");
    EXPECT_FALSE(second->finished);
    send("789");
    EXPECT_EQ(second->bytes, "234567");
    EXPECT_TRUE(second->finished);
    EXPECT_EQ(rest->bytes, "6789");
    EXPECT_TRUE(rest->finished) << "the declared length is reached";
    // In each round the requests are served in the order they were asked, and one that gets
    // nothing leaves no entry: first and second, then all three, then second and rest, as first
    // had already finished.
    EXPECT_EQ(answerOrder,
              (std::vector<std::string>{"first", "second", "first", "second", "rest", "second", "rest"}));

    auto* information = requests[0]->contentInformationRequest();
    ASSERT_TRUE(information);
    EXPECT_EQ(information->contentType, "audio/mpeg");
    EXPECT_EQ(information->contentLength, 10);
    EXPECT_TRUE(information->isByteRangeAccessSupported);

    // The three requests are already complete, but the item reports the finished data to its owner
    // only when the load itself ends.
    finish();
    EXPECT_EQ(owner->finished, "0123456789");
    EXPECT_EQ(loader->mediaData(), bytes("0123456789"));
    EXPECT_EQ(loader->mimeType(), "audio/mpeg");
    ASSERT_TRUE(loader->response());
    EXPECT_EQ(loader->response()->expectedContentLength(), 10);
    EXPECT_TRUE(loader->pendingRequests().empty());
    auto late = ask("late", 5, 3);
    EXPECT_EQ(late->bytes, "567") << "answered at once from memory";
    EXPECT_TRUE(late->finished);
}

TEST_F(CachingPlayerItemTest, ARangePastTheEndFinishesWithAnErrorAndOneOverlappingItGetsWhatThereIs) {
    open();
    // Starts the load with no request from the asset, so the response and the bytes can come
    // before anything is asked for.
    item->download();
    drain();
    respond(200, std::nullopt);
    send("0123456789");
    // Wants bytes 8 to 15 while 0 to 9 are held, so it gets two bytes and waits for the rest.
    auto overlapping = ask("overlapping", 8, 8);
    EXPECT_EQ(overlapping->bytes, "89");
    EXPECT_FALSE(overlapping->finished) << "more may come while the length is unknown";
    auto past = ask("past", 14, 2);
    EXPECT_FALSE(past->finished);
    // The end of the load fixes the length at 10. The first request keeps its two bytes and ends
    // without an error, while the one from 14 got nothing and ends with one.
    finish();
    EXPECT_TRUE(overlapping->finished);
    EXPECT_FALSE(overlapping->error);
    EXPECT_TRUE(past->finished);
    EXPECT_TRUE(past->error);
    // The last byte is at offset 9, so a range starting at 10 is already past the end, and with
    // the length known it fails at once.
    auto atEnd = ask("at the end", 10, 1);
    EXPECT_TRUE(atEnd->finished && atEnd->error);
    EXPECT_TRUE(loader->pendingRequests().empty());
}

TEST_F(CachingPlayerItemTest, ARangePastTheDeclaredLengthFinishesBeforeAnyByteArrives) {
    open();
    item->download();
    drain();
    respond(200, 10);
    // With 10 bytes declared, offset 10 is the first one outside. The response alone is enough to
    // refuse the range, so there is no need to wait for the body.
    auto past = ask("past", 10, 4);
    EXPECT_TRUE(past->finished);
    EXPECT_TRUE(past->error);
}

TEST_F(CachingPlayerItemTest, AFailedLoadFinishesEveryWaitingRequestWithAnError) {
    struct Case {
        const char* name;
        // Each case gets the fixture passed in and drives the load from its response to its
        // failure. The requests are already waiting by then.
        std::function<void(CachingPlayerItemTest&)> failure;
    };
    const Case cases[] = {
        {"the connection is lost",
         [](CachingPlayerItemTest& test) {
             // Three bytes have been received when the error comes, so this case also shows that a
             // partial body is dropped.
             test.respond(200, 10);
             test.send("012");
             test.load().didFailWithError(
                 {"NSURLErrorDomain", -1005, "The network connection was lost.", {}});
             test.drain();
         }},
        {"the server refuses the media",
         [](CachingPlayerItemTest& test) { test.respond(404, 9, "text/html"); }},
        {"the body ends short of its declared length",
         [](CachingPlayerItemTest& test) {
             // The connection reports a normal end here. Only the count, 3 bytes against 10
             // declared, shows that the body is incomplete.
             test.respond(200, 10);
             test.send("012");
             test.finish();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own loads, because load() insists on exactly one, and a new session
        // that uses them. The owner is new as well, so that a failure kept from the case before
        // cannot satisfy the check below. All of this has to be in place before open().
        loads = std::make_shared<ScriptedLoads>();
        auto configuration = foundation::URLSessionConfiguration::ephemeral();
        configuration.protocolClasses = {loads};
        session = foundation::URLSession::make(configuration);
        owner = std::make_shared<Owner>();
        open();
        auto first = ask("first", 0, 8, true);
        auto second = ask("second", 4, -1);
        c.failure(*this);
        EXPECT_TRUE(first->finished && first->error);
        EXPECT_TRUE(second->finished && second->error);
        EXPECT_TRUE(owner->failed);
        EXPECT_FALSE(owner->finished);
        EXPECT_TRUE(loader->mediaData().empty()) << "nothing of a failed load is kept";
        auto later = ask("later", 0, 2);
        EXPECT_TRUE(later->finished && later->error) << "a request after the failure ends at once";
    }
}

TEST_F(CachingPlayerItemTest, WhatIsKeptNeverGrowsPastTheDeclaredLengthOrTheCap) {
    // More than the response declared: only the declared bytes are the resource.
    open();
    auto all = ask("all", 0, -1);
    respond(200, 4);
    // Ten bytes come where four were declared. The surplus is dropped and the load still counts as
    // a success, unlike passing the cap further down.
    send("0123456789");
    finish();
    EXPECT_EQ(loader->mediaData(), bytes("0123"));
    EXPECT_EQ(all->bytes, "0123");
    EXPECT_TRUE(all->finished && !all->error);

    // No declared length: the cap stops the load.
    loads = std::make_shared<ScriptedLoads>();
    auto configuration = foundation::URLSessionConfiguration::ephemeral();
    configuration.protocolClasses = {loads};
    session = foundation::URLSession::make(configuration);
    // With a cap of 8, the first six bytes fit and the next four would make ten. The load then
    // fails as a whole: it is not cut to eight bytes, and the six that fitted are dropped too.
    open(8);
    auto capped = ask("capped", 0, -1);
    respond(200, std::nullopt);
    send("012345");
    send("6789");
    EXPECT_TRUE(capped->finished && capped->error);
    EXPECT_TRUE(owner->failed);
    EXPECT_TRUE(loader->mediaData().empty());
    EXPECT_TRUE(loads->loads()[0]->stopped) << "the load is stopped";

    // A declared length beyond the cap is refused before any byte is kept.
    loads = std::make_shared<ScriptedLoads>();
    configuration.protocolClasses = {loads};
    session = foundation::URLSession::make(configuration);
    open(8);
    auto large = ask("large", 0, 4);
    // One byte over the cap of 8 is enough, and no body is sent. Only the request is checked,
    // since the owner still holds the failure from the part above.
    respond(200, 9);
    EXPECT_TRUE(large->finished && large->error);
}

TEST_F(CachingPlayerItemTest, AnItemReleasedWhileLoadingHearsNothingMore) {
    open();
    auto waiting = ask("waiting", 0, 4);
    respond(200, 10);
    send("01");
    std::weak_ptr<CachingPlayerItem::ResourceLoaderDelegate> weakLoader = loader;
    // The client is taken before the release, so the test can go on sending to it as a connection
    // with data still under way would.
    auto client = loads->loads().front()->client();
    // The fixture's own reference has to go as well, or the delegate would outlive the item. From
    // here on drain() passes over the missing loader.
    loader.reset();
    item.reset();
    drain();
    EXPECT_TRUE(weakLoader.expired()) << "nothing keeps the delegate alive";
    EXPECT_TRUE(loads->loads().front()->stopped) << "its load is cancelled";
    const std::string rest = "23456789";
    // The request wanted bytes 0 to 3 and has two of them. If anything were still listening, these
    // bytes would complete it as "0123" and the owner would be told of the end.
    client->didLoadData(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
    client->didFinishLoading();
    drain();
    EXPECT_EQ(waiting->bytes, "01");
    EXPECT_FALSE(owner->finished);
    EXPECT_FALSE(owner->failed);
}

TEST_F(CachingPlayerItemTest, AnItemMadeFromDataPlaysItWithoutLoading) {
    // The data is complete from the start, so its size of 8 serves as the content length and
    // ranges are answered with no response. A session is passed in only so that an unwanted load
    // would show up in the list.
    item = CachingPlayerItem::make(bytes("abcdefgh"), "audio/mp4", {.session = session});
    loader = item->resourceLoaderDelegate();
    EXPECT_TRUE(loader->playingFromData());
    EXPECT_EQ(assetURL().scheme(), CachingPlayerItem::customScheme);
    // Bytes 2 to 4 of "abcdefgh" are "cde". The later request at 8 starts just past the last byte,
    // at 7, and fails.
    auto middle = ask("middle", 2, 3, true);
    EXPECT_EQ(middle->bytes, "cde");
    EXPECT_TRUE(middle->finished && !middle->error);
    EXPECT_EQ(requests[0]->contentInformationRequest()->contentType, "audio/mp4");
    EXPECT_EQ(requests[0]->contentInformationRequest()->contentLength, 8);
    auto past = ask("past", 8, 1);
    EXPECT_TRUE(past->finished && past->error);
    EXPECT_TRUE(loads->loads().empty());
}

// The whole way: a player plays a file through the item, served over http or read from disk,
// and the item loads it once.
TEST(CachingPlayerItemPlaybackTest, APlayerPlaysAServedOrLocalFileThroughTheItem) {
    testsupport::ManualTime time;
    media::AudioEngine::shared().setCapturesOutput(true);
    // ZOVA_HOME has to be set before this test runs, since the path is built straight from its
    // value.
    const auto root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "served";
    std::filesystem::create_directories(root);
    testsupport::writeWav(root / "session.wav", 2.0, 48000, 2, testsupport::tone(440, 0.3));
    contentserver::ContentServer server(root);
    ASSERT_TRUE(server.start());
    for (const auto& address : {*foundation::URL::make(server.origin() + "/session.wav"),
                                foundation::URL::fileURL(root / "session.wav")}) {
        SCOPED_TRACE(address.absoluteString());
        auto owner = std::make_shared<Owner>();
        auto item = CachingPlayerItem::make(address, {.session = foundation::URLSession::shared()});
        ASSERT_TRUE(item);
        item->delegate = owner;
        auto player = media::AVPlayer::make(item->playerItem());
        player->play();
        auto& loop = foundation::RunLoop::main();
        // The load runs in real time and is not moved by the manual clock, so the limit uses the
        // steady clock. The loop ends on success, on failure or after 30 seconds, and waits up to
        // 10 ms for events between passes so as not to spin.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!owner->finished && !owner->failed && std::chrono::steady_clock::now() < giveUp) {
            loop.runUntilIdle();
            loop.eventSource()->waitForEvents(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(owner->finished) << (owner->failed ? owner->failed->localizedDescription : "no answer");
        EXPECT_EQ(owner->finished->size(), std::filesystem::file_size(root / "session.wav"));
        // Throws away what was captured while loading, so that the sound checked below comes from
        // the next 500 ms alone.
        media::AudioEngine::shared().takeCapturedOutput();
        time.run(std::chrono::milliseconds(500));
        const auto sound = media::AudioEngine::shared().takeCapturedOutput();
        EXPECT_EQ(item->playerItem()->status(), media::AVPlayerItemStatus::readyToPlay);
        // The tone is written at 0.3, so a sample above 0.1 in size shows that it is playing,
        // while silence would not pass.
        EXPECT_TRUE(std::any_of(sound.begin(), sound.end(), [](float sample) {
            return std::abs(sample) > 0.1f;
        })) << "the tone is heard";
        // The player goes first and its remaining work is run out, so nothing of it reaches into
        // the next address or the server's stop.
        player.reset();
        time.runUntilIdle();
    }
    server.stop();
    // The engine is shared by the whole process, so capturing is switched off again for the tests
    // that follow.
    media::AudioEngine::shared().setCapturesOutput(false);
}

TEST(CachingPlayerItemAddressTest, AnAddressThatCannotTakeTheCustomSchemeMakesNoItem) {
    // The encoded slash is one of the addresses that withScheme refuses. The refusal comes back as
    // an empty pointer, so a caller has to check the result of make.
    EXPECT_FALSE(CachingPlayerItem::make(*foundation::URL::make("https://h/a%2Fb.mp3"), {}));
}

}  // namespace
}  // namespace zova
