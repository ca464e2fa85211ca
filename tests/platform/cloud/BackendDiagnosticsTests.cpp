// The back end's file that cannot be used is named once per cause: damaged, unreadable (here a
// folder where the file should be) or locked by another program past the busy wait.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/BackendDiagnostics.hpp"
#include "cloud/backend/SqliteDatabase.hpp"
#include "foundation/FileManager.hpp"

namespace {

using cloud::backend::BackendDatabase;
using cloud::backend::BackendDiagnostics;
using Cause = BackendDiagnostics::Cause;

struct BackendDiagnosticsTest : ::testing::Test {
    std::vector<std::pair<Cause, std::string>> told;
    std::filesystem::path folder = foundation::FileManager::dataRoot() / "backends";

    void SetUp() override {
        BackendDiagnostics::resetForTesting();
        BackendDiagnostics::setSink(
            [this](Cause cause, std::string_view line) { told.emplace_back(cause, line); });
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { BackendDiagnostics::setSink(nullptr); }
};

TEST_F(BackendDiagnosticsTest, ADamagedOrUnreadableFileIsNamedOncePerCause) {
    const auto damaged = folder / "damaged.sqlite";
    std::ofstream(damaged) << std::string(8192, 'x');
    const auto unreadable = folder / "unreadable.sqlite";
    std::filesystem::create_directories(unreadable);
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(BackendDatabase::open(damaged));
        EXPECT_FALSE(BackendDatabase::open(unreadable));
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].first, Cause::damaged);
    EXPECT_NE(told[0].second.find(damaged.string()), std::string::npos) << told[0].second;
    EXPECT_EQ(told[1].first, Cause::unreadable);
    EXPECT_NE(told[1].second.find(unreadable.string()), std::string::npos) << told[1].second;
    EXPECT_TRUE(BackendDatabase::open(folder / "fine.sqlite")) << "a good file says nothing";
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(BackendDiagnosticsTest, AFileLockedPastTheBusyWaitIsNamed) {
    const auto file = folder / "locked.sqlite";
    auto holder = cloud::backend::SqliteDatabase::open(file);
    ASSERT_TRUE(holder);
    ASSERT_TRUE((*holder)->executeScript("BEGIN EXCLUSIVE; CREATE TABLE held(x);"));
    EXPECT_FALSE(BackendDatabase::open(file)) << "the schema cannot be written while another holds it";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, Cause::locked);
    EXPECT_NE(told[0].second.find(file.string()), std::string::npos);
    ASSERT_TRUE((*holder)->executeScript("COMMIT;"));
    EXPECT_TRUE(BackendDatabase::open(file)) << "released: it opens";
}

}  // namespace

namespace {

// Two threads of one launch open a new back-end file at once (sign-in and the functions do at
// first launch): both get it, and nothing is told, however their journal-mode and schema steps
// interleave.
TEST_F(BackendDiagnosticsTest, TwoConnectionsOpeningANewFileAtOnceBothGetIt) {
    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        const auto file = folder / ("fresh-" + std::to_string(round) + ".sqlite");
        std::expected<std::shared_ptr<BackendDatabase>, foundation::Error> first, second;
        std::thread other([&] { second = BackendDatabase::open(file); });
        first = BackendDatabase::open(file);
        other.join();
        ASSERT_TRUE(first) << "round " << round << ": " << first.error().localizedDescription;
        ASSERT_TRUE(second) << "round " << round << ": " << second.error().localizedDescription;
    }
    EXPECT_TRUE(told.empty());
}

}  // namespace
