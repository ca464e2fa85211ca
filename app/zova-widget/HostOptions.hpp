#pragma once

#include <cstdio>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "widgets/DesktopAppearance.hpp"
#include "widgets/WidgetFamily.hpp"

namespace zova::widgethost {

// What the widget host was asked to do.
struct HostOptions {
    widgets::WidgetFamily family = widgets::WidgetFamily::systemSmall;
    // Forced light or dark; the desktop's preference when absent.
    std::optional<widgets::DesktopAppearance> appearance;
    // Headless: the widget as a PNG once its timeline is shown, then exit.
    std::optional<std::filesystem::path> screenshot;
    // The widget gallery's preview (a snapshot that chooses nothing) instead of the timeline.
    bool gallery = false;
    // Exit after the first frame with the timeline's entry ("first frame drawn" on stdout).
    bool firstFrame = false;
    std::filesystem::path home;
    bool help = false;
};

// The arguments after the program's name; a sentence saying what is wrong otherwise.
std::expected<HostOptions, std::string> parseHostOptions(int argc, char** argv);
void printHostHelp(std::FILE* to);

}  // namespace zova::widgethost
