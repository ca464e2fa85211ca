// zova-uikit-sheet [FILE.png] [--page N] [--loader FILE.png] [--email-card FILE.png] [--part-b FILE.png]
// [--action-sheet FILE.png] [--confetti FILE.png] [--form FILE.png] [--layouts FILE.png] [--popup FILE.png]
// [--glass FILE.png] [--tip FILE.png] [--error-overlay FILE.png] [--reminders FILE.png] [--tablet]
// [--language CODE]:
// draws a page of the UI
// kit's sample sheet headless on the phone-sized screen and writes it as a PNG; with --loader a second PNG
// shows the window loader over it; --part-b draws the scroll stack, page controls and pop views; --confetti
// confetti over them; --action-sheet the action sheet over that; --form a keyboard-avoiding form with the
// keyboard up; --layouts the custom collection layouts;
// --popup a popup card over them; --glass a glass action sheet over them; --tip a tip
// pointing at the strip; --error-overlay the progress overlay's error over the first sheet; --reminders
// a sample reminder settings list. --tablet draws everything on a tablet-sized screen instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "SampleLayoutsController.hpp"
#include "SampleReminderSettings.hpp"
#include "SampleSheetBController.hpp"
#include "SampleSheetCards.hpp"
#include "SampleSheetController.hpp"
#include "foundation/Clock.hpp"
#include "foundation/Locale.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

bool writeFrame(ui::HeadlessHost& host, const std::string& path) {
    if (auto written = host.screenshot(path); !written) {
        std::fprintf(stderr, "zova-uikit-sheet: could not write %s: %s\n", path.c_str(),
                     written.error().localizedDescription.c_str());
        return false;
    }
    return true;
}

// The error style of the progress overlay, with a message of two lines, after its fade-in.
bool writeErrorOverlay(ui::HeadlessHost& host, const std::string& path) {
    zova::ProgressOverlay::showError("The password is invalid or the user does not have a password.");
    using namespace std::chrono_literals;
    foundation::RunLoop::main().runFor(1s);
    const bool written = writeFrame(host, path);
    zova::ProgressOverlay::dismiss();
    foundation::RunLoop::main().runFor(500ms);
    return written;
}

// A tablet's screen (820 × 1180 points at scale 2) in place of the phone's.
void useTabletScreen() {
    ui::UIScreen::Configuration tablet;
    tablet.size = {820, 1180};
    tablet.scale = 2;
    tablet.safeAreaInsets = {24, 0, 20, 0};
    tablet.idiom = ui::UIUserInterfaceIdiom::pad;
    ui::UIScreen::setMain(ui::UIScreen::make(tablet));
}

// The sample reminder settings list, in the app's dark style.
bool writeReminderSettings(ui::UIApplication& app, const std::shared_ptr<ui::UIWindow>& window,
                           ui::HeadlessHost& host, const std::string& path) {
    app.windowScene()->setRootViewController(window, zova::makeSampleReminderSettingsScreen());
    window->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    using namespace std::chrono_literals;
    foundation::RunLoop::main().runFor(2s);
    return writeFrame(host, path);
}

