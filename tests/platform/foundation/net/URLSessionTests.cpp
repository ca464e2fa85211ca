/*
 * Runs whole loads against a real local server: results, redirects, headers, time and size limits,
 * cancelling, downloads and awaiting. Transfers go on away from the main thread, while completions
 * and delegate calls are delivered on the main queue, so a test must turn the main loop to hear of
 * them. Blocking calls on the server are used where the transfer alone has to get somewhere first.
 * Time limits are tested on a manual clock, which the server's own waits do not follow.
 */
#include "LocalHTTPServer.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/TaskHandle.hpp"
#include "foundation/URLError.hpp"
#include "foundation/URLProtocol.hpp"
#include "foundation/URLProtocolClass.hpp"
#include "foundation/URLSession.hpp"

#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

using namespace foundation;
using namespace std::chrono_literals;

namespace foundation::detail {
// The built-in protocol classes (http over curl among them), as the sessions ask them.
const std::vector<std::shared_ptr<URLProtocolClass>>& builtInURLProtocolClasses();
}  // namespace foundation::detail

namespace {

using DataOutcome = std::optional<std::expected<URLSession::DataResult, Error>>;

// The test framework builds a new fixture for each test, so each gets its own server, with arrival
// counts and the released flag back at their starting values.
class URLSessionTest : public ::testing::Test {
protected:
    std::shared_ptr<URLSession> session(
        URLSessionConfiguration configuration = URLSessionConfiguration::defaultConfiguration(),
        std::shared_ptr<URLSessionDelegate> delegate = nullptr) {
        return URLSession::make(std::move(configuration), std::move(delegate), DispatchQueue::main());
    }

    // Loads `request` and runs the main loop until the completion has run.
    std::expected<URLSession::DataResult, Error> load(URLRequest request,
                                                      std::shared_ptr<URLSession> on = nullptr) {
        // A session made here has the default configuration and no delegate; tests that change
        // either one pass their own.
        if (!on) on = session();
        DataOutcome outcome;
        auto task = on->dataTask(std::move(request), [&](auto result) { outcome = std::move(result); });
        task->resume();
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 20s));
        // Reached when the wait ran out; the expectation above has already marked the test as
        // failed.
        if (!outcome) return std::unexpected(URLError::make(URLError::unknown));
        // By the time the completion has been heard, the task must already count as completed,
        // whether it succeeded or failed.
        EXPECT_EQ(task->state(), URLSessionTask::State::completed);
        return *std::move(outcome);
    }

    URLRequest request(const std::string& path) { return URLRequest(*URL::make(server.url(path))); }

    // Gives -1 for a response that is not HTTP, which matches no real status.
    static int status(const URLSession::DataResult& result) {
        return result.response->asHTTPURLResponse() ? result.response->asHTTPURLResponse()->statusCode() : -1;
    }

    nettest::LocalHTTPServer server;
};

TEST_F(URLSessionTest, LoadsABodyWithItsResponse) {
    const auto result = load(request("/hello"));
    ASSERT_TRUE(result) << result.error().localizedDescription;
    EXPECT_EQ(stringFromData(result->data), "hello");
    const auto* http = result->response->asHTTPURLResponse();
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->statusCode(), 200);
    // The server sends X-Greeting; asking in lower case shows that header names are matched
    // regardless of case.
    EXPECT_EQ(http->value("x-greeting"), "hi");
    EXPECT_EQ(http->mimeType(), "text/plain");
    EXPECT_EQ(http->textEncodingName(), "utf-8");
    // The test server packs bodies for clients that accept it; the body arrives unpacked, so
    // the packed length is not announced as the length to expect.
    ASSERT_TRUE(http->value("Content-Encoding"));
    EXPECT_EQ(http->expectedContentLength(), -1);

    auto identity = request("/hello");
    // Asking for an unpacked body makes the announced length the true one, 5 bytes for `hello`.
    identity.setValue("identity", "Accept-Encoding");
    const auto plain = load(identity);
    ASSERT_TRUE(plain);
    EXPECT_EQ(stringFromData(plain->data), "hello");
    EXPECT_EQ(plain->response->expectedContentLength(), 5);
}

