// The attribution service: its configuration of the SDK, and deep-link results turned into the
// token source's outcome and the parser's reactions.
#include <gtest/gtest.h>

#include "../LinkTrackerService/FakeAuthService.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DeepLinkParser/DeepLinkParser.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "vendors/VendorOutbox.hpp"

using namespace zova;

namespace {

// The one answer this suite's code asks the locator for.
const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

// Takes the parser's place and keeps the parameters of every link it is handed. The source and the
// statistics subject are checked on the spot, because the service has to pass both along with each
// link.
struct RecordingParser : IDeepLinkParser {
    std::vector<std::map<std::string, std::string>> handled;
    void handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost source,
                const std::shared_ptr<LinkTrackerStatisticsSubject>& statistics) override {
        EXPECT_EQ(source, MetricsDeeplinkHost::appsFlyer);
        EXPECT_NE(statistics, nullptr);
        handled.push_back(parameters);
    }
};

// Counts immediate timestamp syncs, which tells a sync done now from one put off until later.
struct CountingAccountService : IUserAccountService {
    int syncs = 0;
    void syncUserTimestampNow() override { ++syncs; }
};

// Holds the collaborators and switches that the service sees through closures. A test may flip
// signedIn, sandbox or bundle after make() and the service reads the new value at its next
// question; the SDK pointer, by contrast, is handed over when make() runs.
struct AttributionFixture : ::testing::Test {
    std::shared_ptr<vendors::AppsFlyerLib> sdk = vendors::AppsFlyerLib::make(
        vendors::VendorOutbox::make(foundation::FileManager::dataRoot() / "outbox.sqlite"));
    std::shared_ptr<RecordingParser> parser = std::make_shared<RecordingParser>();
    std::shared_ptr<CountingAccountService> account = std::make_shared<CountingAccountService>();
    bool signedIn = false;
    bool sandbox = false;
    std::optional<std::string> bundle = "app.zovahome.zova";

    std::shared_ptr<AppsFlyerService> make() {
        AppsFlyerService::Dependencies dependencies;
        dependencies.sdk = sdk;
        // The same recorder is returned for each request, so links from several results gather in
        // one list.
        dependencies.makeParser = [this] { return std::static_pointer_cast<IDeepLinkParser>(parser); };
        dependencies.accountService = [this] {
            return std::static_pointer_cast<IUserAccountService>(account);
        };
        dependencies.isUserSignedIn = [this] { return signedIn; };
        dependencies.bundleIdentifier = [this] { return bundle; };
        dependencies.isSandbox = [this] { return sandbox; };
        return AppsFlyerService::make(std::move(dependencies));
    }
};

// Wraps click parameters as a result that has both the found status and a link, the one
// combination that reaches the parser.
vendors::DeepLinkResult found(std::map<std::string, std::string> clickEvent) {
    return {vendors::DeepLinkResult::Status::found, vendors::DeepLink{std::move(clickEvent), false},
            std::nullopt};
}

}  // namespace

TEST_F(AttributionFixture, ConfigureSetsTheKeysTheSandboxSwitchesAndTheWaitOnlyWhenAsked) {
    // The two stored identifiers differ on purpose, so the value that ends up in the SDK shows
    // which key was read.
    foundation::UserDefaults::standard()->set(AppsFlyerService::kAppleAppIDKey,
                                              foundation::PropertyList(std::string("111")));
    foundation::UserDefaults::standard()->set(AppsFlyerService::kLegacyAppleAppIDKey,
                                              foundation::PropertyList(std::string("222")));
    sandbox = true;
    auto service = make();
    service->configure(false);
    EXPECT_TRUE(sdk->isDebug);
    EXPECT_TRUE(sdk->useUninstallSandbox);
    EXPECT_EQ(sdk->appsFlyerDevKey, "Kq8WtNe3HjXc5UoBi7DyZs");
    EXPECT_EQ(sdk->appleAppID, "111");
    EXPECT_FALSE(sdk->isStarted()) << "starting is the app shell's, on each activation";
    // configure(false) must leave the SDK free to start at once, without waiting for the tracking
    // answer.
    sdk->start();
    EXPECT_FALSE(sdk->isWaitingForTrackingAnswer());

    struct Case {
        std::optional<std::string> bundle;
        const char* id;
    };
    // Only the exact bundle "app.zovahome" selects the legacy identifier "222". The longer bundle,
    // another app's and none at all give "111".
    for (const Case& c : {Case{"app.zovahome", "222"}, Case{"app.zovahome.zova", "111"},
                          Case{std::nullopt, "111"}, Case{"other.app", "111"}}) {
        EXPECT_EQ(AppsFlyerService::appleAppID(c.bundle), c.id) << c.bundle.value_or("<none>");
    }

    auto waiting = vendors::AppsFlyerLib::make(
        vendors::VendorOutbox::make(foundation::FileManager::dataRoot() / "second.sqlite"));
    // The pointer has to be swapped before make(), which copies it into the dependencies. The
    // second SDK has its own outbox file and starts with nothing configured.
    sdk = waiting;
    sandbox = false;
    auto second = make();
    second->configure(true);
    EXPECT_FALSE(waiting->isDebug);
    waiting->start();
    EXPECT_TRUE(waiting->isWaitingForTrackingAnswer());
}

