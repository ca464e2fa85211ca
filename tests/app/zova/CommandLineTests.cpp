#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testsupport/RunProgram.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::runProgram;

fs::path scratch() { return fs::path(std::getenv("ZOVA_HOME")); }

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ZovaProgram, HelpGoesToStandardOutputWithEveryFlagAndTheEnvironment) {
    const auto result = runProgram(ZOVA_PROGRAM, {"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardError, "");
    for (const char* word : {"--headless", "--screenshot", "--size", "--open", "--home", "--push", "--play",
                             "--render", "--seconds", "--first-frame", "ZOVA_HOME", "ZOVA_CONTENT_API_HOST",
                             "ZOVA_CLOUD_BACKEND", "SDL_VIDEODRIVER", "XDG_DATA_HOME"})
        EXPECT_TRUE(contains(result.standardOutput, word)) << word;
    EXPECT_TRUE(contains(result.standardOutput, "the data root")) << "flags come with their meaning";

    const auto unknown = runProgram(ZOVA_PROGRAM, {"--frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(contains(unknown.standardError, "--frobnicate"));
}

// A launch timing run says when its first frame with content is drawn, keeps that very frame
// as its PNG and ends by itself.
TEST(ZovaProgram, FirstFrameRunAnnouncesTheFrameAndWritesIt) {
    const auto home = scratch() / "first-frame";
    const auto shot = home / "first.png";
    const auto result = runProgram(ZOVA_PROGRAM, {"--headless", "--home", home.string(), "--first-frame",
                                                  "--screenshot", shot.string()});
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(contains(result.standardOutput, "first frame drawn\n")) << result.standardOutput;
    std::ifstream png(shot, std::ios::binary);
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// A data root that cannot keep anything used to run with exit 0 and lose everything unseen.
TEST(ZovaProgram, AnUnusableDataRootFailsWithAClearMessage) {
    const auto file = scratch() / "a-file";
    std::ofstream(file) << "not a folder";
    std::vector<std::string> unusable{file.string(), "/proc/zova-home", (file / "below").string()};
    if (::geteuid() != 0) {
        const auto readOnly = scratch() / "read-only";
        fs::create_directories(readOnly);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        unusable.push_back(readOnly.string());
    }
    for (const auto& home : unusable) {
        const auto result = runProgram(ZOVA_PROGRAM, {"--headless", "--home", home});
        EXPECT_EQ(result.exitCode, 1) << home;
        EXPECT_TRUE(contains(result.standardError, "cannot be used")) << home << ": " << result.standardError;
    }
}

TEST(ZovaProgram, SecondsMustBeAFiniteNumberAboveZero) {
    for (const char* seconds : {"inf", "infinity", "nan", "-1", "0", "1e999", "2s"}) {
        const auto result =
            runProgram(ZOVA_PROGRAM, {"--headless", "--play", "Box Breathing", "--seconds", seconds});
        EXPECT_EQ(result.exitCode, 2) << seconds;
        EXPECT_TRUE(contains(result.standardError, "--seconds")) << seconds;
    }
}

// "wrote …" and exit 0 with no file was the answer to a path that cannot be written.
TEST(ZovaProgram, ARenderThatCannotBeWrittenFails) {
    for (const auto& path : {std::string("/nonexistent-folder/mix.wav"), scratch().string()}) {
        const auto result =
            runProgram(ZOVA_PROGRAM, {"--play", "Box Breathing", "--render", path, "--seconds", "1"});
        EXPECT_EQ(result.exitCode, 1) << path;
        EXPECT_FALSE(contains(result.standardError, "wrote")) << result.standardError;
        EXPECT_TRUE(contains(result.standardError, path)) << result.standardError;
    }
}

// The mix goes to the file as it is rendered, and the header says how much there is.
// What one launch listened to is in the history the next launch reports, also when the back
// end could not be reached while it played.
TEST(ZovaProgram, ASessionPlayedIsInTheNextLaunchsListeningHistory) {
    const auto wav = (scratch() / "mix.wav").string();
    auto history = runProgram(ZOVA_PROGRAM, {"--listening-history"});
    EXPECT_EQ(history.exitCode, 1) << "nobody signed in yet";
    auto played = runProgram(ZOVA_PROGRAM,
                             {"--headless", "--play", "Box Breathing", "--render", wav, "--seconds", "4"});
    ASSERT_EQ(played.exitCode, 0) << played.standardError;
    played =
        runProgram(ZOVA_PROGRAM, {"--headless", "--play", "Box Breathing", "--render", wav, "--seconds", "6"},
                   {{"ZOVA_CLOUD_OFFLINE", "1"}});
    ASSERT_EQ(played.exitCode, 0) << played.standardError;

    history = runProgram(ZOVA_PROGRAM, {"--listening-history"});
    ASSERT_EQ(history.exitCode, 0) << history.standardError;
    const std::string boxBreathing = "51ba1315-4667-558a-9153-6d89e7b45478";
    EXPECT_EQ(history.standardOutput, "2026-01-01T00:00:06Z " + boxBreathing + " 6s listening\n" +
                                          "2026-01-01T00:00:04Z " + boxBreathing + " 4s listening\n");
}

TEST(ZovaProgram, ARenderIsAWholeWavFile) {
    const auto path = scratch() / "mix.wav";
    const auto result =
        runProgram(ZOVA_PROGRAM, {"--play", "Box Breathing", "--render", path.string(), "--seconds", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(contains(result.standardError, "wrote 1.00 s")) << result.standardError;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(bytes.size(), 44u + 48000u * 8u);
    std::uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, bytes.data() + 40, 4);
    EXPECT_EQ(dataBytes, 48000u * 8u);
}

// Without a display SDL used to pick its offscreen driver: nothing showed and the app never
// returned. It now stops at once and points to --headless.
TEST(ZovaProgram, WithoutADisplayTheWindowIsRefusedAndHeadlessSuggested) {
    const auto result = runProgram(
        ZOVA_PROGRAM, {"--home", (scratch() / "home").string()},
        {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
        std::chrono::seconds(30));
    EXPECT_FALSE(result.timedOut) << "the app waited for a window no one can see";
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(contains(result.standardError, "--headless")) << result.standardError;
}

// The user's data (settings, back end, caches, outboxes) is theirs alone.
TEST(ZovaProgram, UserDataIsReadableByTheUserAlone) {
    const auto home = scratch() / "home";
    const auto result = runProgram(ZOVA_PROGRAM, {"--headless", "--home", home.string()});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        struct stat info {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0);
        if (S_ISLNK(info.st_mode)) continue;
        files += S_ISREG(info.st_mode) ? 1 : 0;
        EXPECT_EQ(info.st_mode & 077, 0u)
            << entry.path() << " is open to others: " << std::oct << (info.st_mode & 0777);
    }
    EXPECT_GT(files, 0) << "the launch keeps something";
}

// A first launch without a window asks nobody: the notification and tracking questions get the
// platform's answers for nobody to ask (tracking refused, notifications still open for a later
// run), and the launch goes on to onboarding instead of waiting on an alert nobody sees.
TEST(ZovaProgram, AFirstLaunchWithoutAWindowAsksNobodyAndReachesOnboarding) {
    const auto home = scratch() / "first-launch";
    const auto shot = home / "first.png";
    const auto result =
        runProgram(ZOVA_PROGRAM, {"--headless", "--home", home.string(), "--screenshot", shot.string()});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    std::ifstream file(home / "Library/Preferences/app.zovahome.zova.plist");
    const std::string defaults((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(defaults, "<key>lastOnboardingPage</key>")) << "onboarding opened";
    EXPECT_TRUE(contains(defaults, "<key>TrackingAuthorizationStatus</key>\n\t<string>denied</string>"))
        << defaults;
    EXPECT_FALSE(contains(defaults, "NotificationAuthorizationStatus")) << defaults;
}

}  // namespace

namespace {

// The desktop hands a link as the only argument; a second one is an error, not a silent drop.
TEST(ZovaProgram, ALoneArgumentIsTheLinkToOpen) {
    const auto opened = runProgram(ZOVA_PROGRAM, {"--headless", "zovahome://open"});
    EXPECT_EQ(opened.exitCode, 0) << opened.standardError;
    const auto relative = runProgram(ZOVA_PROGRAM, {"--headless", "not-a-link"});
    EXPECT_EQ(relative.exitCode, 2);
    EXPECT_TRUE(contains(relative.standardError, "--open")) << relative.standardError;
    const auto two = runProgram(ZOVA_PROGRAM, {"--headless", "zovahome://a", "zovahome://b"});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_TRUE(contains(two.standardError, "zovahome://b")) << two.standardError;
}

// An intent the app does not offer is refused before anything starts, with the names it offers.
TEST(ZovaProgram, AnIntentMustBeOneTheAppOffers) {
    const auto known = runProgram(ZOVA_PROGRAM, {"--headless", "--intent", "PlayWhiteNoiseIntent"});
    EXPECT_EQ(known.exitCode, 0) << known.standardError;
    struct Case {
        std::vector<std::string> arguments;
        const char* complaint;
    };
    const Case refused[] = {
        {{"--headless", "--intent", "PlayPodcastIntent"}, "PlayPodcastIntent"},
        {{"--headless", "--intent", "playwhitenoiseintent"}, "PlayWhiteNoiseIntent"},
        {{"--headless", "--intent", "MoodActivityIntent", "--open", "zovahome://open"}, "--open"},
    };
    for (const auto& [arguments, complaint] : refused) {
        const auto result = runProgram(ZOVA_PROGRAM, arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments[2];
        EXPECT_TRUE(contains(result.standardError, complaint)) << result.standardError;
    }
}

// Each refusal names what is wrong with the value given, not something else.
TEST(ZovaProgram, EachRefusalSaysWhatIsWrong) {
    const auto deep = scratch() / "deep.json";
    {
        std::ofstream out(deep);
        for (int level = 0; level < 600; ++level) out << "{\"a\":";
        out << 1 << std::string(600, '}');
    }
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"--headless", "--open", "zovahome://open?x=%zz"}, "hexadecimal"},
        {{"--headless", "--open", "zovahome://open?x=%4"}, "hexadecimal"},
        {{"--headless", "--intent", ""}, "--intent wants a value"},
        {{"--headless", "--push", (scratch() / "missing.json").string()}, "no push payload file"},
        {{"--headless", "--push", deep.string()}, "not readable JSON"},
    };
    for (const auto& [arguments, says] : cases) {
        SCOPED_TRACE(arguments.back());
        const auto result = runProgram(ZOVA_PROGRAM, arguments);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(contains(result.standardError, says)) << result.standardError;
    }
}

}  // namespace