// A 404 is still an answer from the server, so the load succeeds and keeps the body; the caller
// has to look at the status.
TEST_F(URLSessionTest, ErrorStatusesAreResponsesNotErrors) {
    const auto result = load(request("/missing"));
    ASSERT_TRUE(result);
    EXPECT_EQ(status(*result), 404);
    EXPECT_EQ(stringFromData(result->data), "nope");
}

// httplib answers HEAD from its GET routes. The body stays empty while the announced length is
// still 5, the size a GET would bring; identity keeps that number from being hidden by packing.
TEST_F(URLSessionTest, HeadGivesHeadersOnly) {
    auto head = request("/hello");
    head.httpMethod = "HEAD";
    head.cachePolicy = URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    head.setValue("identity", "Accept-Encoding");
    const auto result = load(head);
    ASSERT_TRUE(result);
    EXPECT_EQ(status(*result), 200);
    EXPECT_TRUE(result->data.empty());
    EXPECT_EQ(result->response->expectedContentLength(), 5);
}

TEST_F(URLSessionTest, FollowsRedirectsWithinALimit) {
    const auto followed = load(request("/redirect"));
    ASSERT_TRUE(followed);
    EXPECT_EQ(status(*followed), 200);
    EXPECT_EQ(stringFromData(followed->data), "hello");
    // The response carries the address of the last hop, not the one first asked for.
    EXPECT_EQ(followed->response->url().absoluteString(), server.url("/hello"));

    // /loop leads back to itself, so only the limit on redirects can end this load.
    const auto looping = load(request("/loop"));
    ASSERT_FALSE(looping);
    EXPECT_TRUE(URLError::is(looping.error(), URLError::httpTooManyRedirects));

    // A redirect out of http(s) is never followed: the redirect itself is the answer.
    const auto toFile = load(request("/to-file"));
    ASSERT_TRUE(toFile);
    EXPECT_EQ(status(*toFile), 302);
}

TEST_F(URLSessionTest, SeeOtherTurnsAPostIntoAGet) {
    auto post = request("/see-other");
    post.httpMethod = "POST";
    post.httpBody = dataFromString("payload");
    const auto result = load(post);
    ASSERT_TRUE(result);
    // The echo starts with method and body. `GET||` shows both that the method changed and that
    // `payload` was not sent along; the cut at five characters leaves out the headers that follow.
    EXPECT_EQ(stringFromData(result->data).substr(0, 5), "GET||");
}

// Completing with nullopt in place of a request turns the hop down. The load then succeeds with
// the 302 itself as its response, and the delegate is asked just once.
TEST_F(URLSessionTest, DelegateMayRefuseARedirect) {
    struct Refuser : URLSessionDelegate {
        int asked = 0;
        void willPerformHTTPRedirection(
            URLSession&, URLSessionTask&, const HTTPURLResponse& response, URLRequest,
            CompletionHandler<void(std::optional<URLRequest>)> completion) override {
            ++asked;
            EXPECT_EQ(response.statusCode(), 302);
            completion(std::nullopt);
        }
    };
    auto refuser = std::make_shared<Refuser>();
    const auto result =
        load(request("/redirect"), session(URLSessionConfiguration::defaultConfiguration(), refuser));
    ASSERT_TRUE(result);
    EXPECT_EQ(refuser->asked, 1);
    EXPECT_EQ(status(*result), 302);
}