TEST_F(AttributionFixture, ResultsWithoutALinkAreNotResolvedAndLinksGoToTheParserWithATimestampSync) {
    auto service = make();
    // The status alone does not decide: even found counts as unresolved when the result carries no
    // link.
    for (auto status : {vendors::DeepLinkResult::Status::notFound, vendors::DeepLinkResult::Status::failure,
                        vendors::DeepLinkResult::Status::found}) {
        // Clears the outcome of the previous turn, which would otherwise satisfy the check without
        // the service sending anything.
        service->resolvingStatistics()->send(std::nullopt);
        service->didResolveDeepLink({status, std::nullopt, std::nullopt});
        EXPECT_EQ(service->resolvingStatistics()->value(), (LinkTrackerStatistics{false, std::nullopt}));
    }
    EXPECT_TRUE(parser->handled.empty());

    // Nobody signed in: the sync waits for later under "shouldSyncUserTimestamp".
    service->didResolveDeepLink(found({{"deep_link_value", "promo"}}));
    ASSERT_EQ(parser->handled.size(), 1u);
    EXPECT_EQ(account->syncs, 0);
    EXPECT_TRUE(foundation::UserDefaults::standard()->object("shouldSyncUserTimestamp"));

    // The sign-in state is asked again for each result, so this second link syncs at once and the
    // count goes from 0 to 1.
    signedIn = true;
    service->didResolveDeepLink(found({{"deep_link_value", "promo"}}));
    EXPECT_EQ(account->syncs, 1);
}

TEST(DeepLinkParser, ACustomTokenLinkResolvesAndSignsInOnlyWhenNoAccountIsReplaced) {
    auto auth = std::make_shared<authtest::FakeAuthService>();
    bool mayUse = true;
    // The last three dependencies stay empty; the links below are settled without them.
    DeepLinkParser parser(DeepLinkParser::Dependencies{
        [&] { return std::static_pointer_cast<IAuthService>(auth); }, [&] { return mayUse; }, {}, {}, {}});
    auto statistics = std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt);

    struct Case {
        std::map<std::string, std::string> parameters;
        bool resolved;
    };
    // Only the custom-token link with a non-empty token resolves. An empty token, a missing one,
    // another kind of link and no parameters at all give an unresolved outcome.
    const Case cases[] = {
        {{{"deep_link_value", "customToken"}, {"deep_link_sub1", "tok"}}, true},
        {{{"deep_link_value", "customToken"}, {"deep_link_sub1", ""}}, false},
        {{{"deep_link_value", "customToken"}}, false},
        {{{"deep_link_value", "googleAds"}, {"deep_link_sub1", "https://ads"}}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        // One subject serves all cases, and each call overwrites the outcome of the one before.
        parser.handle(c.parameters, MetricsDeeplinkHost::appsFlyer, statistics);
        ASSERT_TRUE(statistics->value());
        EXPECT_EQ(statistics->value()->resolved, c.resolved);
        // A resolving time is present exactly when the link resolved.
        EXPECT_EQ(statistics->value()->resolvingTime.has_value(), c.resolved);
    }
    // Five links were handled, but one token reached the service: that of the resolved case.
    ASSERT_EQ(auth->customTokens.size(), 1u);
    EXPECT_EQ(auth->customTokens[0], (AuthCustomToken{"tok", MetricsDeeplinkHost::appsFlyer}));

    // The permission is read at each link. The link still counts as resolved, but its token is not
    // passed on.
    mayUse = false;
    parser.handle(cases[0].parameters, MetricsDeeplinkHost::appsFlyer, statistics);
    EXPECT_TRUE(statistics->value()->resolved);
    EXPECT_EQ(auth->customTokens.size(), 1u) << "a signed-in account is never replaced by a link";
}
