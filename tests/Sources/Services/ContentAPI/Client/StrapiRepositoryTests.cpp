/*
 * Runs card, people, page and practice loads against a local test server and checks which source
 * answers: the server, the cache file on disk or the copy shipped with the app. A test scripts the
 * server with serve(), a failure status, a delay or a trickle, then drives one load to its end
 * with run() and looks at the titles, isNewData and the cache file. Most loads get a repository of
 * their own, so what an earlier load left behind is seen through the cache file and not through
 * the object. Order matters: a load that fills the cache has to come before the server is made to
 * fail.
 */
#include "ContentClientFixture.hpp"
#include "Services/ContentAPI/Client/StrapiRepository.hpp"
#include "foundation/TaskHandle.hpp"
#include "foundation/URLError.hpp"

namespace zova {
namespace {

using RepositoryTest = zova::testing::ContentClientTest;
using zova::testing::cardsJSON;

// Keeps the order of the cards, so comparing the result with a literal list checks both which
// cards came and in what order.
std::vector<std::string> titles(const std::vector<AppDomain::Card>& cards) {
    std::vector<std::string> result;
    for (const auto& card : cards) result.push_back(card.title);
    return result;
}

// Hands back the load without waiting for it; the tests pass it to run(). The fixed cache file
// name makes separate repositories meet in the same file, which the tests with two or more loads
// depend on.
auto fetchCards(const std::shared_ptr<StrapiRepository>& repository, FetchPolicy policy) {
    return repository->fetchCards("cards.json", "cards", policy);
}

// With no server and no cache file, serverFirst falls through to its last source, the shipped list
// with its single card.
TEST_F(RepositoryTest, OfflineFirstLaunchAnswersFromTheShippedCopy) {
    goOffline();
    auto repository = std::make_shared<StrapiRepository>();
    auto cards = run(fetchCards(repository, FetchPolicy::serverFirst(15)));
    ASSERT_TRUE(cards) << cards.error().localizedDescription;
    EXPECT_EQ(titles(cards->value), std::vector<std::string>{"Shipped"});
    EXPECT_FALSE(cards->isNewData);
    EXPECT_EQ(cards->language, Language::english);
    // The shipped copy must not be saved as a cache file: a later cacheFirst load would take it
    // for a good cache and not ask the server.
    EXPECT_FALSE(std::filesystem::exists(cacheFile(Language::english, "cards.json")));
}

// New means different from what was cached before. With no cache the list A, B is new; the same
// list again is not; A, C in its place is new again. Using another repository for each load shows
// that the comparison does not depend on state inside the object.
TEST_F(RepositoryTest, TellsWhetherTheServerDeliveredSomethingNew) {
    serve("cards", Language::english, cardsJSON({"A", "B"}));
    auto first = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15)));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isNewData);
    ASSERT_TRUE(std::filesystem::exists(cacheFile(Language::english, "cards.json")));

    auto same = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15)));
    ASSERT_TRUE(same);
    EXPECT_FALSE(same->isNewData);

    // Same number of cards with one title changed, so a comparison by count alone would miss it.
    serve("cards", Language::english, cardsJSON({"A", "C"}));
    auto changed = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15)));
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->isNewData);
    EXPECT_EQ(titles(changed->value), (std::vector<std::string>{"A", "C"}));
}

TEST_F(RepositoryTest, ServerErrorsFallBackAtOnce) {
    serve("cards", Language::english, cardsJSON({"Cached"}));
    ASSERT_TRUE(run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15))));
    // Set only after the first load has filled the cache. With an empty cache the fallback would
    // be the shipped copy, and the test could not show that the cache comes before it.
    server_->setFailureStatus(500);
    // The 30-second limit is never reached: run() gives up long before it.
    auto cards = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(30)));
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(cards->value), std::vector<std::string>{"Cached"});
    EXPECT_FALSE(cards->isNewData);
}

