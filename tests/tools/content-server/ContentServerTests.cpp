// The local content server can be stopped at any moment, also right after it started (before it
// answered anything), and it refuses nothing it serves twice in a row.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "ContentServer.hpp"
#include "foundation/FileManager.hpp"

TEST(ContentServer, StopsRightAfterStartingWithoutWaitingForARequest) {
    const auto folder = foundation::FileManager::dataRoot() / "catalogue";
    std::filesystem::create_directories(folder);
    for (int round = 0; round < 20; ++round) {
        auto stopped = std::async(std::launch::async, [&folder] {
            zova::contentserver::ContentServer server(folder);
            auto port = server.start("127.0.0.1", 0);
            if (!port) return false;
            server.stop();
            return true;
        });
        ASSERT_EQ(stopped.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "round " << round;
        EXPECT_TRUE(stopped.get());
    }
}
