#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/CGSize.hpp"

namespace zova::app {

// What the command line asks of `zova`.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool notificationAgent = false;  // delivers reminders while the app is closed
    bool listeningHistory = false;   // developer aid: prints the user's listening records
    bool firstFrame = false;         // developer aid: quits after the first frame with content
    bool verbose = false;            // developer aid: traces are echoed on standard error
    std::string home;
    std::string screenshot;
    std::string openURL;
    std::string intent;
    std::string size;
    std::string push;
    std::string play;    // developer aid: a shipped session played without the screens
    std::string render;  // with --play: the mix goes to this WAV file
    std::string seconds;
};

// The command line, or nullopt after saying on standard error what is wrong with it.
std::optional<CommandLine> parseCommandLine(int argc, char** argv);
// Every flag with its meaning and the environment variables the app reads (for --help).
void printHelp(std::FILE* to);

// "390x844": a size in points, each side 1 to 10000.
std::optional<ui::CGSize> parseSize(std::string_view text);
// A length of time in seconds: finite and above zero.
std::optional<double> parseSeconds(std::string_view text);

// Whether `text` holds a '%' that two hexadecimal digits do not follow.
bool hasMalformedPercentEncoding(std::string_view text);

// Why `folder` cannot be the data root (created when missing), or nullopt when it can: it
// must be a folder in which this user can create files.
std::optional<std::string> unusableDataRoot(const std::filesystem::path& folder);

}  // namespace zova::app
