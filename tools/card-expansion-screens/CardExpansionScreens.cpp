// zova-card-expansion-screens [--out DIR] [--tablet] [--language RAW]: loads the shipped
// catalogue, shows the home tab headless, taps the first set card it shows (a course or a sound
// set) as a finger would and writes the card growing into its set screen at 0, 25, 50, 75 and
// 100 % of the transition (DIR/open-0.png … open-100.png), then the screen closing back onto
// the card at the same points (close-0.png … close-100.png). Time is stepped by hand, so each
// picture is exactly at its point of the transition.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Transitions/CardExpansion/CardExpandAnimator.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

constexpr const char* tool = "zova-card-expansion-screens";
constexpr int percents[] = {0, 25, 50, 75, 100};
// How far above a card's title its cover reaches, at most.
constexpr ui::CGFloat cardRoom = 420;

// A label showing `text` below `view`.
std::shared_ptr<ui::UILabel> labelShowing(const std::shared_ptr<ui::UIView>& view, const std::string& text) {
    if (view->isHidden()) return nullptr;
    if (auto label = std::dynamic_pointer_cast<ui::UILabel>(view); label && label->text() == text)
        return label;
    for (const auto& child : view->subviews())
        if (auto found = labelShowing(child, text)) return found;
    return nullptr;
}

// Scrolls every scroll view around `view`, innermost first, until `view` shows, as a user
// would before tapping it.
void scrollIntoSight(const std::shared_ptr<ui::UIView>& view) {
    for (auto ancestor = view->superview(); ancestor; ancestor = ancestor->superview()) {
        auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(ancestor);
        if (!scroll) continue;
        auto area = view->convert(view->bounds(), scroll.get());
        // Room around the title for its cover above it.
        area.origin.y -= cardRoom;
        area.size.height += cardRoom + 40;
        area.size.width = std::max(area.size.width, cardRoom * 2 / 3);
        scroll->scrollRectToVisible(area, false);
        foundation::RunLoop::main().runFor(300ms);
    }
}

// Where to tap the first set card the home tab has: the middle of its title, once scrolled to.
std::optional<ui::CGPoint> setCardTitle(const std::shared_ptr<ui::UIWindow>& window, std::string& name) {
    for (const auto& [id, card] : zova::Locator::shared().resolve<zova::ContentStore>()->cards()) {
        if (card.type != zova::AppDomain::CardType::course &&
            card.type != zova::AppDomain::CardType::soundSet)
            continue;
        if (card.comingSoon || zova::AppDomain::setItems(card).empty()) continue;
        auto label = labelShowing(window, card.title);
        if (!label) continue;
        scrollIntoSight(label);
        name = card.title;
        const auto frame = label->convert(label->bounds(), nullptr);
        return ui::CGPoint{frame.midX(), frame.midY()};
    }
    return std::nullopt;
}

// Lets pictures decoded off the main thread arrive without moving the transition's time.
void settleImages() {
    std::this_thread::sleep_for(300ms);
    foundation::RunLoop::main().runUntilIdle();
}

bool writeSteps(ui::HeadlessHost& host, const std::filesystem::path& out, const std::string& prefix) {
    const auto duration = zova::CardExpandAnimator::duration;
    int done = 0;
    for (int percent : percents) {
        const int step = percent - done;
        if (step > 0) foundation::RunLoop::main().runFor(foundation::seconds(duration * step / 100));
        done = percent;
        if (percent == 100) foundation::RunLoop::main().runFor(50ms);
        settleImages();
        if (!zova::screentools::writeScreenshot(host, out / (prefix + "-" + std::to_string(percent) + ".png"),
                                                tool))
            return false;
    }
    return true;
}

bool writeAll(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto root = zova::makePageTabRoot(zova::TabPage::main);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(2s);
    std::string name;
    const auto point = setCardTitle(window, name);
    if (!point) {
        std::fprintf(stderr, "%s: the home tab shows no set card\n", tool);
        return false;
    }
    if (!zova::screentools::writeScreenshot(host, out / "home.png", tool)) return false;
    // From here on the transition's time moves only as the pictures ask.
    const auto clock = foundation::ManualClock::install();
    ui::TouchDriver finger(window);
    finger.tap(*point);
    loop.runUntilIdle();
    if (!root->presentedViewController()) {
        std::fprintf(stderr, "%s: tapping %s opened nothing\n", tool, name.c_str());
        return false;
    }
    if (!writeSteps(host, out, "open")) return false;
    loop.runFor(1s);
    settleImages();
    root->dismiss(true, nullptr);
    loop.runUntilIdle();
    if (!writeSteps(host, out, "close")) return false;
    loop.runFor(1s);
    std::printf("%s: opened and closed %s\n", tool, name.c_str());
    foundation::Clock::setShared(nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: %s [--out DIR] [--tablet] [--language RAW]\n", tool);
        return 2;
    }
    const auto& [out, tablet, language] = *arguments;
    const auto freshRoot = zova::screentools::useFreshDataRoot(tool);
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    auto loaded = foundation::runBlocking(
        zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(zova::FetchPolicy::bundleOnly()),
        20s);
    if (!loaded) {
        std::fprintf(stderr, "%s: the shipped catalogue did not load\n", tool);
        return 1;
    }
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = writeAll(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    host = nullptr;
    ui::UIApplication::setShared(nullptr);
    app = nullptr;
    if (freshRoot) {
        std::error_code ignored;
        std::filesystem::remove_all(*freshRoot, ignored);
    }
    return written ? 0 : 1;
}
