/*
 * Checks the loads that need no server: files, the app's resource folder, and https addresses
 * answered by a stub from a table. The helpers start a task whose completion is delivered on the
 * main queue, then run the main loop until it has stored its outcome. The stub tests put the stub
 * into a session's configuration and hold a manual clock, so delays and time limits pass without
 * real waiting. The file tests write what they need under the home folder taken from the
 * environment.
 */
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/StubURLProtocol.hpp"
#include "foundation/URLError.hpp"
#include "foundation/URLSession.hpp"

#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace foundation;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Outcome = std::optional<std::expected<URLSession::DataResult, Error>>;

// Starts loading `request`; `outcome` is set when the completion runs.
std::shared_ptr<URLSessionDataTask> start(const std::shared_ptr<URLSession>& session, URLRequest request,
                                          Outcome& outcome) {
    // The completion keeps a reference to `outcome`, so the caller's variable has to live until
    // the completion has run.
    auto task =
        session->dataTask(std::move(request), [&outcome](auto result) { outcome = std::move(result); });
    task->resume();
    return task;
}

std::expected<URLSession::DataResult, Error> load(const std::string& address,
                                                  std::shared_ptr<URLSession> session = nullptr) {
    // Without a session given, a plain one with no delegate is made, which leaves the built-in
    // protocols to answer.
    if (!session)
        session =
            URLSession::make(URLSessionConfiguration::defaultConfiguration(), nullptr, DispatchQueue::main());
    Outcome outcome;
    const auto task = start(session, URLRequest(*URL::make(address)), outcome);
    // The completion is queued on the main queue, so it can run only while this loop turns. Should
    // it not come in time, the caller gets an `unknown` error and the test goes on to its own
    // checks.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 10s)) << address;
    if (!outcome) return std::unexpected(URLError::make(URLError::unknown));
    return *std::move(outcome);
}