// A misbehaving server is told once per kind of problem and launch, whatever the build; a device
// that is only offline is not.
TEST_F(RepositoryTest, AMisbehavingServerIsToldOncePerKindOfProblem) {
    std::vector<std::string> warnings;
    // The record of problems already told outlives a single repository, so a warning given earlier
    // in the process would otherwise keep this test's warnings from appearing.
    ContentDiagnostics::resetWarningsForTesting();
    // The sink holds a reference to the local vector and therefore has to be removed before the
    // test returns.
    ContentDiagnostics::setWarningSink([&warnings](std::string_view line) { warnings.emplace_back(line); });
    // Two loads with separate repositories: the second would warn again if the record were kept
    // per repository. A failing ASSERT in here leaves only the lambda, so the test still reaches
    // the line that removes the sink.
    const auto fetchTwice = [&] {
        for (int attempt = 0; attempt < 2; ++attempt)
            ASSERT_TRUE(run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15))));
    };
    goOffline();
    fetchTwice();
    // Checked before the server is reachable again, so that a warning found here can only come
    // from the offline loads.
    EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? "" : warnings.front());

    setHost(server_->origin());
    server_->setFailureStatus(500);
    fetchTwice();
    // The failure status has to go first, or the server would keep answering with the error and
    // the broken list would not be delivered.
    server_->setFailureStatus(std::nullopt);
    // The text stops in the middle of an object: the request itself succeeds and the decoding
    // fails, which is a second kind of problem.
    serve("cards", Language::english, "{\"data\": [{\"id\": ");
    fetchTwice();
    ContentDiagnostics::setWarningSink(nullptr);
    // Six loads give two warnings: none from the offline pair, one from the pair with status 500
    // and one from the pair with the broken list. This is an ASSERT because the lines below index
    // into the vector.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("The content server answered with an error (cards.json"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("cannot read"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("saved catalogue"), std::string::npos);
}

TEST(ContentDiagnostics, EachServerFailureIsNamedAndOfflineIsNot) {
    using foundation::URLError;
    // An empty problem marks a code that must give no warning text, among them a cancelled load
    // and a host that cannot be found or connected to. Comparing optionals checks both that a text
    // is there and how it reads.
    const struct {
        long code;
        std::optional<std::string> problem;
    } cases[] = {
        {URLError::notConnectedToInternet, std::nullopt},
        {URLError::cancelled, std::nullopt},
        {URLError::badServerResponse, "answered with an error"},
        {URLError::timedOut, "did not answer in time"},
        {URLError::dataLengthExceedsMaximum, "sent a list larger than its limit"},
        {URLError::cannotConnectToHost, std::nullopt},
        {URLError::cannotFindHost, std::nullopt},
        {URLError::serverCertificateUntrusted, "cannot be reached securely"},
        {URLError::cannotParseResponse, "answered with a list the app cannot read"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentDiagnostics::serverProblem(URLError::make(static_cast<URLError::Code>(c.code))),
                  c.problem)
            << c.code;
    // An error from outside the URL domain: a decoding failure gives the same words as
    // cannotParseResponse, so a list that cannot be read is described alike whichever layer
    // noticed it.
    EXPECT_EQ(ContentDiagnostics::serverProblem(foundation::Error{"DecodingError", 4, "bad", {}}),
              "answered with a list the app cannot read");
}

// The client's development lines are traces: a sink (the debug log's) hears them, and without
// one the terminal stays quiet in a build of any kind.
TEST(ContentDiagnostics, LinesReachTheSinkAndWithoutOneStayOffTheTerminal) {
    constexpr std::string_view line = "NetworkClient - Start fetching data from https://content.zova.app/x";
    std::vector<std::string> heard;
    ContentDiagnostics::setSink([&heard](std::string_view text) { heard.emplace_back(text); });
    ContentDiagnostics::write(line);
    // Removed before the second half, which needs write() to run without a sink; it also ends the
    // sink's hold on the local vector.
    ContentDiagnostics::setSink(nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{std::string(line)});

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The same line as before, so the missing sink is the one difference between the two calls.
    ContentDiagnostics::write(line);
    // Each Get call also ends its capture and gives the stream back. GoogleTest allows one capture
    // per stream at a time, so both calls are needed.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(RepositoryTest, ASlowServerLosesToTheTimeLimit) {
    serve("cards", Language::english, cardsJSON({"Cached"}));
    ASSERT_TRUE(run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15))));
    serve("cards", Language::english, cardsJSON({"Late"}));
    // Ten seconds against a limit of 0.2 leaves no doubt which ends first. The delay stays in
    // force for the German load further down.
    server_->setDelay(std::chrono::seconds(10));
    auto cards = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(0.2)));
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(cards->value), std::vector<std::string>{"Cached"});

    // No cache and no shipped copy (there is no German one): the time limit is the failure.
    AppConfiguration::setLanguage(Language::german);
    // The server does have a German list, so the failure below comes from the delay and not from a
    // missing answer.
    serve("cards", Language::german, cardsJSON({"Spät"}));
    auto german = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(0.2)));
    ASSERT_FALSE(german);
    EXPECT_TRUE(foundation::URLError::is(german.error(), foundation::URLError::timedOut));
    // A load that ran out of time must leave no cache file behind when it reports its failure.
    EXPECT_FALSE(std::filesystem::exists(cacheFile(Language::german, "cards.json")));
}