TEST_F(URLSessionTest, SendsMethodBodyAndHeaders) {
    auto configuration = URLSessionConfiguration::defaultConfiguration();
    configuration.httpAdditionalHeaders.set("X-Extra", "session");
    // Set on the session and on the request; the echo must show `request`, as the request's own
    // value wins. X-Extra is set on the session alone and must still arrive.
    configuration.httpAdditionalHeaders.set("X-Test", "overridden");
    auto post = request("/echo");
    post.httpMethod = "POST";
    post.httpBody = dataFromString("{\"a\":1}");
    post.setValue("application/json", "Content-Type");
    post.setValue("request", "X-Test");
    // The line break in the value would start a header of its own if sent as it stands. The echo
    // adds `|smuggled` when X-Bad or X-Injected arrives, so the exact match below shows that the
    // whole header was dropped and the rest of the request went out.
    post.setValue("evil\r\nX-Injected: 1", "X-Bad");
    const auto result = load(post, session(configuration));
    ASSERT_TRUE(result);
    EXPECT_EQ(stringFromData(result->data), "POST|{\"a\":1}|request|application/json|session");

    auto put = request("/echo");
    put.httpMethod = "PUT";
    put.httpBody = dataFromString("x");
    const auto putResult = load(put);
    ASSERT_TRUE(putResult);
    EXPECT_EQ(stringFromData(putResult->data).substr(0, 6), "PUT|x|");
}

// Spaces and line breaks part the pieces of a request line, so a method holding them could pass
// for more than a method. The load must fail with badURL.
TEST_F(URLSessionTest, RefusesAMethodThatIsNotAToken) {
    auto odd = request("/echo");
    odd.httpMethod = "GET /other HTTP/1.1\r\nX-Injected: 1\r\n";
    const auto result = load(odd);
    ASSERT_FALSE(result);
    EXPECT_TRUE(URLError::is(result.error(), URLError::badURL));
}

// Both ends of a byte range count, so 10-19 is ten bytes, `klmnopqrst` in the server's alphabet,
// and the status is 206 for a partial answer.
TEST_F(URLSessionTest, RequestsByteRanges) {
    auto ranged = request("/big");
    ranged.setValue("bytes=10-19", "Range");
    const auto result = load(ranged);
    ASSERT_TRUE(result);
    EXPECT_EQ(status(*result), 206);
    EXPECT_EQ(stringFromData(result->data), nettest::LocalHTTPServer::bigBody().substr(10, 10));
}

TEST_F(URLSessionTest, UnreachableServerIsAConnectionError) {
    // Port 1 on the loopback has nothing listening.
    const auto result = load(URLRequest(*URL::make("http://127.0.0.1:1/x")));
    ASSERT_FALSE(result);
    EXPECT_TRUE(URLError::is(result.error(), URLError::cannotConnectToHost));
    // The error also names the address that failed, under this key.
    EXPECT_EQ(result.error().userInfo.at("NSErrorFailingURLStringKey"), "http://127.0.0.1:1/x");
}

TEST_F(URLSessionTest, UnknownSchemesAreUnsupported) {
    const auto result = load(URLRequest(*URL::make("gopher://127.0.0.1/")));
    ASSERT_FALSE(result);
    EXPECT_TRUE(URLError::is(result.error(), URLError::unsupportedURL));
}

TEST_F(URLSessionTest, SlowServerHitsTheRequestTimeLimitOnTheSharedClock) {
    // Set up before the session and its task, so that the time limit is measured on this clock.
    testsupport::ManualTime time;
    DataOutcome outcome;
    auto slow = request("/slow");
    slow.timeoutInterval = 2;
    auto task = session()->dataTask(slow, [&](auto result) { outcome = std::move(result); });
    task->resume();
    // Waits in real time, without turning the main loop, until the request has reached the server.
    // Moving the clock earlier would test a request still on its way.
    ASSERT_TRUE(server.waitForSlowRequest());
    // 1.9 s is just short of the 2 s limit. The loop is run until idle so that a timer firing too
    // early would show; another 200 ms make 2.1 s and the limit must strike.
    time.clock().advance(1900ms);
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(outcome);
    time.clock().advance(200ms);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 1s));
    ASSERT_FALSE(*outcome);
    EXPECT_TRUE(URLError::is(outcome->error(), URLError::timedOut));
}

// This limit is set on the session and covers the load as a whole. The clock jumps by exactly 5 s,
// so reaching the limit is enough to end the load.
TEST_F(URLSessionTest, ResourceTimeLimitCountsFromTheStart) {
    testsupport::ManualTime time;
    auto configuration = URLSessionConfiguration::defaultConfiguration();
    configuration.timeoutIntervalForResource = 5;
    DataOutcome outcome;
    auto task =
        session(configuration)->dataTask(request("/slow"), [&](auto result) { outcome = std::move(result); });
    task->resume();
    ASSERT_TRUE(server.waitForSlowRequest());
    time.clock().advance(5s);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 1s));
    EXPECT_TRUE(URLError::is(outcome->error(), URLError::timedOut));
}

