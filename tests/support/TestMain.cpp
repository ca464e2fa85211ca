// Test entry point. Every test program runs in a process of its own with a fresh, empty data
// root and the source tree's resources folder as the app bundle. After each test the environment
// is put back as it was, the in-memory state the process made is forgotten and the data root is
// emptied, so a test never sees the settings, files or variables an earlier test of the same
// program left, whether CTest runs each case in its own process or the program runs whole.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/ProcessState.hpp"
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

// The process's environment as NAME=value entries.
std::map<std::string, std::string> currentEnvironment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

// Sets back what a test set, unset or changed; variables it left alone are not touched.
void restoreEnvironment(const std::map<std::string, std::string>& saved) {
    for (const auto& [name, value] : currentEnvironment()) {
        if (!saved.contains(name)) ::unsetenv(name.c_str());
    }
    for (const auto& [name, value] : saved) {
        const char* now = std::getenv(name.c_str());
        if (now == nullptr || value != now) ::setenv(name.c_str(), value.c_str(), 1);
    }
}

class FreshStatePerTest final : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStatePerTest(std::filesystem::path home)
        : home_(std::move(home)), environment_(currentEnvironment()) {}
    void OnTestEnd(const ::testing::TestInfo&) override {
        restoreEnvironment(environment_);
        foundation::ProcessState::forgetAll();
        emptyFolder(home_);
    }

private:
    std::filesystem::path home_;
    std::map<std::string, std::string> environment_;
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest(home));

    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