void write(const fs::path& path, const std::string& text) {
    // An ofstream does not create folders, so they come first. The unnamed stream closes at the
    // end of its statement, so the text is on file before the next load reads it.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// ZOVA_HOME has to be set before this is called, since a path cannot be made from a null pointer.
fs::path home() { return fs::path(std::getenv("ZOVA_HOME")); }

TEST(FileURLProtocolTest, ReadsFilesAndReportsMissingOnes) {
    // The space in the name has to survive being written into a URL string and parsed again by
    // load().
    const auto path = home() / "files" / "data set.json";
    write(path, R"({"data": []})");
    const auto result = load(URL::fileURL(path).absoluteString());
    ASSERT_TRUE(result) << result.error().localizedDescription;
    EXPECT_EQ(stringFromData(result->data), R"({"data": []})");
    // A file load gives a plain response with no HTTP part, yet still with a type, here matching
    // the .json ending, and a length: the text is 12 bytes long.
    EXPECT_EQ(result->response->asHTTPURLResponse(), nullptr);
    EXPECT_EQ(result->response->mimeType(), "application/json");
    EXPECT_EQ(result->response->expectedContentLength(), 12);

    const auto missing = load(URL::fileURL(home() / "files" / "nothing.json").absoluteString());
    ASSERT_FALSE(missing);
    EXPECT_TRUE(URLError::is(missing.error(), URLError::fileDoesNotExist));
    const auto folder = load(URL::fileURL(home() / "files").absoluteString());
    ASSERT_FALSE(folder);
    EXPECT_TRUE(URLError::is(folder.error(), URLError::fileIsDirectory));
}

TEST(ResourceURLProtocolTest, LoadsInsideTheResourcesFolderOnly) {
    // The secret lies next to the resources folder and really exists, so the refusals below cannot
    // be mistaken for a missing file. One link leads to it and one stays inside. create_symlink
    // throws if its link is already there, so the home folder must not hold them from before.
    const auto resources = home() / "resources";
    write(resources / "catalogue" / "cards-en.json", "cards");
    write(home() / "secret.txt", "secret");
    fs::create_symlink(home() / "secret.txt", resources / "outside-link");
    fs::create_symlink(resources / "catalogue" / "cards-en.json", resources / "inside-link");
    ::setenv("ZOVA_RESOURCES", resources.c_str(), 1);

    struct Case {
        const char* address;
        std::optional<std::string> body;
        // Compared only when `body` is empty; rows that expect a body carry `unknown` as a filler.
        URLError::Code error;
    };
    // What counts is where a path ends up, not how it is spelled. From catalogue, two steps up
    // reach the home folder, so `catalogue/../../secret.txt` names the real secret and is refused,
    // also with the dots percent-encoded in either case. A link is judged by its target. An
    // encoded NUL is a bad URL, and a host name in the address makes it unsupported.
    const Case cases[] = {
        {"zova-resource:///catalogue/cards-en.json", "cards", URLError::unknown},
        {"zova-resource:///catalogue/./cards-en.json", "cards", URLError::unknown},
        {"zova-resource:///inside-link", "cards", URLError::unknown},
        {"zova-resource:///catalogue/missing.json", std::nullopt, URLError::fileDoesNotExist},
        {"zova-resource:///", std::nullopt, URLError::fileDoesNotExist},
        {"zova-resource:///catalogue", std::nullopt, URLError::fileIsDirectory},
        {"zova-resource:///../secret.txt", std::nullopt, URLError::noPermissionsToReadFile},
        {"zova-resource:///catalogue/../../secret.txt", std::nullopt, URLError::noPermissionsToReadFile},
        {"zova-resource:///catalogue/%2e%2e/%2E%2E/secret.txt", std::nullopt,
         URLError::noPermissionsToReadFile},
        {"zova-resource:///outside-link", std::nullopt, URLError::noPermissionsToReadFile},
        {"zova-resource:///a%00b", std::nullopt, URLError::badURL},
        {"zova-resource://elsewhere/catalogue/cards-en.json", std::nullopt, URLError::unsupportedURL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto result = load(c.address);
        if (c.body) {
            ASSERT_TRUE(result) << result.error().localizedDescription;
            EXPECT_EQ(stringFromData(result->data), *c.body);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(URLError::code(result.error()), c.error);
        }
    }
}

// Gives each test its own stub and manual clock. Sessions are made afresh by every session() call
// but share the stub, so its table and its list of seen requests carry over from one to the next.
class StubURLProtocolTest : public ::testing::Test {
protected:
    std::shared_ptr<URLSession> session() {
        auto configuration = URLSessionConfiguration::defaultConfiguration();
        configuration.protocolClasses.push_back(stub);
        return URLSession::make(configuration, nullptr, DispatchQueue::main());
    }
    testsupport::ManualTime time;
    std::shared_ptr<StubURLProtocol> stub = StubURLProtocol::make();
};

// The answer is due at 2 s: after one second there must be no outcome, after the second one it
// must be there. time.run also lets due work run, as the outcome is read straight after it without
// turning the loop by hand.
TEST_F(StubURLProtocolTest, AnswersFromItsTableAfterTheDelay) {
    StubURLProtocol::Response answer;
    answer.statusCode = 201;
    answer.headers.set("Content-Type", "application/json");
    answer.body = dataFromString("[1]");
    answer.delay = 2s;
    stub->stub("https://api.example.org/api/cards?locale=en", answer);

    Outcome outcome;
    URLRequest request(*URL::make("https://api.example.org/api/cards?locale=en"));
    request.setValue("token", "X-Firebase-AppCheck");
    const auto task = start(session(), request, outcome);
    time.run(1s);
    EXPECT_FALSE(outcome);
    time.run(1s);
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->response->asHTTPURLResponse()->statusCode(), 201);
    EXPECT_EQ((*outcome)->response->mimeType(), "application/json");
    EXPECT_EQ(stringFromData((*outcome)->data), "[1]");
    // The stub keeps the requests it was asked, which lets a test check the headers that were
    // sent.
    ASSERT_EQ(stub->requests().size(), 1u);
    EXPECT_EQ(stub->requests().front().value("X-Firebase-AppCheck"), "token");
}

TEST_F(StubURLProtocolTest, FailuresUnknownAddressesAndRedirects) {
    StubURLProtocol::Response offline;
    offline.failure = URLError::make(URLError::notConnectedToInternet);
    stub->stub("https://h/offline", offline);
    StubURLProtocol::Response moved;
    moved.statusCode = 301;
    moved.headers.set("Location", "/new");
    stub->stub("https://h/old", moved);
    stub->stub("https://h/new", 200, "moved here");

    const auto failed = load("https://h/offline", session());
    ASSERT_FALSE(failed);
    EXPECT_TRUE(URLError::is(failed.error(), URLError::notConnectedToInternet));
    const auto unknown = load("https://h/unknown", session());
    ASSERT_FALSE(unknown);
    // An address with no entry in the stub's table fails as an unknown host would.
    EXPECT_TRUE(URLError::is(unknown.error(), URLError::cannotFindHost));
    const auto redirected = load("https://h/old", session());
    ASSERT_TRUE(redirected);
    EXPECT_EQ(stringFromData(redirected->data), "moved here");
    EXPECT_EQ(redirected->response->url().absoluteString(), "https://h/new");
}

TEST_F(StubURLProtocolTest, CredentialsStayBehindWhenARedirectLeavesTheHost) {
    StubURLProtocol::Response away;
    away.statusCode = 307;
    away.headers.set("Location", "https://other.example.org/landing");
    stub->stub("https://api.example.org/start", away);
    stub->stub("https://other.example.org/landing", 200, "ok");
    // The redirect goes from one host to another. Authorization must be missing from the second
    // request, while X-Client, an ordinary header, goes along.
    URLRequest request(*URL::make("https://api.example.org/start"));
    request.setValue("Bearer secret", "Authorization");
    request.setValue("kept", "X-Client");
    Outcome outcome;
    const auto task = start(session(), request, outcome);
    time.runUntilIdle();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 1s));
    const auto requests = stub->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].value("Authorization"), "Bearer secret");
    EXPECT_FALSE(requests[1].value("Authorization"));
    EXPECT_EQ(requests[1].value("X-Client"), "kept");
    // After a redirect the task reports the request it ended on, not the one it was made with.
    EXPECT_EQ(task->currentRequest().url.absoluteString(), "https://other.example.org/landing");
}

