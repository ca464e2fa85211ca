#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace ui {
class HeadlessHost;
class UIApplication;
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

}  // namespace zova::screentools
