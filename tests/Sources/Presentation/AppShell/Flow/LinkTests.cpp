// The app coordinator's links: schemes classified, and web pages of the app's hosts read for an
// e-mail verification or a finished password change before the attribution service gets them.
#include <gtest/gtest.h>

#include "AppShellFixture.hpp"
#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "foundation/URLEncoding.hpp"

namespace {

using namespace appshelltest;
using namespace zova;

// Each callback given to the coordinator appends a line to `events`, so a test compares the whole
// trace. An unexpected extra call or a wrong order then fails as surely as a missing one.
struct LinkTest : ::testing::Test, ShellFixture {
    std::shared_ptr<AppCoordinator> coordinator;
    std::vector<std::string> events;
    // Handed to the verification's completion: nullopt stands for success, a text for a failure
    // with that message.
    std::optional<std::string> verificationError;
    // The popup's closing handler is kept here and not run, so a test can look at the trace before
    // and after the popup closes.
    std::function<void()> closePopup;
    bool codeAwaited = true;

    LinkTest() {
        auto dependencies = coordinatorDependencies();
        auto& links = dependencies.links;
        // `what` is copied into the returned callback, because the argument is gone by the time
        // the coordinator calls it.
        auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        links.openAttributionURL = [this](const foundation::URL& url) {
            events.push_back("attribution open " + url.absoluteString());
        };
        links.continueAttributionActivity = [this](const foundation::URL& url) {
            events.push_back("attribution activity " + url.absoluteString());
        };
        // `done` runs before this callback returns, and `verificationError` is read at that
        // moment, so a test can change the outcome between two links.
        links.applyEmailVerificationCode = [this](const std::string& code, auto done) {
            events.push_back("apply " + code);
            done(verificationError);
        };
        links.showWindowLoader = note("loader shown");
        links.hideWindowLoader = note("loader hidden");
        links.showError = [this](const std::string& text) { events.push_back("error " + text); };
        links.showEmailVerifiedPopup = [this](std::function<void()> closed) {
            events.push_back("verified popup");
            closePopup = std::move(closed);
        };
        links.notifyEmailVerified = note("email verified");
        links.notifyPasswordChanged = note("password changed");
        links.log = [this](const std::string& line) { events.push_back("log " + line); };
        // The returned value tells the coordinator whether a code screen took the code. The call
        // is recorded either way, so a refused code still leaves its "code" line in the trace.
        links.enterPhoneCode = [this](const std::string& code) {
            events.push_back("code " + code);
            return codeAwaited;
        };
        coordinator =
            AppCoordinator::make(std::move(dependencies), mainWindow(), SplashScreenController::make());
    }

