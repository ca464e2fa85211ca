// The link parser: which sources may sign in with a token, and campaign links stored with the
// account only once the app has started.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../LinkTrackerService/FakeAuthService.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DeepLinkParser/DeepLinkParser.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"

using namespace zova;

namespace {

// Puts a debug log service into the shared locator, so that code under test which looks up
// IDebugLogsService finds one.
const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

// Plays the app around the parser. The parser gets its collaborators as functions, and these
// record what reaches them in the fixture's members. A test makes a parser, hands it links and
// calls start at the moment the app is to count as started.
struct ParserFixture : ::testing::Test {
    std::shared_ptr<authtest::FakeAuthService> auth = std::make_shared<authtest::FakeAuthService>();
    bool started = false;
    // Work handed over before the start, kept in the order it came.
    std::vector<std::function<void()>> waiting;
    std::vector<GoogleAdsAttribution> saved;

    // The functions capture the fixture by pointer, so a parser must not outlive the test that
    // made it.
    DeepLinkParser makeParser() {
        DeepLinkParser::Dependencies dependencies;
        dependencies.authService = [this] { return std::static_pointer_cast<IAuthService>(auth); };
        // Permission is granted throughout, so a token that is not used was held back because of
        // the link's source.
        dependencies.mayUseCustomToken = [] { return true; };
        dependencies.whenAppStarted = [this](std::function<void()> work) {
            // Once started, the work runs inside this call, so its effect can be checked as soon
            // as handle returns.
            if (started) return work();
            waiting.push_back(std::move(work));
        };
        dependencies.saveGoogleAdsAttribution = [this](const GoogleAdsAttribution& a) { saved.push_back(a); };
        return DeepLinkParser(std::move(dependencies));
    }
    void start() {
        // Set before the loop: work that asks for whenAppStarted again then runs at once, instead
        // of being added to the vector while it is walked, which could invalidate the loop's
        // iterators.
        started = true;
        for (auto& work : waiting) work();
        waiting.clear();
    }
};

TEST_F(ParserFixture, OnlyTheAttributionResolutionAndTheLinkTrackerMaySignInWithAToken) {
    auto parser = makeParser();
    // The same link is used for each source, so the source alone decides the outcome.
    const std::map<std::string, std::string> link{{"deep_link_value", "customToken"},
                                                  {"deep_link_sub1", "tok"}};
    const struct {
        MetricsDeeplinkHost source;
        bool signsIn;
    } cases[] = {
        {MetricsDeeplinkHost::appsFlyer, true},         {MetricsDeeplinkHost::linkTracker, true},
        {MetricsDeeplinkHost::pushNotification, false}, {MetricsDeeplinkHost::appLinks, false},
        {MetricsDeeplinkHost::adjust, false},
    };
    for (const auto& c : cases) {
        // The fake collects tokens across calls. Clearing it makes the count below belong to this
        // case, either 0 or 1.
        auth->customTokens.clear();
        // A new subject starts without a value, so one found afterwards was sent by this handle
        // call.
        auto statistics = std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt);
        parser.handle(link, c.source, statistics);
        EXPECT_EQ(auth->customTokens.size(), c.signsIn ? 1u : 0u) << rawValue(c.source);
        // Statistics are expected from sources that may not sign in as well: refusing the token
        // does not leave the link unanswered.
        ASSERT_TRUE(statistics->value());
    }
}

TEST_F(ParserFixture, ACampaignLinkIsStoredOnlyOnceTheAppHasStarted) {
    auto parser = makeParser();
    auto statistics = std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt);
    parser.handle({{"deep_link_value", "googleAds"}, {"deep_link_sub1", "https://ads.example/c"}},
                  MetricsDeeplinkHost::appsFlyer, statistics);
    // The answer does not wait for the start, though it is still marked as unresolved; just the
    // storing is put off.
    ASSERT_TRUE(statistics->value());
    EXPECT_FALSE(statistics->value()->resolved);
    EXPECT_TRUE(saved.empty()) << "nothing is stored before the start";
    start();
    ASSERT_EQ(saved.size(), 1u);
    // The link had no second or third parameter, and these arrive as absent values, not as empty
    // strings.
    EXPECT_EQ(saved[0], (GoogleAdsAttribution{"https://ads.example/c", std::nullopt, std::nullopt}));

    // After the start it is stored at once, from a push payload too (no statistics subject).
    parser.handle({{"deep_link_value", "googleAds"},
                   {"deep_link_sub1", "u"},
                   {"deep_link_sub2", "c"},
                   {"deep_link_sub3", "g"}},
                  MetricsDeeplinkHost::pushNotification, nullptr);
    ASSERT_EQ(saved.size(), 2u);
    // The three parameters fill the attribution in their numbered order.
    EXPECT_EQ(saved[1], (GoogleAdsAttribution{"u", "c", "g"}));
}

TEST_F(ParserFixture, UnknownActionsReachNothing) {
    auto parser = makeParser();
    // Started first, so that an empty saved list cannot be explained by work still waiting.
    start();
    // Action names are matched with their case: "GoogleAds" and "customtoken" differ from known
    // actions in one letter. The source used is one that may sign in, so the action alone is what
    // stops them.
    for (const char* action : {"openCard", "GoogleAds", "customtoken", ""}) {
        parser.handle({{"deep_link_value", action}, {"deep_link_sub1", "x"}}, MetricsDeeplinkHost::appsFlyer,
                      nullptr);
    }
    EXPECT_TRUE(auth->customTokens.empty());
    EXPECT_TRUE(saved.empty());
}

}  // namespace
