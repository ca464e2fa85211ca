// zova-mood-screens [--out DIR] [--tablet] [--language RAW]: writes DIR/mood-checkin.png (the
// session overview's mood check-in row at the top of a dark screen, as the overview shows it)
// DIR/mood-checkin-pressed.png (the same with a finger resting on the mood card) and
// DIR/mood-promo.png (the mood-tracker offer's banner over a screen), on a phone of 390 x 844
// points or with --tablet a tablet of 820 x 1180.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MoodCheckInMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerAssembly.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodTrackerPromoInteraction.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-mood-screens");
}

// The check-in row at the top of a screen in the overview's colours; taps start nothing here.
bool writeCheckIn(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto overview = ui::UIViewController::make();
    overview->view()->setBackgroundColor(zova::Palette::screenBackground());
    auto checkIn = zova::MeditationOverviewMoodTrackerAssembly::build(overview, {});
    overview->addChild(checkIn);
    auto row = checkIn->view();
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    overview->view()->addSubview(row);
    ui::NSLayoutConstraint::activate({
        row->topAnchor().constraintEqualTo(overview->view()->safeAreaLayoutGuide().topAnchor()),
        row->leadingAnchor().constraintEqualTo(overview->view()->leadingAnchor()),
        row->trailingAnchor().constraintEqualTo(overview->view()->trailingAnchor()),
    });
    checkIn->didMoveToParentViewController(overview.get());
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, overview);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(1s);
    if (!write(host, out / "mood-checkin.png")) return false;

    ui::TouchDriver fingers(window);
    const auto card = checkIn->moodTrackerView();
    const auto bounds = card->bounds();
    const auto middle = card->convert(ui::CGPoint{bounds.midX(), bounds.midY()}, window.get());
    const auto finger = fingers.down(middle);
    loop.runFor(500ms);
    const bool written = write(host, out / "mood-checkin-pressed.png");
    fingers.cancel(finger, middle);
    return written;
}

// The offer's banner as it comes up before a session, over a plain screen.
bool writePromo(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto screen = ui::UIViewController::make();
    screen->view()->setBackgroundColor(zova::Palette::screenBackground());
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, screen);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(500ms);
    auto dependencies = zova::makeMoodTrackerPromoDependencies();
    dependencies.settings->set(std::nullopt, zova::UserSettingsKey::moodTrackerPromoEnabled);
    auto promo = zova::MoodTrackerPromoInteraction::make(std::move(dependencies));
    promo->start();
    loop.runFor(2500ms);
    return write(host, out / "mood-promo.png");
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: zova-mood-screens [--out DIR] [--tablet] [--language RAW]\n");
        return 2;
    }
    const auto& [out, tablet, language] = *arguments;
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = writeCheckIn(*host, *app, out) && writePromo(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}