TEST_F(RepositoryTest, CacheFirstGivesUpOnAServerThatTricklesWithinTheIdleTimeout) {
    // A byte every 100 ms never trips the idle timeout: only the load's own limit ends it. The
    // whole answer would take about ten seconds, well within run()'s wait, so a load the limit
    // did not end would arrive and be used and cached.
    foundation::UserDefaults::standard()->set(ContentAPISettings::kLoadTimeLimitKey, 0.5);
    serve("cards", Language::english, cardsJSON({"Late"}));
    server_->setTrickle(std::chrono::milliseconds(100));
    // Without a cache file cacheFirst has to turn to the server. At one byte per 100 ms about five
    // bytes arrive within the half second, and the load then goes on to the shipped copy.
    auto cards = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::cacheFirst()));
    // Removed before the first ASSERT, because a failing ASSERT returns from the test at once and
    // would skip this line, leaving the short limit in the shared defaults.
    foundation::UserDefaults::standard()->removeObject(ContentAPISettings::kLoadTimeLimitKey);
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(cards->value), std::vector<std::string>{"Shipped"});
    EXPECT_FALSE(std::filesystem::exists(cacheFile(Language::english, "cards.json")));
}

TEST_F(RepositoryTest, AnAnswerBeyondItsSizeLimitIsNeitherUsedNorCached) {
    serve("cards", Language::english, cardsJSON({"Cached"}));
    ASSERT_TRUE(run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15))));
    // Lowered only after the cache has been filled, so the first list is not measured against the
    // small limit. The three long titles below take the next answer over it.
    foundation::UserDefaults::standard()->set(ContentAPISettings::kCardsLimit.key, 200);
    serve("cards", Language::english, cardsJSON({"A long list", "of too many", "cards to take"}));
    auto cards = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15)));
    // Comes before the ASSERT for the same reason as in the trickle test: an early return would
    // leave the limit stored.
    foundation::UserDefaults::standard()->removeObject(ContentAPISettings::kCardsLimit.key);
    ASSERT_TRUE(cards);
    // The old title shows two things at once: the oversized list was not handed out, and the
    // cached list was still there to fall back on.
    EXPECT_EQ(titles(cards->value), std::vector<std::string>{"Cached"});
    EXPECT_FALSE(cards->isNewData);
}

