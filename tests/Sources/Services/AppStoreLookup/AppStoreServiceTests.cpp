// The App Store check's lookup and its errors: the request it sends, each outcome of the answer,
// every completion on the main thread, and the errors' exact texts.
#include <gtest/gtest.h>

#include <chrono>

#include "Services/AppStoreLookup/AppStoreService.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/StubURLProtocol.hpp"
#include "foundation/URLError.hpp"
#include "foundation/URLSessionConfiguration.hpp"

namespace zova {
namespace {

using Kind = AppStoreKnownError::Kind;

// The stub answers by address, so this has to equal what the service builds from the host closure
// and the bundle identifier below, query included.
constexpr const char* lookup = "https://lookup.example/lookup?bundleId=app.zovahome.zova";
constexpr const char* oneResult =
    R"({"resultCount":1,"results":[{"trackId":42,"currentVersionReleaseDate":"2024-05-01T10:00:00Z",)"
    R"("minimumOsVersion":"17.0","version":"1.3.0"}]})";

// Runs the real service and a real session; only the protocol underneath is a stub. Tests set the
// stubbed answer or the bundle first, then call run().
struct LookupTest : ::testing::Test {
    std::shared_ptr<foundation::StubURLProtocol> stub = foundation::StubURLProtocol::make();
    std::optional<std::string> bundle = "app.zovahome.zova";

    // Builds a new service on each call. The bundle closure reads the fixture's field when it is
    // asked, so a test can clear the bundle before a lookup.
    AppStoreService service() {
        auto configuration = foundation::URLSessionConfiguration::defaultConfiguration();
        configuration.protocolClasses.push_back(stub);
        // The session answers on a queue of its own, not the main one.
        return AppStoreService({foundation::URLSession::make(configuration), [this] { return bundle; },
                                [] { return std::string("lookup.example"); }});
    }
    // Turns the asynchronous lookup into a plain return value: it starts the request, then runs
    // the main loop until the completion has stored its answer or ten seconds have passed.
    AppStoreService::Result run(const std::optional<std::string>& country = std::nullopt) {
        std::optional<AppStoreService::Result> result;
        bool onMain = false;
        service().performVersionCheckRequest(country, [&](AppStoreService::Result answer) {
            // Noted inside the callback, since afterwards the thread it ran on can no longer be
            // told.
            onMain = foundation::RunLoop::isMainThread();
            result = std::move(answer);
        });
        // The completion is delivered through the main loop, so merely blocking here would keep it
        // from ever arriving.
        foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, std::chrono::seconds(10));
        EXPECT_TRUE(result);
        EXPECT_TRUE(onMain) << "every completion comes on the main thread";
        // After a timeout there is no answer to unwrap; a default error is returned so that the
        // caller's own checks fail in the ordinary way.
        return result.value_or(std::unexpected(AppStoreKnownError{}));
    }
};

TEST_F(LookupTest, TheAnswerDecidesTheOutcome) {
    stub->stub(lookup, 200, oneResult);
    auto found = run();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->results.at(0).version, "1.3.0");
    const auto request = stub->requests().at(0);
    EXPECT_EQ(request.cachePolicy,
              foundation::URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
    EXPECT_EQ(request.timeoutInterval, 30);

    // An empty body counts as a retrieval failure, a body that is not JSON as a parsing failure,
    // and well-formed JSON with an empty results array as a kind of its own.
    const struct {
        const char* body;
        Kind kind;
    } cases[] = {
        {"", Kind::appStoreDataRetrievalFailure},
        {"not json", Kind::appStoreJSONParsingFailure},
        {R"({"resultCount":0,"results":[]})", Kind::appStoreDataRetrievalEmptyResults},
    };
    for (const auto& c : cases) {
        stub->stub(lookup, 200, c.body);
        auto failed = run();
        ASSERT_FALSE(failed) << c.body;
        EXPECT_EQ(failed.error().kind, c.kind) << c.body;
    }
    // Without a stub the request itself fails. The kind equals that of the empty body, and the
    // underlying error is what shows that the transport failed.
    stub->removeStub(lookup);
    auto unreachable = run();
    ASSERT_FALSE(unreachable);
    EXPECT_EQ(unreachable.error().kind, Kind::appStoreDataRetrievalFailure);
    EXPECT_TRUE(unreachable.error().underlyingError);
}

TEST_F(LookupTest, TheCountryIsAskedOnlyWhenGivenAndABundleIsNeeded) {
    // The stub knows just the address with the country, so a successful run proves that "ch" was
    // appended as given, without a change of case.
    stub->stub(std::string(lookup) + "&country=ch", 200, oneResult);
    EXPECT_TRUE(run("ch"));
    EXPECT_EQ(service().lookupURL("app.zovahome.zova", std::nullopt)->absoluteString(), lookup);

    // The closure now returns nothing, and the lookup ends with its own error kind instead of an
    // address without a bundle.
    bundle.reset();
    auto missing = run();
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Kind::missingBundleID);
}

TEST(AppStoreKnownError, TextsReadExactly) {
    const foundation::Error cause{
        "NSURLErrorDomain", -1009, "The Internet connection appears to be offline.", {}};
    // Whole texts are compared, punctuation included. For tooSoon(2, 7) the first number is the
    // days since release and the second the days required; a retrieval failure gains its second
    // line only when it carries a cause.
    const struct {
        AppStoreKnownError error;
        const char* text;
    } cases[] = {
        {AppStoreKnownError::tooSoon(2, 7),
         "[AppStoreErrorService Error] The app has been released for 2 days, but AppStoreService cannot "
         "prompt "
         "the user until 7 days have passed."},
        {AppStoreKnownError::retrievalFailure(std::nullopt),
         "[AppStoreErrorService Error] Error retrieving App Store data as an error was returned."},
        {AppStoreKnownError::retrievalFailure(cause),
         "[AppStoreErrorService Error] Error retrieving App Store data as an error was returned\nAlso, the "
         "following system level error was returned: Error Domain=NSURLErrorDomain Code=-1009 \"The Internet "
         "connection appears to be offline.\""},
        {AppStoreKnownError::skipVersion("1.2.0", "1.3.0"),
         "[AppStoreErrorService Error] The user has opted to skip updating their current version of the app "
         "(1.2.0) to the current App Store version (1.3.0)."},
        {AppStoreKnownError::plain(Kind::noUpdateAvailable),
         "[AppStoreErrorService Error] No new update available."},
        {AppStoreKnownError::plain(Kind::appStoreVersionArrayFailure),
         "[AppStoreErrorService Error] Error retrieving App Store verson number as the JSON does not contain "
         "a "
         "`version` key."},
        {AppStoreKnownError::plain(Kind::malformedURL),
         "[AppStoreErrorService Error] One of the iTunes URLs used in AppStoreService is malformed."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.localizedDescription(), c.text);
}

}  // namespace
}  // namespace zova
