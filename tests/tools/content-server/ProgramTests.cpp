// The zova-content-server program as a person runs it: its help, its refusals and its log.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>

#include "testsupport/RunProgram.hpp"

namespace {

using testsupport::runProgram;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ContentServerProgram, HelpExplainsEveryOptionOnStandardOutput) {
    const auto result = runProgram(ZOVA_CONTENT_SERVER, {"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardError, "");
    for (const char* word :
         {"--root", "--host", "--port", "--delay-ms", "--fail-status", "ZOVA_CONTENT_API_HOST"})
        EXPECT_TRUE(contains(result.standardOutput, word)) << word;
}

// Each of these used to be accepted: 99999 listened on port 34463, and a missing folder answered
// 404 to everything without a word.
TEST(ContentServerProgram, RefusesWhatItCannotServe) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"--port", "99999"}, 2, "--port"},
        {{"--port", "-1"}, 2, "--port"},
        {{"--fail-status", "42"}, 2, "--fail-status"},
        {{"--port"}, 2, "wants a value"},
        {{"--verbose", "1"}, 2, "unknown option"},
        {{"--root", "/nonexistent-catalogue", "--port", "0"}, 1, "not a folder"},
    };
    for (const auto& c : cases) {
        const auto result = runProgram(ZOVA_CONTENT_SERVER, c.arguments, {}, std::chrono::seconds(20));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.front();
        EXPECT_TRUE(contains(result.standardError, c.says)) << result.standardError;
    }
}

}  // namespace
