#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "Core/Settings/Language.hpp"

namespace ui {
class HeadlessHost;
class UIApplication;
class UIScrollView;
class UIView;
}  // namespace ui

namespace zova::screentools {

// Writes the host's current picture to `path`; on failure says so on standard error, prefixed
// with the tool's name, and returns false so the tool can exit non-zero.
bool writeScreenshot(ui::HeadlessHost& host, const std::filesystem::path& path, std::string_view tool);

// Installs the main screen the tool draws on: a phone by default, or an 820 x 1180 pad at
// scale 2 with its status-bar and home-indicator insets. Call before any window is made.
void installScreen(bool tablet);

// The shared application on the main screen, opening no links, and the headless host that draws
// its windows.
struct HeadlessApp {
    std::shared_ptr<ui::UIApplication> app;
    std::shared_ptr<ui::HeadlessHost> host;
};
HeadlessApp startHeadlessApp();

// What a screen tool is asked: where to write, phone or tablet, and in which language
// (`[--out DIR] [--tablet] [--language RAW]`); nothing when the arguments don't read.
struct ScreenArguments {
    std::filesystem::path out = ".";
    bool tablet = false;
    Language language = Language::english;
};
std::optional<ScreenArguments> parseScreenArguments(int argc, char** argv);

// The tallest vertically scrolling view below `view` (itself included), the page's own; none when
// nothing below it scrolls.
std::shared_ptr<ui::UIScrollView> tallestScrollView(const std::shared_ptr<ui::UIView>& view);

// Points ZOVA_HOME at a new empty folder named after the tool when nothing chose a data root;
// the folder, if one was made.
std::optional<std::filesystem::path> useFreshDataRoot(std::string_view tool);

}  // namespace zova::screentools
