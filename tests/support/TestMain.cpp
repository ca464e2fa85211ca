// Test entry point. Every test program (and, under CTest, every test case) runs in a process
// of its own with a fresh, empty data root, so tests never see each other's settings or files,
// and with the source tree's resources folder as the app bundle.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/RunLoop.hpp"
#include "testsupport/ProcessSetUp.hpp"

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

    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