TEST_F(URLSessionTest, TheResponseLimitCountsTheBodyAsUnpacked) {
    constexpr std::uint64_t kMiB = 1 << 20;
    // The limit itself still fits: /big is exactly 1 MiB, so it passes at 1,048,576 and fails at
    // one byte less. /packed passes only at the full 8 MiB it unpacks to.
    const struct {
        std::string path;
        std::uint64_t limit;
        bool fits;
    } cases[] = {
        {"/big", kMiB, true},
        {"/big", kMiB - 1, false},
        // Packed, the answer is far below the limit; what counts is the 8 MiB it unpacks to.
        {"/packed", kMiB, false},
        {"/packed", 8 * kMiB, true},
    };
    for (const auto& c : cases) {
        auto configuration = URLSessionConfiguration::defaultConfiguration();
        configuration.maximumResponseBytes = c.limit;
        const auto result = load(request(c.path), session(configuration));
        if (c.fits) {
            ASSERT_TRUE(result) << c.path << " " << result.error().localizedDescription;
            EXPECT_EQ(result->data.size(), c.path == "/big" ? kMiB : 8 * kMiB);
            if (c.path == "/packed") {
                // Makes sure the packed form is really small, under 65,536 bytes; otherwise the
                // failing /packed row could be explained by the bytes sent.
                EXPECT_LT(nettest::LocalHTTPServer::packedSpaces().size(), 64u << 10) << "sent packed";
            }
        } else {
            ASSERT_FALSE(result) << c.path << " " << c.limit;
            EXPECT_TRUE(URLError::is(result.error(), URLError::dataLengthExceedsMaximum)) << c.path;
        }
    }
}

// Four megabytes of gzip that unpack to 4 GiB once kept curl inflating after the limit tripped:
// the transfer went on until the worker next looked at its commands. Once its client stops it,
// the transfer hands over nothing more and ends, so the cost is bounded by the limit.
TEST_F(URLSessionTest, AGzipBombEndsAtTheResponseLimit) {
    auto configuration = URLSessionConfiguration::defaultConfiguration();
    configuration.maximumResponseBytes = std::uint64_t{1} << 20;
    const auto result = load(request("/bomb"), session(configuration));
    ASSERT_FALSE(result);
    EXPECT_TRUE(URLError::is(result.error(), URLError::dataLengthExceedsMaximum));
    // Waits until the server's handler has stopped sending, and clears its count so that the
    // second half of the test can wait for a bomb of its own.
    const auto sent = server.bombBytesSent();
    ASSERT_TRUE(sent) << "the sender never stopped";
    // Both sides count packed bytes. The server may run ahead of the client by what the connection
    // buffers, so the bound is a generous quarter of the whole and not the limit itself.
    EXPECT_LT(*sent, nettest::LocalHTTPServer::bombParts().wholeSize() / 4);

    // The transfer itself: a client that stops it at the first piece gets no second one.
    struct StoppingClient final : URLProtocolClient {
        std::shared_ptr<URLProtocol> protocol;
        // The test thread blocks while the transfer runs, so the callbacks come from another
        // thread; atomics let the test read the results afterwards.
        std::atomic<bool> stopped{false};
        std::atomic<std::size_t> bytesAfterStop{0};
        void wasRedirected(URLRequest, std::shared_ptr<const URLResponse>) override {}
        void didReceiveResponse(std::shared_ptr<const URLResponse>) override {}
        void didLoadData(const std::uint8_t*, std::size_t count) override {
            // exchange returns the old value: the first piece finds false, sets true and stops the
            // transfer from inside the callback. Later pieces find true and are only counted.
            if (stopped.exchange(true)) {
                bytesAfterStop += count;
                return;
            }
            protocol->stopLoading();
        }
        void didFinishLoading() override {}
        void didFailWithError(Error) override {}
    };
    auto client = std::make_shared<StoppingClient>();
    URLRequest bomb(*URL::make(server.url("/bomb")));
    // Goes to the protocol directly, with no session in between, so no response limit takes part.
    // The first class that accepts the request makes the protocol, as the client can only call
    // stopLoading on one it already holds.
    for (const auto& protocolClass : detail::builtInURLProtocolClasses()) {
        if (!protocolClass->canInit(bomb)) continue;
        // Stored before startLoading, because the first callback already uses it.
        client->protocol = protocolClass->makeProtocol(bomb, client);
        break;
    }
    ASSERT_TRUE(client->protocol);
    client->protocol->startLoading();
    // Has a value only if the server stopped sending within its wait; the amount does not matter
    // here.
    ASSERT_TRUE(server.bombBytesSent()) << "the transfer was not ended";
    EXPECT_TRUE(client->stopped);
    EXPECT_EQ(client->bytesAfterStop, 0u);
    // The client holds the protocol, which was itself given the client; letting go here keeps the
    // two from holding on to each other.
    client->protocol.reset();
}

