/*
 * Runs the app check provider factory against a backend kept in a local file, covering tokens,
 * refreshes, failures and threads. The factory is registered with AppCheck and also asked for
 * tokens directly; its answers come through callbacks, and failures go to the debug log and,
 * outside the sandbox, to Crashlytics. The fixture hands it functions that read the fixture's
 * members, so a test can change the user, the sandbox flag or the report store between requests.
 * Answers need the main run loop to turn, which check() takes care of.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "Services/AppCheck/ZovaAppCheckProviderFactory.hpp"
#include "cloud/App.hpp"
#include "cloud/AppAttestProvider.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

class RecordingDebugLogs final : public IDebugLogsService {
public:
    void log(std::string_view message, std::optional<DebugLogKind>) override { lines.emplace_back(message); }
    std::string logs() const override {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    std::vector<std::string> lines;
};

// called tells an answer without a token from no answer at all; token alone would be empty in both
// cases.
struct Answer {
    bool called = false;
    std::optional<std::string> token;
    bool onMainThread = false;
};

class AppCheckFactoryTest : public ::testing::Test {
protected:
    // The factory is made while appCheck is still null. That works because its dependencies look
    // the member up at the time of a request, not here. It is registered before the AppCheck is
    // made, so that a provider factory is in place by then.
    void SetUp() override {
        cloud::AppOptions options;
        options.backendPath = backend;
        options.dataDirectory = foundation::FileManager::dataRoot() / "device";
        std::filesystem::create_directories(backend.parent_path());
        app = cloud::App::make("phone", options);
        crashlytics = cloud::Crashlytics::make(foundation::FileManager::dataRoot() / "crashlytics", backend);
        factory = ZovaAppCheckProviderFactory::make(dependencies());
        cloud::AppCheck::setAppCheckProviderFactory(factory);
        appCheck = std::make_shared<cloud::AppCheck>(app);
    }
    // The registered factory and the environment variable belong to the whole process. Clearing
    // them here also covers a test that stops early at a failed assertion.
    void TearDown() override {
        cloud::AppCheck::setAppCheckProviderFactory(nullptr);
        ::unsetenv("ZOVA_CLOUD_OFFLINE");
    }

    // Everything except logs is read anew through this at each request. The logs object is handed
    // over directly, so a test must clear its lines and not put another object in its place. The
    // first function also notes which thread a request starts on.
    ZovaAppCheckProviderFactory::Dependencies dependencies() {
        return {[this] {
                    requestsOnMainThread.push_back(foundation::RunLoop::isMainThread());
                    return appCheck;
                },
                [this] { return crashlytics; }, logs, [this] { return userID; }, [this] { return sandbox; }};
    }

    Answer check(bool forcingRefresh) {
        // The callback shares ownership of the answer, so it may still arrive after this function
        // has returned. If the loop gives up waiting, the result has called == false.
        auto answer = std::make_shared<Answer>();
        factory->checkAppToken(forcingRefresh, [answer](std::optional<std::string> token) {
            *answer = Answer{true, std::move(token), foundation::RunLoop::isMainThread()};
        });
        foundation::RunLoop::main().runUntil([&] { return answer->called; });
        return *answer;
    }

    testsupport::ManualTime time;
    std::filesystem::path backend = foundation::FileManager::dataRoot() / "server" / "backend.sqlite";
    std::shared_ptr<cloud::App> app;
    std::shared_ptr<cloud::AppCheck> appCheck;
    std::shared_ptr<cloud::Crashlytics> crashlytics;
    std::shared_ptr<RecordingDebugLogs> logs = std::make_shared<RecordingDebugLogs>();
    std::shared_ptr<ZovaAppCheckProviderFactory> factory;
    std::optional<std::string> userID = "user-1";
    bool sandbox = false;
    std::vector<bool> requestsOnMainThread;
};

TEST_F(AppCheckFactoryTest, EveryRequestGetsANewAttestationProvider) {
    auto first = factory->createProvider(app);
    auto second = factory->createProvider(app);
    EXPECT_NE(std::dynamic_pointer_cast<cloud::AppAttestProvider>(first), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<cloud::AppAttestProvider>(second), nullptr);
    EXPECT_NE(first, second);
}

TEST_F(AppCheckFactoryTest, TokensAreAttestedKeptAndRefreshedOnRequestButNeverLogged) {
    auto first = check(false);
    ASSERT_TRUE(first.token);
    EXPECT_TRUE(first.onMainThread);
    EXPECT_TRUE(cloud::AppCheckTokenVerifier::verify(backend, *first.token));
    // Without a forced refresh the kept token is returned; with one, a different token must come
    // back.
    EXPECT_EQ(check(false).token, first.token);
    auto refreshed = check(true);
    ASSERT_TRUE(refreshed.token);
    EXPECT_NE(refreshed.token, first.token);

    // Three requests leave exactly three start lines, so a success writes nothing further to the
    // log, and the token does not appear in it.
    EXPECT_EQ(logs->lines, (std::vector<std::string>(3, "checkAppToken start")));
    EXPECT_EQ(logs->logs().find(*first.token), std::string::npos);
    EXPECT_TRUE(crashlytics->unsentReports().empty());
}

TEST_F(AppCheckFactoryTest, AFailedCheckAnswersNothingAndIsReportedOutsideTestBuilds) {
    struct Case {
        bool sandbox;
        std::optional<std::string> user;
        bool forcingRefresh;
        bool reported;
    };
    // Reporting depends on the sandbox flag alone: the two cases with false expect a report, with
    // or without a user or a forced refresh, and the one with true expects none.
    const Case cases[] = {
        {false, "user-1", true, true}, {false, std::nullopt, false, true}, {true, "user-1", true, false}};
    ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
    int round = 0;
    for (const auto& c : cases) {
        // An outbox of its own per case: deleting reports is asynchronous.
        crashlytics = cloud::Crashlytics::make(
            foundation::FileManager::dataRoot() / ("crashlytics-" + std::to_string(++round)), backend);
        logs->lines.clear();
        sandbox = c.sandbox;
        userID = c.user;
        auto answer = check(c.forcingRefresh);
        EXPECT_TRUE(answer.called);
        EXPECT_FALSE(answer.token);
        EXPECT_TRUE(answer.onMainThread);
        // The start line and then the error line. Asserted because lines[1] is read next.
        ASSERT_EQ(logs->lines.size(), 2u);
        EXPECT_TRUE(logs->lines[1].starts_with("AppCheck.appCheck().token() error: ")) << logs->lines[1];

        auto reports = crashlytics->unsentReports();
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u) << c.sandbox;
        if (!c.reported) continue;
        std::map<std::string, std::string> expected = {
            {"fullPath", "AppCheck.appCheck().token"},
            {"forcingRefresh", c.forcingRefresh ? "true" : "false"}};
        if (c.user) expected["user"] = *c.user;
        EXPECT_EQ(reports[0].domain, cloud::AppCheck::kErrorDomain);
        // Indexing userInfo can add a missing key, but "user" is indexed only when the case has
        // one. The count below therefore still shows whether a report without a user left that
        // entry out.
        for (const auto& [key, value] : expected) EXPECT_EQ(reports[0].userInfo[key], value) << key;
        EXPECT_EQ(reports[0].userInfo.count("user"), c.user ? 1u : 0u);
    }
}

TEST_F(AppCheckFactoryTest, FromAnyThreadTheRequestStartsAndAnswersOnTheMainThread) {
    auto answer = std::make_shared<Answer>();
    std::thread caller([&] {
        factory->appCheckToken(true, [answer](std::optional<std::string> token) {
            *answer = Answer{true, std::move(token), foundation::RunLoop::isMainThread()};
        });
    });
    caller.join();
    // The other thread has finished, but the main loop has not run yet. An empty list proves that
    // the call only queued its work and did not start the request on the caller's thread.
    EXPECT_TRUE(requestsOnMainThread.empty());
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return answer->called; }));
    EXPECT_TRUE(answer->token);
    EXPECT_TRUE(answer->onMainThread);
    EXPECT_EQ(requestsOnMainThread, std::vector<bool>{true});

    // On the main thread it starts at once.
    factory->appCheckToken(false, [](std::optional<std::string>) {});
    // Checked without turning the loop, so the second entry can only come from a request started
    // inside the call itself.
    EXPECT_EQ(requestsOnMainThread, (std::vector<bool>{true, true}));
}

// With empty dependencies there is no AppCheck to ask. The callback has to run before
// checkAppToken() returns, since no loop is turned here, and so it may capture the local flag by
// reference.
TEST(AppCheckFactoryWithoutServiceTest, AnswersNothing) {
    ZovaAppCheckProviderFactory factory({});
    bool called = false;
    factory.checkAppToken(false, [&](std::optional<std::string> token) {
        called = true;
        EXPECT_FALSE(token);
    });
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace zova