TEST_F(RepositoryTest, CacheFirstAsksTheServerOnlyWithoutAGoodCacheFile) {
    serve("cards", Language::english, cardsJSON({"Old"}));
    ASSERT_TRUE(run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15))));
    // The server now holds another title than the cache file, so the title alone tells which of
    // the two answered.
    serve("cards", Language::english, cardsJSON({"New"}));
    const auto requestsBefore = server_->requestCount();
    auto cached = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::cacheFirst()));
    ASSERT_TRUE(cached);
    EXPECT_EQ(titles(cached->value), std::vector<std::string>{"Old"});
    EXPECT_FALSE(cached->isNewData);
    // An unchanged count shows that the server was not asked at all, which the title alone could
    // not prove.
    EXPECT_EQ(server_->requestCount(), requestsBefore);

    // An undecodable cache file: one diagnostic, then the server.
    std::ofstream(cacheFile(Language::english, "cards.json"), std::ios::trunc) << "{";
    // The temporary stream above is closed at the end of its own statement, so the broken file is
    // on disk before this load opens it.
    auto fresh = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::cacheFirst()));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(titles(fresh->value), std::vector<std::string>{"New"});
    EXPECT_TRUE(fresh->isNewData);
    EXPECT_EQ(diagnosticsStartingWith("StrapiCache parsing error: ").size(), 1u);

    // Undecodable again and the server down: the cache is tried twice, then the shipped copy.
    std::ofstream(cacheFile(Language::english, "cards.json"), std::ios::trunc) << "{";
    // The previous load replaced the broken file with a good one, which is why it had to be broken
    // again; otherwise the cache would answer and the 503 would not matter.
    server_->setFailureStatus(503);
    auto shipped = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::cacheFirst()));
    ASSERT_TRUE(shipped);
    EXPECT_EQ(titles(shipped->value), std::vector<std::string>{"Shipped"});
    // The count runs on through the test: one from the load before, plus two from this one, which
    // tries the cache first and again after the server has failed.
    EXPECT_EQ(diagnosticsStartingWith("StrapiCache parsing error: ").size(), 3u);
}

TEST_F(RepositoryTest, BundleOnlyReadsTheShippedCopy) {
    // A list stands ready on the server, so a load that strayed from the policy would show in the
    // title and in the request count.
    serve("cards", Language::english, cardsJSON({"Server"}));
    auto english = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::bundleOnly()));
    ASSERT_TRUE(english);
    EXPECT_EQ(titles(english->value), std::vector<std::string>{"Shipped"});
    EXPECT_EQ(server_->requestCount(), 0u);

    AppConfiguration::setLanguage(Language::german);
    auto german = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::bundleOnly()));
    // A language without a shipped copy is a failure of its own: bundleOnly falls back neither to
    // the English copy nor to the server.
    ASSERT_FALSE(german);
    EXPECT_TRUE(foundation::URLError::is(german.error(), foundation::URLError::fileDoesNotExist));
}

TEST_F(RepositoryTest, OneBadElementKeepsThePreviousCache) {
    serve("cards", Language::english, cardsJSON({"Good"}));
    ASSERT_TRUE(run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15))));
    // The raw bytes are kept, so the comparison at the end also notices a rewrite that would
    // decode to the same cards.
    const auto before =
        foundation::FileManager::defaultManager().contents(cacheFile(Language::english, "cards.json"));
    // The first card is complete and the second has no cover. The list is refused as a whole and
    // not cut down to the good card, so the earlier cache goes on answering.
    serve("cards", Language::english,
          R"({"data":[{"id":1,"documentId":"a","title":"A","cover":{"id":1,"documentId":"m","url":"u"}},)"
          R"({"id":2,"documentId":"b","title":"B"}]})");
    auto cards = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::serverFirst(15)));
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(cards->value), std::vector<std::string>{"Good"});
    EXPECT_FALSE(cards->isNewData);
    EXPECT_EQ(foundation::FileManager::defaultManager().contents(cacheFile(Language::english, "cards.json")),
              before);
}

