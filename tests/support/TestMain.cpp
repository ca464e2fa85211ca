// Test entry point. Every test program runs in a process of its own with a fresh, empty data
// root and the source tree's resources folder as the app bundle. The data root is emptied again
// after each test, so a test never sees the settings or files an earlier test of the same
// program left, whether CTest runs each case in its own process or the program runs whole.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/RunLoop.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace {

// Removes everything below the data root, keeping the folder itself (settings suites notice
// their file is gone and read as empty).
void emptyFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

class FreshDataRootPerTest final : public ::testing::EmptyTestEventListener {
public:
    explicit FreshDataRootPerTest(std::filesystem::path home) : home_(std::move(home)) {}
    void OnTestEnd(const ::testing::TestInfo&) override { emptyFolder(home_); }

private:
    std::filesystem::path home_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    foundation::RunLoop::bindMainThread();

    std::string pattern = (std::filesystem::temp_directory_path() / "zova-test-XXXXXX").string();
    const char* home = ::mkdtemp(pattern.data());
    if (home == nullptr) return 2;
    ::setenv("ZOVA_HOME", home, 1);
    ::setenv("ZOVA_RESOURCES", ZOVA_SOURCE_DIR "/resources", 0);
    ::setenv("ZOVA_SOURCE_DIR", ZOVA_SOURCE_DIR, 0);
    testsupport::ProcessSetUp::runAll();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDataRootPerTest(home));

    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
