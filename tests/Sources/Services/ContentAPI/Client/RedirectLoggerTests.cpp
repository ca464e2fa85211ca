/*
 * Hands made-up 302 answers straight to RedirectLogger and looks at the request it passes on;
 * nothing is sent over the network. The helper puts the attestation header on the new request
 * beforehand, so the tests can see whether it was kept or removed. The fixture is needed for the
 * host setting and the recorded diagnostics.
 */
#include "ContentClientFixture.hpp"
#include "Services/ContentAPI/Client/RedirectLogger.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLSession.hpp"

namespace zova {
namespace {

using RedirectLoggerTest = zova::testing::ContentClientTest;

// Both addresses must parse, since the results are dereferenced unchecked. The completion handler
// has to be called before willPerformHTTPRedirection returns: an empty result means either that it
// was not called or that the redirect was refused.
std::optional<foundation::URLRequest> redirect(const std::string& from, const std::string& to) {
    auto session = foundation::URLSession::make(foundation::URLSessionConfiguration::defaultConfiguration());
    // Never resumed; it exists only to be passed as an argument.
    auto task = session->dataTask(foundation::URLRequest(*foundation::URL::make(from)));
    foundation::HTTPURLResponse response(*foundation::URL::make(from), 302, {});
    foundation::URLRequest next(*foundation::URL::make(to));
    next.setValue("token", RedirectLogger::kAppCheckHeader);
    std::optional<foundation::URLRequest> followed;
    RedirectLogger().willPerformHTTPRedirection(
        *session, *task, response, next,
        [&](std::optional<foundation::URLRequest> request) { followed = std::move(request); });
    session->invalidateAndCancel();
    return followed;
}

TEST_F(RedirectLoggerTest, FollowsAndLogsEveryRedirect) {
    setHost("content.zova.app");
    auto followed = redirect("https://media.zova.app/a.png", "https://media.zova.app/b.png");
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->url.absoluteString(), "https://media.zova.app/b.png");
    EXPECT_EQ(followed->value(RedirectLogger::kAppCheckHeader), "token");
    EXPECT_EQ(diagnosticsStartingWith(
                  "➡️ Redirect from https://media.zova.app/a.png ➡️ To https://media.zova.app/b.png")
                  .size(),
              1u);
}

TEST_F(RedirectLoggerTest, TheAttestationHeaderStaysOnTheAppsOwnHTTPSHosts) {
    setHost("content.zova.app");
    EXPECT_EQ(redirect("https://media.zova.app/a", "https://content.zova.app/b")
                  ->value(RedirectLogger::kAppCheckHeader),
              "token");
    // Reading through the result needs a request to be there, so the redirect is still followed
    // and only the header is dropped. The second case keeps the host and changes https to http,
    // which is enough to lose it.
    EXPECT_FALSE(redirect("https://media.zova.app/a", "https://cdn.elsewhere.example/b")
                     ->value(RedirectLogger::kAppCheckHeader));
    EXPECT_FALSE(redirect("https://media.zova.app/a", "http://media.zova.app/b")
                     ->value(RedirectLogger::kAppCheckHeader));
}

}  // namespace
}  // namespace zova