TEST_F(RepositoryTest, FetchesTheFourListsAtOnce) {
    for (const char* kind : {"cards", "people", "pages", "daily-practices"}) {
        auto shipped = foundation::FileManager::defaultManager().contents(
            std::filesystem::path(ZOVA_CONTENT_FIXTURES) / "shipped" / "catalogue" /
            (std::string(kind) + "-en.json"));
        ASSERT_TRUE(shipped);
        // The shipped lists double as server answers, so the four loads decode full lists of their
        // own kinds.
        serve(kind, Language::english, foundation::stringFromData(*shipped));
    }
    server_->setDelay(std::chrono::seconds(1));
    auto repository = std::make_shared<StrapiRepository>();
    const auto policy = FetchPolicy::serverFirst(15);
    // The four loads share one repository and are launched before the run loop is driven, so none
    // waits for another's result.
    auto people = foundation::launch(foundation::mainExecutor(),
                                     repository->fetchPeople("people.json", "people", policy));
    auto cards =
        foundation::launch(foundation::mainExecutor(), repository->fetchCards("cards.json", "cards", policy));
    auto pages =
        foundation::launch(foundation::mainExecutor(), repository->fetchPages("pages.json", "pages", policy));
    auto practices = foundation::launch(
        foundation::mainExecutor(),
        repository->fetchDailyPractices("daily-practices.json", "daily-practices", policy));
    // runUntil returns false when the 30 seconds pass first. The ASSERT then stops the test before
    // result() is read from an unfinished load.
    ASSERT_TRUE(foundation::RunLoop::main().runUntil(
        [&] {
            return people.isFinished() && cards.isFinished() && pages.isFinished() && practices.isFinished();
        },
        std::chrono::seconds(30)));
    // The server holds every answer back for a second, so requests sent one after another would
    // never wait together.
    EXPECT_EQ(server_->mostDelayedAtOnce(), 4u) << "the four lists are in flight at once";
    EXPECT_EQ(people.result()->value.size(), 2u);
    // The list was taken from the shipped folder and still counts as new, because no cache file
    // came before it.
    EXPECT_TRUE(cards.result()->isNewData);
    EXPECT_EQ(pages.result()->value.front().sections.size(), 2u);
    EXPECT_EQ(practices.result()->value.front().recordings.size(), 1u);
    for (const char* file : {"cards.json", "people.json", "pages.json", "daily-practices.json"}) {
        EXPECT_TRUE(std::filesystem::exists(cacheFile(Language::english, file))) << file;
    }
}

TEST_F(RepositoryTest, AnOlderLoadFinishingLastLeavesTheNewerCache) {
    auto older = std::make_shared<StrapiRepository>();
    auto newer = std::make_shared<StrapiRepository>();
    // Generations grow in the order in which repositories are created, whatever the order in which
    // their loads finish.
    EXPECT_LT(older->generation(), newer->generation());
    serve("cards", Language::english, cardsJSON({"Newer"}));
    // The newer repository saves first, which sets up the case under test: a cache file written by
    // a higher generation than that of the load still to come.
    ASSERT_TRUE(run(fetchCards(newer, FetchPolicy::serverFirst(15))));
    serve("cards", Language::english, cardsJSON({"Older"}));
    auto late = run(fetchCards(older, FetchPolicy::serverFirst(15)));
    ASSERT_TRUE(late);
    // The older load still succeeds and is marked with its own generation, so a caller can tell
    // that the result is outdated. Only its write to the cache is held back.
    EXPECT_EQ(late->generation, older->generation());
    // With a good cache file cacheFirst does not ask the server, so this load reads back what the
    // file holds.
    auto cached = run(fetchCards(std::make_shared<StrapiRepository>(), FetchPolicy::cacheFirst()));
    EXPECT_EQ(titles(cached->value), std::vector<std::string>{"Newer"});
}

}  // namespace
}  // namespace zova