    // A page of the web site carrying `inner` as its "link".
    static foundation::URL page(const std::string& inner) {
        // The inner address is encoded because it has a query of its own. Left as it is, the `&`
        // before `oobCode` would end the `link` value and start another parameter of the outer
        // address.
        return *foundation::URL::make(
            "https://zovahome.app/?link=" +
            foundation::addingPercentEncoding(inner, foundation::URLCharacterSet::queryItem));
    }
    // Returns the events of this one page: older ones are cleared first, and the queue is settled
    // before the copy is taken so that work put off to a later turn is included.
    std::vector<std::string> continued(const foundation::URL& url) {
        events.clear();
        // True is expected for every page passed in, also for one that ends up logged as not
        // handled.
        EXPECT_TRUE(coordinator->continueUserActivity(
            foundation::UserActivity{foundation::UserActivity::activityTypeBrowsingWeb, url}));
        settle();
        return events;
    }
};

TEST_F(LinkTest, SchemesAreClassified) {
    const struct {
        const char* url;
        bool handled;
        bool toAttribution;
    } cases[] = {
        {"zovahome://open?deep_link_value=promo", true, true},
        {"ZOVAHOME://open", true, true},
        {"instagram-stories://share", true, false},
        {"zovafb://authorize", true, false},
        {"mailto:someone@example.com", false, false},
        {"https://zovahome.app/", false, false},
    };
    for (const auto& c : cases) {
        events.clear();
        EXPECT_EQ(coordinator->handle(*foundation::URL::make(c.url)), c.handled) << c.url;
        EXPECT_EQ(events.size(), c.toAttribution ? 1u : 0u) << c.url;
    }
}

// A texted code's link goes to the code screen only; with none waiting it is logged without the
// code, and never reaches attribution.
TEST_F(LinkTest, APhoneCodeLinkGoesToTheWaitingCodeScreenOnly) {
    // The third row shows a code that is offered and refused, which gives two lines. In the last
    // row there is no code, so the screen isn't asked even though it waits, and only the log line
    // remains. The second row shows that the host's letter case doesn't matter.
    const struct {
        const char* url;
        bool awaited;
        std::vector<std::string> events;
    } cases[] = {
        {"zovahome://phone-code?code=123456", true, {"code 123456"}},
        {"zovahome://PHONE-CODE?code=654321", true, {"code 654321"}},
        {"zovahome://phone-code?code=123456",
         false,
         {"code 123456", "log A sign-in code link came while no code screen waits for one."}},
        {"zovahome://phone-code", true, {"log A sign-in code link came while no code screen waits for one."}},
    };
    for (const auto& c : cases) {
        events.clear();
        codeAwaited = c.awaited;
        // The link counts as handled even when no screen takes the code.
        EXPECT_TRUE(coordinator->handle(*foundation::URL::make(c.url))) << c.url;
        EXPECT_EQ(events, c.events) << c.url;
    }
}

TEST_F(LinkTest, WebPagesAreReadForVerificationAndPasswordLinksAndOtherwiseGoToAttribution) {
    const auto plain = *foundation::URL::make("https://zovahome.app/promo");
    EXPECT_EQ(continued(plain), std::vector<std::string>{"attribution activity " + plain.absoluteString()});

    // A finished password change ends the handling: attribution must not get this page as well.
    const auto reset = page("https://zovahome.app/?passwordChanged=true");
    EXPECT_EQ(continued(reset), std::vector<std::string>{"password changed"});

    // Another mode with a code falls through to the password check, then is only logged.
    for (const auto& inner :
         {std::string("https://auth.zova.app/__/auth/action?mode=resetPassword&oobCode=c"),
          std::string("https://zovahome.app/?passwordChanged=TRUE")}) {
        const auto url = page(inner);
        // The flag's value is compared with its letter case, so `TRUE` is no password change. The
        // log line comes first, then attribution gets the outer address with the link still
        // encoded in it.
        EXPECT_EQ(continued(url), (std::vector<std::string>{"log Link is not handled",
                                                            "attribution activity " + url.absoluteString()}))
            << inner;
    }
    // A `link` value that is no address is treated like a page without one: attribution gets it
    // and nothing is logged.
    const auto notALink = page("not a link");
    EXPECT_EQ(continued(notALink),
              std::vector<std::string>{"attribution activity " + notALink.absoluteString()});
    EXPECT_EQ(continued(foundation::URL::make("https://zovahome.app/x").value()).size(), 1u);
}

TEST_F(LinkTest, AVerifiedAddressShowsThePopupAndTellsTheScreensOnlyWhenItCloses) {
    const auto verify = page("https://auth.zova.app/__/auth/action?mode=verifyEmail&oobCode=abc");
    // The loader must be gone before the popup appears. "email verified" is missing here on
    // purpose, since it may come only after the popup closes.
    EXPECT_EQ(continued(verify),
              (std::vector<std::string>{"loader shown", "apply abc", "loader hidden", "verified popup"}));
    // Calling an empty `std::function` throws, so the test stops here if the popup never handed
    // over its handler.
    ASSERT_TRUE(closePopup);
    events.clear();
    closePopup();
    EXPECT_EQ(events, std::vector<std::string>{"email verified"});

    // The same link again, now failing: the loader is still hidden first, then the error takes the
    // popup's place and the screens are told nothing.
    verificationError = "The code has expired.";
    EXPECT_EQ(continued(verify), (std::vector<std::string>{"loader shown", "apply abc", "loader hidden",
                                                           "error The code has expired."}));
}

}  // namespace