TEST_F(URLSessionTest, CancellingEndsTheTaskWithCancelled) {
    struct Recorder : URLSessionDelegate {
        std::optional<Error> completedWith;
        bool completed = false;
        void didCompleteWithError(URLSession&, URLSessionTask&, const std::optional<Error>& error) override {
            completed = true;
            completedWith = error;
        }
    };
    auto recorder = std::make_shared<Recorder>();
    DataOutcome outcome;
    auto task = session(URLSessionConfiguration::defaultConfiguration(), recorder)
                    ->dataTask(request("/slow"), [&](auto result) { outcome = std::move(result); });
    task->resume();
    // Makes sure the load is under way, so that it is a running transfer that gets cancelled.
    ASSERT_TRUE(server.waitForSlowRequest());
    task->cancel();
    // cancel() does not finish the task on the spot: it is canceling until the main loop delivers
    // the end, and completed after that.
    EXPECT_EQ(task->state(), URLSessionTask::State::canceling);
    task->cancel();  // a second cancel changes nothing
    // Waits for the delegate alone and then reads the outcome, so the completion must have run by
    // the time the delegate is told. Both receive the same cancelled error.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return recorder->completed; }, 5s));
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_TRUE(URLError::is(outcome->error(), URLError::cancelled));
    ASSERT_TRUE(recorder->completedWith);
    EXPECT_TRUE(URLError::is(*recorder->completedWith, URLError::cancelled));
    EXPECT_EQ(task->state(), URLSessionTask::State::completed);
}

TEST_F(URLSessionTest, DownloadsToATemporaryFileWithProgress) {
    struct Downloader : URLSessionDelegate {
        std::filesystem::path keep = FileManager::defaultManager().temporaryDirectory() / "kept.bin";
        std::vector<std::int64_t> totals;
        std::int64_t expected = 0;
        bool moved = false;
        std::optional<Error> error;
        bool done = false;
        void didWriteData(URLSession&, URLSessionDownloadTask&, std::int64_t, std::int64_t total,
                          std::int64_t expectedTotal) override {
            totals.push_back(total);
            expected = expectedTotal;
        }
        void didFinishDownloadingTo(URLSession&, URLSessionDownloadTask&, const URL& location) override {
            std::filesystem::create_directories(keep.parent_path());
            // Takes the file over while the callback runs. A rename works only within one file
            // system; the target lies under the temporary directory.
            std::filesystem::rename(location.filePath(), keep);
            moved = true;
        }
        void didCompleteWithError(URLSession&, URLSessionTask&, const std::optional<Error>& e) override {
            error = e;
            done = true;
        }
    };
    auto downloader = std::make_shared<Downloader>();
    auto task =
        session(URLSessionConfiguration::defaultConfiguration(), downloader)->downloadTask(request("/big"));
    task->resume();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return downloader->done; }, 20s));
    EXPECT_FALSE(downloader->error);
    ASSERT_TRUE(downloader->moved);
    const auto size = static_cast<std::int64_t>(nettest::LocalHTTPServer::bigBody().size());
    ASSERT_FALSE(downloader->totals.empty());
    // The totals are running sums, so they may not shrink, and the last must be the whole body of
    // 1,048,576 bytes. The expected total, the file on disk and the task's own count have to agree
    // with it.
    EXPECT_TRUE(std::is_sorted(downloader->totals.begin(), downloader->totals.end()));
    EXPECT_EQ(downloader->totals.back(), size);
    EXPECT_EQ(downloader->expected, size);
    EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(downloader->keep)), size);
    EXPECT_EQ(task->countOfBytesReceived(), size);
}