TEST_F(StubURLProtocolTest, DelegateHearsResponseAndDataOfATaskWithoutCompletion) {
    struct Collector : URLSessionDelegate {
        std::optional<int> status;
        std::string body;
        bool done = false;
        void didReceiveResponse(URLSession&, URLSessionDataTask&, const URLResponse& response) override {
            status = response.asHTTPURLResponse()->statusCode();
        }
        void didReceiveData(URLSession&, URLSessionDataTask&, const Data& data) override {
            body += stringFromData(data);
        }
        void didCompleteWithError(URLSession&, URLSessionTask&, const std::optional<Error>& error) override {
            // Set only on success, so a failed load shows up as the wait below running out.
            done = !error;
        }
    };
    stub->stub("https://h/stream", 200, "chunk");
    auto collector = std::make_shared<Collector>();
    auto configuration = URLSessionConfiguration::defaultConfiguration();
    configuration.protocolClasses.push_back(stub);
    auto delegated = URLSession::make(configuration, collector, DispatchQueue::main());
    // The task has no completion, so its response and data go to the delegate. The test keeps no
    // pointer to the task either, only the session.
    delegated->dataTask(URLRequest(*URL::make("https://h/stream")))->resume();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return collector->done; }, 1s));
    EXPECT_EQ(collector->status, 200);
    EXPECT_EQ(collector->body, "chunk");
}

// The awaited form hands over a file that is still there after the call returns, so the test has
// to remove it itself.
TEST_F(StubURLProtocolTest, AwaitedDownloadLeavesTheFileToTheCaller) {
    stub->stub("https://h/audio.mp3", 200, "ID3 audio");
    auto body = [&]() -> Task<std::expected<URLSession::DownloadResult, Error>> {
        co_return co_await session()->download(URLRequest(*URL::make("https://h/audio.mp3")));
    };
    const auto result = runBlocking(body);
    ASSERT_TRUE(result) << result.error().localizedDescription;
    std::ifstream in(result->location.filePath());
    std::string contents;
    std::getline(in, contents);
    EXPECT_EQ(contents, "ID3 audio");
    EXPECT_EQ(result->response->asHTTPURLResponse()->statusCode(), 200);
    fs::remove(result->location.filePath());
}

// The limit of 15 s comes before the answer at 30 s, so the load fails at 15. The last run takes
// the clock to 45 s, past the moment the answer was due.
TEST_F(StubURLProtocolTest, AnswerSlowerThanTheTimeLimitTimesOut) {
    StubURLProtocol::Response late;
    late.delay = 30s;
    stub->stub("https://h/late", late);
    Outcome outcome;
    URLRequest request(*URL::make("https://h/late"));
    request.timeoutInterval = 15;
    const auto task = start(session(), request, outcome);
    time.run(15s);
    ASSERT_TRUE(outcome && !*outcome);
    EXPECT_TRUE(URLError::is(outcome->error(), URLError::timedOut));
    time.run(30s);  // the stopped answer never arrives
}

}  // namespace
