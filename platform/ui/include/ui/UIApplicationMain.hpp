#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/URL.hpp"
#include "ui/CGSize.hpp"

namespace ui {

class UIApplicationDelegate;

// How `UIApplicationMain` shows the app.
struct UIApplicationHostOptions {
    // A desktop window (SDL2, real clock), or no window at all.
    bool headless = false;
    std::string title = "Zova";
    // The screen's size in points (the window's); the simulated phone's when absent.
    std::optional<CGSize> size;
    // A window without the desktop's frame, at exactly `size` (a widget host's).
    bool borderless = false;
    // The window drawn by SDL's software renderer where the desktop offers it (see `SDLHostOptions`).
    bool softwareRenderer = true;
    // Writes the screen as a PNG once the launch has settled, then quits.
    std::optional<std::filesystem::path> screenshot;
    // Quits right after the first frame drawn once the delegate's first screen has its content
    // (for launch timings: "first frame drawn" goes to stdout as it is presented); with a
    // headless host and a screenshot, the PNG is that frame.
    bool quitAfterFirstContentFrame = false;
    // A link the app is launched with: it reaches the delegate's open-URL after launch.
    std::optional<foundation::URL> openURL;
    // An intent the app is launched to run (by name), handed to `runIntent` on the main thread
    // once the launch has run. With an instance key, a running instance runs it instead.
    std::optional<std::string> intent;
    // Runs an intent by name: this launch's, and those later launches hand to this instance.
    // None: intents are ignored.
    std::function<void(const std::string&)> runIntent;
    // One instance per key (the data root): a launch that finds an instance of the same key
    // running hands it the link (or just brings it forward) and returns 0 without a window.
    // Screenshot and first-frame runs never hand over. None: every launch runs on its own.
    std::optional<std::string> instanceKey;
    // The app's last words when its window's display goes away (the X server ended), on the
    // main thread as a rule (see `SDLHostOptions::whenDisplayIsLost`): after the application has
    // terminated there (its delegate and observers saved what they keep), before the settings
    // are synchronised and the process ends with status 1.
    std::function<void()> displayLost;
};

// A screen of `size` whose shorter side is a tablet's becomes a tablet's main screen: its idiom,
// scale and the insets its status bar and home indicator keep clear. Before the application is made.
void installTabletScreenIfWanted(const std::optional<CGSize>& size);

using UIApplicationDelegateFactory = std::function<std::shared_ptr<UIApplicationDelegate>()>;

// The app's main loop: makes the shared application and its host, creates the delegate,
// launches (will/did-finish-launching, the launch link, did-become-active) and runs the main
// run loop until the window is closed. Headless, it returns once the launch has settled.
// With a screenshot it returns once the PNG is written. Returns the process's exit status: 0,
// or 1 (with the reason on stderr) when the window or the screenshot cannot be made.
// With an instance key, the running instance of that key gets the launch link (or intent) instead.
// `argc`/`argv` are the process's arguments, which the caller has parsed already.
int UIApplicationMain(int argc, char** argv, const UIApplicationDelegateFactory& delegateFactory,
                      const UIApplicationHostOptions& options = {});

}  // namespace ui
