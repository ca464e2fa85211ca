/*
 * Follows a list from the server's HTTP answer to what StrapiFetcher returns, and checks which
 * kind of error each failure becomes. The tests steer the server with statuses, dropped
 * connections and bodies of chosen size, then fetch and look at the error's domain and code.
 * Refused statuses and oversized answers are URL errors, unreadable bodies are Cocoa errors, and
 * transport failures keep the URL error domain.
 */
#include "ContentClientFixture.hpp"
#include "Services/ContentAPI/Client/StrapiFetcher.hpp"
#include "foundation/URLError.hpp"

#include <cmath>

namespace zova {
namespace {

using NetworkClientTest = zova::testing::ContentClientTest;

TEST_F(NetworkClientTest, AcceptsOnlySuccessfulStatuses) {
    // A good list is in place, so the refusals below come from the status and not from a missing
    // file.
    serve("cards", Language::english, zova::testing::cardsJSON({"A"}));
    auto fetcher = std::make_shared<StrapiFetcher>(std::make_shared<NetworkClient>());
    for (int status : {404, 500, 302, 418}) {
        server_->setFailureStatus(status);
        auto cards = run(fetcher->fetchCards());
        ASSERT_FALSE(cards) << status;
        EXPECT_TRUE(foundation::URLError::is(cards.error(), foundation::URLError::badServerResponse))
            << status;
    }
    // 204 has no body: the envelope cannot be read, which is a decoding error, not an empty list.
    server_->setFailureStatus(204);
    auto empty = run(fetcher->fetchCards());
    ASSERT_FALSE(empty);
    // The Cocoa domain is what separates a decoding failure from the URL errors above.
    EXPECT_EQ(empty.error().domain, foundation::kCocoaErrorDomain);
}

TEST_F(NetworkClientTest, UnwrapsTheEnvelope) {
    auto fetcher = std::make_shared<StrapiFetcher>(std::make_shared<NetworkClient>());
    // Keys beside "data" are ignored, and an empty array is a successful result.
    serve("people", Language::english, R"({"data":[],"meta":{"page":1}})");
    auto people = run(fetcher->fetchPeople());
    ASSERT_TRUE(people);
    EXPECT_TRUE(people->empty());

    serve("people", Language::english, R"({"items":[]})");
    auto missing = run(fetcher->fetchPeople());
    ASSERT_FALSE(missing);
    // The error has to name the missing key, so that a wrong envelope can be told from a bad entry
    // inside the list.
    EXPECT_NE(missing.error().userInfo["NSDebugDescription"].find("data"), std::string::npos);

    // The fetcher was built while the language was English. It still asks for Japanese, so the
    // language is read at each fetch.
    AppConfiguration::setLanguage(Language::japanese);
    serve("cards", Language::japanese, zova::testing::cardsJSON({"禅"}));
    auto cards = run(fetcher->fetchCards());
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->front().title, "禅");
    EXPECT_EQ(diagnosticsStartingWith("NetworkClient - Start fetching data from " + server_->origin() +
                                      "/api/cards?locale=ja")
                  .size(),
              1u);
}

TEST_F(NetworkClientTest, PassesTransportFailuresOn) {
    goOffline();
    auto fetcher = std::make_shared<StrapiFetcher>(std::make_shared<NetworkClient>());
    auto cards = run(fetcher->fetchCards());
    ASSERT_FALSE(cards);
    EXPECT_EQ(cards.error().domain, foundation::kURLErrorDomain);
    EXPECT_FALSE(foundation::URLError::is(cards.error(), foundation::URLError::badServerResponse));
    // No answer arrived, so no response line may be logged.
    EXPECT_TRUE(diagnosticsStartingWith("NetworkClient - response: ").empty());

    server_->setDropConnections(true);
    // goOffline() changed the host, so it is pointed back at the server. This time the connection
    // is accepted by a real listener and then dropped, although a valid list is there to serve.
    zova::testing::ContentClientTest::setHost(server_->origin());
    serve("cards", Language::english, zova::testing::cardsJSON({"A"}));
    EXPECT_FALSE(run(fetcher->fetchCards()));
}

// Valid JSON of about `bytes` bytes: an empty list padded with spaces, which a server's gzip
// packs to a few kilobytes.
std::string paddedEmptyList(std::size_t bytes) { return R"({"data":[])" + std::string(bytes, ' ') + "}"; }

TEST_F(NetworkClientTest, EachListIsRefusedBeyondItsSizeLimit) {
    auto fetcher = std::make_shared<StrapiFetcher>(std::make_shared<NetworkClient>());
    // Asks for this one error code, so a list that fails for another reason does not count as
    // refused.
    const auto refused = [](const auto& list) {
        return !list &&
               foundation::URLError::is(list.error(), foundation::URLError::dataLengthExceedsMaximum);
    };
    // The defaults: once accepted whole (a 200 MB answer was), now refused past 8 MiB and 2 MiB.
    serve("cards", Language::english, paddedEmptyList(std::size_t{9} << 20));
    EXPECT_TRUE(refused(run(fetcher->fetchCards())));
    serve("people", Language::english, paddedEmptyList(std::size_t{3} << 20));
    EXPECT_TRUE(refused(run(fetcher->fetchPeople())));
    // The same size that was just refused for people is accepted for pages, so the limits really
    // are separate.
    serve("pages", Language::english, paddedEmptyList(std::size_t{3} << 20));
    EXPECT_TRUE(run(fetcher->fetchPages())) << "4 MiB for pages";

    // Each list's own setting; a value that is no positive number keeps the default.
    auto defaults = foundation::UserDefaults::standard();
    // 4 << 20 is 4 MiB, so the 3 MiB people list refused above now passes. The fetcher is the same
    // one, so the limits are read at each fetch.
    defaults->set(ContentAPISettings::kPeopleLimit.key, 4 << 20);
    defaults->set(ContentAPISettings::kPagesLimit.key, 1000);
    EXPECT_TRUE(run(fetcher->fetchPeople()));
    EXPECT_TRUE(refused(run(fetcher->fetchPages())));
    // The padding comes on top of 11 characters of JSON, so this body is 911 bytes and fits the
    // limit of 1000.
    serve("pages", Language::english, paddedEmptyList(900));
    EXPECT_TRUE(run(fetcher->fetchPages()));
    // Each of these values brings back the 2 MiB default, and the 3 MiB people list still being
    // served is refused again.
    for (const auto& junk : {foundation::PropertyList(-5), foundation::PropertyList("lots"),
                             foundation::PropertyList(std::nan(""))}) {
        defaults->set(ContentAPISettings::kPeopleLimit.key, junk);
        EXPECT_TRUE(refused(run(fetcher->fetchPeople())));
    }
    // User defaults outlast the test and SetUp does not clear these keys, so limits left here
    // would change later tests.
    defaults->removeObject(ContentAPISettings::kPeopleLimit.key);
    defaults->removeObject(ContentAPISettings::kPagesLimit.key);
}

}  // namespace
}  // namespace zova
