/*
 * Turns the program's arguments into a CommandLine and tests values that arrive as text.
 * parseCommandLine() only sorts the arguments into fields and leaves every value unread, so a bad
 * size or length of time passes it and is found when parseSize() or parseSeconds() is called on
 * the field. Apart from unusableDataRoot(), which creates the folder and a short-lived file in it,
 * the checks touch nothing outside their arguments. Only parseCommandLine() writes its complaint
 * to standard error; the others leave the wording or the reporting to their caller.
 */
#include "CommandLine.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace zova::app {
namespace {

constexpr int kLargestSide = 10000;

// Written by hand, apart from the comparisons and the table in parseCommandLine(): a new option
// has to be added in both places.
constexpr const char* kHelp =
    "usage: zova [--headless] [--verbose] [--home DIR] [--screenshot FILE] [--open URL | URL]\n"
    "            [--size WxH]\n"
    "       zova [--headless] [--home DIR] --first-frame [--screenshot FILE]\n"
    "       zova [--headless] [--home DIR] --intent NAME\n"
    "       zova [--home DIR] --push FILE\n"
    "       zova [--headless] [--home DIR] --play ID [--render FILE.wav] [--seconds N]\n"
    "       zova [--home DIR] --notification-agent [--seconds N]\n"
    "       zova [--home DIR] --listening-history\n"
    "\n"
    "Options:\n"
    "  --headless         no window and no sound device; nobody is asked for a permission\n"
    "                     (each question gets its answer for nobody to ask: no, tracking\n"
    "                     \"denied\"); runs the launch and exits once the run loop is idle\n"
    "  --screenshot FILE  writes the screen as a PNG once the launch has settled, then exits\n"
    "  --size WxH         the screen in points (default 390x844, a phone at scale 3)\n"
    "  --open URL, URL    hands a link to the app (to the one already running for this data\n"
    "                     root, which then comes to the front, instead of a second window)\n"
    "  --intent NAME      runs one of the app's intents, as a shortcut or the desktop's action\n"
    "                     does: PlayMeditationIntent, PlaySleepStoryIntent, PlaySoundscapeIntent,\n"
    "                     PlayWhiteNoiseIntent, MoodActivityIntent\n"
    "  --home DIR         the data root (created when missing; else $ZOVA_HOME, else the XDG\n"
    "                     folders)\n"
    "  --push FILE        puts a push payload (JSON) into the app's push inbox and exits\n"
    "  --play ID          (developer) plays a shipped session (title, document id or long id)\n"
    "                     through the session player, without the screens\n"
    "  --render FILE.wav  with --play: renders the mix to a WAV file under a manual clock\n"
    "  --seconds N        with --play: plays at most N seconds (default 3600); with\n"
    "                     --notification-agent: runs at most N seconds\n"
    "  --notification-agent\n"
    "                     delivers the app's reminders while the app is closed (through the\n"
    "                     desktop's notification service; a click opens the app), until stopped\n"
    "  --first-frame      (developer) quits right after the first frame that shows the first\n"
    "                     screen with its content (launch timings); with --headless and\n"
    "                     --screenshot, the PNG is that frame\n"
    "  --listening-history (developer) prints the signed-in user's latest listening records,\n"
    "                     newest first, one a line: time, content id, seconds, completed\n"
    "  --verbose          echoes the developers' traces (the players' progress, the sound\n"
    "                     device's messages) on standard error\n"
    "  -h, --help         shows this text\n"
    "\n"
    "Environment:\n"
    "  ZOVA_HOME                      the data root when --home is not given\n"
    "  XDG_DATA_HOME, XDG_CACHE_HOME  the data and cache folders without one ($HOME/.local/share,\n"
    "                                 $HOME/.cache)\n"
    "  ZOVA_RESOURCES                 the folder the app's resources are read from\n"
    "  ZOVA_CONTENT_API_HOST          the content API host (else the setting ContentAPIHost)\n"
    "  ZOVA_MEDIA_HOSTS               the hosts, comma-separated, that serve the catalogue's media\n"
    "  ZOVA_REACHABILITY_PROBE_URL    the address probed to tell whether the network is there\n"
    "  ZOVA_CLOUD_BACKEND             the cloud back end's SQLite file (share one between data\n"
    "                                 roots like two devices of one user)\n"
    "  ZOVA_CLOUD_SECRET_FILE         the back end's key file (else beside the back end)\n"
    "  ZOVA_CLOUD_OFFLINE=1           the cloud back end cannot be reached\n"
    "  ZOVA_CLOUD_AUTH_DOMAIN         the domain of sign-in links\n"
    "  ZOVA_REMOTE_CONFIG_FILE        the remote-configuration values (JSON)\n"
    "  ZOVA_APP_CHECK_DEBUG_TOKEN     the app-attestation debug token\n"
    "  ZOVA_AUDIO_OUTPUT=headless     plays into no sound device\n"
    "  SDL_VIDEODRIVER                the window system; \"offscreen\" and \"dummy\" only when named\n"
    "                                 here (without a display, use --headless)\n"
    "  SDL_AUDIODRIVER                the sound system\n";

}  // namespace

