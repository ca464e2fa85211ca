/*
 * Checks the widget as it is installed rather than as it is built. SetUp installs the widget
 * component into a prefix under ZOVA_HOME before each test, and the tests run the host from there
 * or read the installed files. They judge from outside, by exit code, error output, the PNG and
 * the property list the host leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/FileManager.hpp"
#include "testsupport/RunProgram.hpp"
#include "ui/UIImage.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// search in the checks that follow.
std::string contents(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Installs the widget into a scratch prefix and runs the installed host as a user would: from
// its link on the PATH, with nothing of the build tree in its environment, writing a PNG of the
// widget over a data root the app shares.
class InstalledHost : public ::testing::Test {
protected:
    void SetUp() override {
        prefix_ = fs::path(std::getenv("ZOVA_HOME")) / "prefix";
        const auto installed = testsupport::runProgram(
            "/usr/bin/cmake",
            {"--install", ZOVA_BUILD_DIR, "--component", "widget", "--prefix", prefix_.string()});
        // A fatal failure in SetUp keeps the test body from running against a prefix that is not
        // complete.
        ASSERT_EQ(installed.exitCode, 0) << installed.standardError;
    }

    testsupport::ProgramResult runHost(const std::vector<std::string>& arguments) {
        // The empty values take the variables out of the host's environment, so it has to find its
        // resources from its own place in the prefix.
        return testsupport::runProgram(
            prefix_ / "bin" / "zova-widget", arguments,
            {{"ZOVA_RESOURCES", std::nullopt}, {"DBUS_SESSION_BUS_ADDRESS", std::nullopt}});
    }

    fs::path prefix_;
};

TEST_F(InstalledHost, WritesTheWidgetHeadlessAtItsFamilysSizeAndStoresTheDaysAffirmation) {
    // Passed with --home, so the suite read further down is one this run of the host wrote.
    const auto home = prefix_.parent_path() / "home";
    const auto png = prefix_.parent_path() / "medium.png";
    const auto run = runHost({"--family", "medium", "--appearance", "dark", "--screenshot", png.string(),
                              "--home", home.string()});
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    // Even a warning fails the test: a headless run has to be silent on this stream.
    EXPECT_EQ(run.standardError, "");
    const auto image = ui::UIImage::fromFile(png);
    ASSERT_TRUE(image.has_value());
    const auto pixels = *image->cgImage();
    // The medium family measures 364 by 170, drawn at three pixels a unit: 1092 by 510.
    EXPECT_EQ(pixels.width(), 364u * 3);
    EXPECT_EQ(pixels.height(), 170u * 3);
    // The app-group suite now holds the day's affirmation, in English (the app never ran).
    const auto suite = home / "AppGroup" / "group.app.zovahome.zova.transferred.shared" / "Library" /
                       "Preferences" / "group.app.zovahome.zova.transferred.shared.plist";
    const auto stored = contents(suite);
    EXPECT_NE(stored.find("affirmationOfTheDay"), std::string::npos);
    EXPECT_NE(stored.find("<string>en</string>"), std::string::npos);
}

TEST_F(InstalledHost, InstallsTheLauncherAndAnAutostartEntryForTheInstalledProgram) {
    const auto program = (prefix_ / "bin" / "zova-widget").string();
    for (const auto& entry :
         {prefix_ / "share" / "applications" / "app.zovahome.zova.widget.desktop",
          prefix_ / "share" / "zova-widget" / "autostart" / "app.zovahome.zova.widget.desktop"}) {
        const auto text = contents(entry);
        // The entry must name the prefix chosen at install time. The leading newline ties the key
        // to the start of a line, so that TryExec= cannot pass for Exec=.
        EXPECT_NE(text.find("\nExec=" + program + " --family "), std::string::npos) << entry;
        EXPECT_NE(text.find("\nTryExec=" + program + "\n"), std::string::npos) << entry;
        // Where the validator is not installed this check is left out, and the test can still
        // pass.
        if (fs::exists("/usr/bin/desktop-file-validate")) {
            const auto valid = testsupport::runProgram("/usr/bin/desktop-file-validate", {entry.string()});
            EXPECT_EQ(valid.exitCode, 0) << valid.standardOutput << valid.standardError;
        }
    }
    EXPECT_TRUE(
        fs::exists(prefix_ / "libexec" / "zova-widget" / "resources" / "ja.lproj" / "Localizable.strings"));
}

TEST_F(InstalledHost, RefusesAnUnknownFamilyWithAnExplanation) {
    const auto run = runHost({"--family", "huge"});
    // Wrong usage has its own exit code, and the message has to list the families that are
    // accepted.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.standardError.find("--family wants small, medium or large"), std::string::npos);
}

}  // namespace
