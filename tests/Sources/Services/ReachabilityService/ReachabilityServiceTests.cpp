/*
 * Probes a local content server through the reachability service and checks the result and the
 * date handed back. The service answers through a callback, so a helper runs the main loop until
 * the answer arrives or ten seconds pass. Each test first points the probe address in the user
 * defaults at its own server, then changes how that server behaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentServer.hpp"
#include "Services/ReachabilityService/ReachabilityService.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/TaskHandle.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {
namespace {

struct ProbeAnswer {
    bool reachable = false;
    std::optional<std::string> date;
};

ProbeAnswer probe(bool defaultResult) {
    std::mutex mutex;
    std::optional<ProbeAnswer> answer;
    ReachabilityService().check(defaultResult, 5, [&](bool reachable, std::optional<std::string> date) {
        // Guards the answer because the callback may run on another thread than the waiting loop.
        std::lock_guard lock(mutex);
        answer = ProbeAnswer{reachable, std::move(date)};
    });
    foundation::RunLoop::main().runUntil(
        [&] {
            std::lock_guard lock(mutex);
            return answer.has_value();
        },
        std::chrono::seconds(10));
    std::lock_guard lock(mutex);
    // On a timeout the opposite of the default is returned, so a callback that never came cannot
    // pass for the default.
    return answer.value_or(ProbeAnswer{!defaultResult, std::string("no answer")});
}

class ReachabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto root = foundation::FileManager::dataRoot() / "probe";
        std::filesystem::create_directories(root);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the server starts.
        std::ofstream(root / "index.txt") << "up";
        server_ = std::make_unique<contentserver::ContentServer>(root);
        ASSERT_TRUE(server_->start());
        foundation::UserDefaults::standard()->set(ReachabilityService::kProbeURLKey,
                                                  foundation::PropertyList(server_->origin() + "/index.txt"));
    }
    std::unique_ptr<contentserver::ContentServer> server_;
};

TEST_F(ReachabilityTest, ReachableOnlyWithStatus200AndHandsOnTheDate) {
    auto up = probe(false);
    EXPECT_TRUE(up.reachable);
    ASSERT_TRUE(up.date);
    EXPECT_TRUE(up.date->ends_with(" GMT"));

    server_->setFailureStatus(302);
    // A 302 is still an answer: the default of true is not used, and the date is passed on.
    auto redirected = probe(true);
    EXPECT_FALSE(redirected.reachable);
    EXPECT_TRUE(redirected.date);
}

TEST_F(ReachabilityTest, NoAnswerGivesTheCallersDefault) {
    server_->stop();
    // Both defaults are tried, since a fixed result would satisfy one of them.
    EXPECT_TRUE(probe(true).reachable);
    auto down = probe(false);
    EXPECT_FALSE(down.reachable);
    EXPECT_FALSE(down.date);
}

}  // namespace
}  // namespace zova