void printHelp(std::FILE* to) { std::fputs(kHelp, to); }

// Reads the arguments once, from left to right. Names must match whole, so `--size=390x844` is an
// unknown option while `--size 390x844` is accepted. A repeated option keeps its last value:
// `--home a --home b` leaves "b". Whether options make sense together is not checked here.
std::optional<CommandLine> parseCommandLine(int argc, char** argv) {
    CommandLine line;
    // Each name is paired with a pointer to the string field it fills, so one loop serves all the
    // options that take a value.
    const std::pair<std::string_view, std::string CommandLine::*> valued[] = {
        {"--home", &CommandLine::home},     {"--screenshot", &CommandLine::screenshot},
        {"--open", &CommandLine::openURL},  {"--size", &CommandLine::size},
        {"--push", &CommandLine::push},     {"--play", &CommandLine::play},
        {"--render", &CommandLine::render}, {"--seconds", &CommandLine::seconds},
        {"--intent", &CommandLine::intent},
    };
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            line.headless = true;
            continue;
        }
        if (arg == "--notification-agent") {
            line.notificationAgent = true;
            continue;
        }
        if (arg == "--listening-history") {
            line.listeningHistory = true;
            continue;
        }
        if (arg == "--first-frame") {
            line.firstFrame = true;
            continue;
        }
        if (arg == "--verbose") {
            line.verbose = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Reading goes on, so an unknown option after --help still makes the whole command
            // line fail.
            line.help = true;
            continue;
        }
        // A lone link, as the desktop passes one to the app that handles its scheme.
        if (!arg.starts_with('-') && line.openURL.empty()) {
            // Taken only while openURL is empty: a second link, or one after `--open URL`, falls
            // through and is reported as an unknown option. In the other order, `--open` replaces
            // the lone link.
            line.openURL = std::string(arg);
            continue;
        }
        bool known = false;
        for (const auto& [name, member] : valued) {
            if (arg != name) continue;
            known = true;
            // An empty value would read as the option left out.
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                std::fprintf(stderr, "zova: %s wants a value (see zova --help)\n", argv[i]);
                return std::nullopt;
            }
            // Stepping `i` keeps the outer loop from reading the value as an option. The value is
            // taken as it stands, even with a leading dash: `--home --verbose` sets home to
            // "--verbose". `arg` still holds the option's name, so no later row of the table
            // matches.
            line.*member = argv[++i];
        }
        if (!known) {
            std::fprintf(stderr, "zova: unknown option %s (see zova --help)\n", argv[i]);
            return std::nullopt;
        }
    }
    return line;
}

// Splits at the first lowercase 'x' and reads both sides as whole numbers. "390x844" gives 390 by
// 844; "390x844x2" fails, because its second side is "844x2".
std::optional<ui::CGSize> parseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto side = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, value);
        // Empty text, or a number too large for an int, sets `ec`; `ptr` short of `end` means
        // something follows the digits, as in "844pt". A negative number does parse, and the range
        // test turns it away.
        if (ec != std::errc() || ptr != end || value < 1 || value > kLargestSide) return std::nullopt;
        return value;
    };
    auto width = side(text.substr(0, x));
    // With the 'x' last, as in "390x", this is an empty view, which `side` refuses.
    auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return ui::CGSize{static_cast<ui::CGFloat>(*width), static_cast<ui::CGFloat>(*height)};
}

std::optional<double> parseSeconds(std::string_view text) {
    double seconds = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    // from_chars also accepts "inf" and "nan", hence the test for a finite value. Exponents are
    // allowed, so "1e3" is 1000 seconds, while "1e999" is out of range and sets `ec`.
    if (ec != std::errc() || ptr != end || !std::isfinite(seconds) || !(seconds > 0)) return std::nullopt;
    return seconds;
}

bool hasMalformedPercentEncoding(std::string_view text) {
    // The cast matters: isxdigit is undefined for negative values, which the bytes of non-ASCII
    // text are where char is signed.
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        // The length is tested first, so the two reads stay inside the text. In "a%4" the sign is
        // at 1 and 1 + 2 reaches the size of 3, so it is malformed; "a%41" has size 4 and passes.
        if (at + 2 >= text.size() || !isHex(text[at + 1]) || !isHex(text[at + 2])) return true;
    }
    return false;
}

// Works by doing: missing parent folders are created too, and they stay even if a later step
// fails. The result is the reason for refusal, so nullopt means the folder can be used.
std::optional<std::string> unusableDataRoot(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "it cannot be created: " + error.message();
    if (!std::filesystem::is_directory(folder, error)) return "it is not a folder";
    // Permission bits do not tell everything (read-only mounts, /proc, root): try it.
    std::string probe = (folder / ".zova-write-check-XXXXXX").string();
    // mkstemp replaces the X's in place with a name not yet taken, so it cannot hit an existing
    // file, and `probe` then holds the path to unlink.
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
    ::close(descriptor);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace zova::app
