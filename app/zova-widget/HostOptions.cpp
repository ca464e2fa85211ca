/*
 * Reads the command line from left to right into HostOptions and stops at the first error. Flags
 * are set directly, while options with a value go through valueOf() and then applyValue(). A
 * repeated option overwrites its earlier value.
 */
#include "HostOptions.hpp"

#include <string_view>

namespace zova::widgethost {
namespace {

// Names match exactly, so Large is refused.
std::optional<widgets::WidgetFamily> familyNamed(std::string_view text) {
    if (text == "small") return widgets::WidgetFamily::systemSmall;
    if (text == "medium") return widgets::WidgetFamily::systemMedium;
    if (text == "large") return widgets::WidgetFamily::systemLarge;
    return std::nullopt;
}

// The value of an option that takes one; an error when it is the last argument.
std::expected<std::string_view, std::string> valueOf(int& index, int argc, char** argv) {
    const std::string_view option = argv[index];
    if (index + 1 >= argc) return std::unexpected(std::string(option) + " wants a value");
    // Advances the caller's index onto the value, so the loop's own step then passes it: for
    // --family large at 1 and 2, parsing resumes at 3. The next argument is taken as the value
    // whatever it looks like.
    return std::string_view(argv[++index]);
}

// The result is the error text; nothing means the value was accepted.
std::optional<std::string> applyValue(HostOptions& options, std::string_view option, std::string_view value) {
    if (option == "--family") {
        const auto family = familyNamed(value);
        if (!family) return "--family wants small, medium or large";
        options.family = *family;
    } else if (option == "--appearance") {
        const auto appearance = widgets::desktopAppearanceNamed(value);
        if (!appearance) return "--appearance wants light or dark";
        options.appearance = *appearance;
    } else if (option == "--screenshot") {
        options.screenshot = std::filesystem::path(value);
    } else {
        // This branch stands for --home, as the caller lets only four names through. A new option
        // with a value needs a branch of its own above, or its value would end up as the data
        // root.
        options.home = std::filesystem::path(value);
    }
    return std::nullopt;
}

}  // namespace

std::expected<HostOptions, std::string> parseHostOptions(int argc, char** argv) {
    HostOptions options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        // Parsing goes on after --help, so an unknown option later on the line still gives an
        // error instead of the options.
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--gallery") {
            options.gallery = true;
        } else if (option == "--first-frame") {
            options.firstFrame = true;
        } else if (option == "--family" || option == "--appearance" || option == "--screenshot" ||
                   option == "--home") {
            const auto value = valueOf(index, argc, argv);
            if (!value) return std::unexpected(value.error());
            if (auto wrong = applyValue(options, option, *value)) return std::unexpected(*wrong);
        } else {
            return std::unexpected("unknown option " + std::string(option) + " (see --help)");
        }
    }
    return options;
}

// The caller chooses the stream. The defaults named in the text repeat those in HostOptions and
// have to change with them.
void printHostHelp(std::FILE* to) {
    std::fputs(
        "Usage: zova-widget [options]\n"
        "Shows today's affirmation from Zova in a small window on the desktop.\n"
        "\n"
        "  --family small|medium|large  the widget's size (small by default)\n"
        "  --appearance light|dark      force an appearance (the desktop's by default)\n"
        "  --screenshot FILE            write the widget as a PNG, without a window, and exit\n"
        "  --gallery                    show the widget gallery's preview instead\n"
        "  --first-frame                exit after the first frame with the day's affirmation\n"
        "  --home DIR                   the data root shared with the app (as zova --home)\n"
        "  --help                       this text\n",
        to);
}

}  // namespace zova::widgethost