// An option it does not know (or one missing its value, or --help): the usage, and no file.
int refuse(std::string_view option) {
    if (option != "--help" && option != "-h")
        std::fprintf(stderr, "zova-uikit-sheet: unknown option or missing value: %.*s\n",
                     static_cast<int>(option.size()), option.data());
    std::fputs(
        "usage: zova-uikit-sheet [FILE.png] [--page N] [--language CODE] [--loader FILE.png]\n"
        "  [--email-card FILE.png] [--part-b FILE.png] [--action-sheet FILE.png] [--confetti FILE.png]\n"
        "  [--form FILE.png] [--layouts FILE.png] [--popup FILE.png] [--glass FILE.png]\n"
        "  [--tip FILE.png] [--error-overlay FILE.png] [--reminders FILE.png] [--tablet]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string sheet = "uikit-sheet.png", loader, partB, actionSheet, confetti, form, layouts, popup, glass,
                tip;
    std::string emailCard, errorOverlay, reminders;
    bool tablet = false;
    int page = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--loader" && i + 1 < argc)
            loader = argv[++i];
        else if (arg == "--page" && i + 1 < argc)
            page = std::clamp(std::atoi(argv[++i]), 1, zova::SampleSheetController::pageCount);
        else if (arg == "--email-card" && i + 1 < argc)
            emailCard = argv[++i];
        else if (arg == "--part-b" && i + 1 < argc)
            partB = argv[++i];
        else if (arg == "--action-sheet" && i + 1 < argc)
            actionSheet = argv[++i];
        else if (arg == "--confetti" && i + 1 < argc)
            confetti = argv[++i];
        else if (arg == "--form" && i + 1 < argc)
            form = argv[++i];
        else if (arg == "--layouts" && i + 1 < argc)
            layouts = argv[++i];
        else if (arg == "--popup" && i + 1 < argc)
            popup = argv[++i];
        else if (arg == "--glass" && i + 1 < argc)
            glass = argv[++i];
        else if (arg == "--tip" && i + 1 < argc)
            tip = argv[++i];
        else if (arg == "--error-overlay" && i + 1 < argc)
            errorOverlay = argv[++i];
        else if (arg == "--reminders" && i + 1 < argc)
            reminders = argv[++i];
        else if (arg == "--tablet")
            tablet = true;
        else if (arg == "--language" && i + 1 < argc)
            foundation::Locale::setPreferredLanguagesOverride(std::vector<std::string>{argv[++i]});
        else if (arg.starts_with('-'))
            return refuse(arg);
        else
            sheet = argv[i];
    }
    if (tablet) useTabletScreen();
    auto clock = foundation::ManualClock::install();
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    auto host = ui::HeadlessHost::make(app);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app->windowScene()->setRootViewController(window, std::make_shared<zova::SampleSheetController>(page));
    app->windowScene()->makeKeyAndVisible(window);
    using namespace std::chrono_literals;
    foundation::RunLoop::main().runFor(2s);
    if (!writeFrame(*host, sheet)) return 1;
    if (!loader.empty()) {
        zova::WindowLoader::showWindowLoader();
        foundation::RunLoop::main().runFor(1s);
        if (!writeFrame(*host, loader)) return 1;
        zova::WindowLoader::hideWindowLoader();
    }
    if (!errorOverlay.empty() && !writeErrorOverlay(*host, errorOverlay)) return 1;
    if (!emailCard.empty()) {
        zova::presentSampleEmailVerifiedCard();
        foundation::RunLoop::main().runFor(1s);
        if (!writeFrame(*host, emailCard)) return 1;
    }
    if (!partB.empty() || !actionSheet.empty() || !confetti.empty()) {
        app->windowScene()->setRootViewController(window, std::make_shared<zova::SampleSheetBController>());
        foundation::RunLoop::main().runFor(2s);
        if (!partB.empty() && !writeFrame(*host, partB)) return 1;
    }
    if (!confetti.empty()) {
        zova::rainSampleConfetti(*window);
        foundation::RunLoop::main().runFor(1500ms);
        if (!writeFrame(*host, confetti)) return 1;
    }
    if (!actionSheet.empty()) {
        zova::presentSampleActionSheet();
        foundation::RunLoop::main().runFor(2s);
        if (!writeFrame(*host, actionSheet)) return 1;
    }
    if (!form.empty()) {
        app->windowScene()->setRootViewController(window, std::make_shared<zova::SampleFormController>());
        foundation::RunLoop::main().runFor(2s);
        if (!writeFrame(*host, form)) return 1;
    }
    if (!layouts.empty() || !popup.empty() || !glass.empty() || !tip.empty()) {
        auto screen = std::make_shared<zova::SampleLayoutsController>();
        app->windowScene()->setRootViewController(window, screen);
        window->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);  // as the app does
        foundation::RunLoop::main().runFor(2s);
        if (!layouts.empty() && !writeFrame(*host, layouts)) return 1;
        if (!popup.empty()) {
            zova::presentSamplePopup(*screen);
            foundation::RunLoop::main().runFor(2s);
            if (!writeFrame(*host, popup)) return 1;
            screen->dismiss(false);
            foundation::RunLoop::main().runFor(1s);
        }
        if (!glass.empty()) {
            zova::presentSampleGlassSheet(*screen);
            foundation::RunLoop::main().runFor(2s);
            if (!writeFrame(*host, glass)) return 1;
            screen->dismiss(false);
            foundation::RunLoop::main().runFor(1s);
        }
        if (!tip.empty()) {
            screen->presentSampleTip();
            foundation::RunLoop::main().runFor(1s);
            if (!writeFrame(*host, tip)) return 1;
        }
    }
    if (!reminders.empty() && !writeReminderSettings(*app, window, *host, reminders)) return 1;
    ui::UIApplication::setShared(nullptr);
    return 0;
}