TEST_F(URLSessionTest, DownloadCompletionGetsTheFileThenItIsRemoved) {
    std::optional<std::expected<URLSession::DownloadResult, Error>> outcome;
    std::string contents;
    auto task = session()->downloadTask(request("/hello"), [&](auto result) {
        // The file has to be read inside the completion, because it is gone afterwards, as the
        // last check shows. The outcome is stored last, since it is what the wait looks for.
        if (result) {
            std::ifstream in(result->location.filePath());
            std::getline(in, contents);
        }
        outcome = std::move(result);
    });
    task->resume();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 10s));
    ASSERT_TRUE(*outcome);
    EXPECT_EQ(contents, "hello");
    EXPECT_FALSE(std::filesystem::exists((*outcome)->location.filePath()));
}

TEST_F(URLSessionTest, AwaitsALoadAndCancelsItWithTheTask) {
    const auto url = *URL::make(server.url("/hello"));
    auto body = [&]() -> Task<std::expected<URLSession::DataResult, Error>> {
        co_return co_await session()->data(url);
    };
    const auto result = runBlocking(body);
    ASSERT_TRUE(result);
    EXPECT_EQ(stringFromData(result->data), "hello");

    // The same await on a reply that does not come by itself for ten seconds, to be cancelled
    // through the handle of the coroutine.
    auto slow = [&]() -> Task<std::expected<URLSession::DataResult, Error>> {
        co_return co_await session()->data(request("/slow"));
    };
    auto handle = launch(mainExecutor(), slow);
    // The coroutine runs on the main executor, so the loop has to turn for the request to be sent
    // at all. A blocking wait for the arrival would keep it from starting.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return server.slowRequestArrived(); }, 5s));
    // Cancelling the coroutine must reach the load it awaits: it comes back with the cancelled
    // error as its result.
    handle.cancel();
    const auto cancelled = runBlocking(handle);
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(URLError::is(cancelled.error(), URLError::cancelled));
}

TEST_F(URLSessionTest, OneConnectionPerHostRunsRequestsOneAtATime) {
    auto configuration = URLSessionConfiguration::defaultConfiguration();
    configuration.httpMaximumConnectionsPerHost = 1;
    auto limited = session(configuration);
    DataOutcome slowOutcome, quickOutcome;
    auto slowTask = limited->dataTask(request("/slow"), [&](auto r) { slowOutcome = std::move(r); });
    auto quickTask = limited->dataTask(request("/hello"), [&](auto r) { quickOutcome = std::move(r); });
    slowTask->resume();
    // The slow request has to hold the one connection before the quick one starts, or their order
    // would be left to chance.
    ASSERT_TRUE(server.waitForSlowRequest());
    quickTask->resume();
    // Gives the quick load 300 ms in which it could wrongly finish. This wait is meant to run out,
    // so its result is not checked.
    RunLoop::main().runUntil([&] { return quickOutcome.has_value(); }, 300ms);
    EXPECT_FALSE(quickOutcome);  // waits behind the slow one
    // Lets the slow reply go, which frees the connection; the quick request can then run, and both
    // must succeed.
    server.release();
    ASSERT_TRUE(
        RunLoop::main().runUntil([&] { return quickOutcome.has_value() && slowOutcome.has_value(); }, 10s));
    EXPECT_TRUE(*quickOutcome);
    EXPECT_TRUE(*slowOutcome);
}

}  // namespace
