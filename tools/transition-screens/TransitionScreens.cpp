// zova-transition-screens [--out DIR]: a list screen with three cards presents a detail screen
// whose header is the middle card grown to the screen's width (both carry the hero id "card");
// the detail's text fades and slides up, the list's other cards cascade away. The transition is
// held at progress 0, 0.25, 0.5, 0.75 and 1 and each is written as DIR/transition-<percent>.png
// on a phone of 390 x 844. The same transition is then run under the debug panel, scrubbed to
// the middle with the 3D view switched on, and written as DIR/transition-debug-3d.png.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "Core/Theme/ThemeManager.hpp"
#include "Transitions/Debug/HeroDebugPlugin.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

using namespace std::chrono_literals;
using zova::HeroModifier;
using zova::HeroModifiers;

namespace {

// Layout shared by both screens, in points. On a width of 390 the middle card is 350 x 180 at (20,
// 320) and grows into a header of 390 x 360 at (0, 0).
constexpr double cardHeight = 180;
constexpr double cardGap = 20;
constexpr double margin = 20;
constexpr double cardRadius = 16;
constexpr double headerHeight = 360;
constexpr zova::Theme theme = zova::Theme::dark;

// A plain coloured rectangle. The default radius of 0 gives the header square corners, so the
// matched pair differs in corner radius too, 16 against 0.
std::shared_ptr<ui::UIView> block(ui::CGRect frame, const ui::UIColor& color, double radius = 0) {
    auto view = ui::UIView::make(frame);
    view->setBackgroundColor(color);
    view->layer()->setCornerRadius(radius);
    return view;
}

std::shared_ptr<ui::UIViewController> listScreen(double width) {
    auto screen = ui::UIViewController::make();
    screen->view()->setBackgroundColor(zova::ThemeManager::setBackgroundColor(theme));
    auto list = ui::UIView::make(screen->view()->bounds());
    // The cascade is set on the cards' parent, not on the cards, because it staggers the subviews
    // of the view that carries it. That is why the cards get a container of their own inside the
    // screen's view.
    zova::hero(*list).setModifiers(
        HeroModifiers{HeroModifier::cascade(0.05, zova::CascadeDirection::topToBottom(), false)});
    screen->view()->addSubview(list);
    for (int i = 0; i < 3; ++i) {
        // Tops at 120, 320 and 520: each card is 180 high with a gap of 20.
        const double y = 120 + i * (cardHeight + cardGap);
        auto card = block({margin, y, width - 2 * margin, cardHeight},
                          i == 1 ? zova::ThemeManager::imageBackgroundColor(theme)
                                 : zova::ThemeManager::setSecondaryBackgroundColor(theme),
                          cardRadius);
        // The middle card is paired with the detail's header by the id "card", so the two strings
        // must stay equal. The other cards have no partner and leave by fading and shrinking to
        // 0.8.
        if (i == 1)
            zova::hero(*card).setID("card");
        else
            zova::hero(*card).setModifiers(HeroModifiers{HeroModifier::fade(), HeroModifier::scale(0.8)});
        list->addSubview(card);
    }
    return screen;
}

std::shared_ptr<ui::UIViewController> detailScreen(double width) {
    auto screen = ui::UIViewController::make();
    screen->view()->setBackgroundColor(zova::ThemeManager::setBackgroundColor(theme));
    auto header = block({0, 0, width, headerHeight}, zova::ThemeManager::imageBackgroundColor(theme));
    zova::hero(*header).setID("card");
    screen->view()->addSubview(header);
    for (int i = 0; i < 4; ++i) {
        // Each line starts 44 lower and is 40 narrower than the one before. On a width of 390 the
        // first is 350 wide at y 400, the last 230 wide at y 532.
        auto line = block({margin, headerHeight + 40 + i * 44.0, width - 2 * margin - i * 40.0, 24},
                          zova::ThemeManager::mutedTextColor(theme), 6);
        // The same kind of modifiers as on the list, here in their string form. The delays are 0,
        // 0.04, 0.08 and 0.12, so the lines arrive one after another from the top.
        zova::hero(*line).setModifierString("fade translate(0, 80) delay(" + std::to_string(0.04 * i) + ")");
        screen->view()->addSubview(line);
    }
    screen->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    // Set before the screen is presented, so that the presentation goes through the hero
    // transition. The fade is the screen's own animation, beside those of the matched and modified
    // views.
    zova::hero(*screen).setIsEnabled(true);
    zova::hero(*screen).setModalAnimationType(zova::HeroDefaultAnimationType::fade());
    return screen;
}

// Pictures one transition at fixed points, then lets it finish. Success also requires that the
// shared coordinator is back in its possible state, since writeDebugPanel starts another
// transition on it.
bool writeSteps(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    const double width = ui::UIScreen::main()->bounds().width();
    auto list = listScreen(width);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, list);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(100ms);
    auto coordinator = zova::Hero::shared();
    coordinator->containerColor = ui::UIColor::clear();
    // Presented animated, as the transition is what gets pictured. The loop does not run between
    // this call and the first update, so progress is put at 0 before any time passes.
    list->present(detailScreen(width), true);
    for (int percent : {0, 25, 50, 75, 100}) {
        coordinator->update(percent / 100.0);
        loop.runFor(20ms);
        const auto name = "transition-" + std::to_string(percent) + ".png";
        if (!zova::screentools::writeScreenshot(host, out / name, "zova-transition-screens")) return false;
    }
    // The last update only holds the transition at 1; finish ends it, and the run loop then needs
    // time to complete it.
    coordinator->finish();
    loop.runFor(2s);
    return coordinator->state() == zova::HeroTransitionState::possible;
}

// Returns the first debug plugin among the coordinator's plugins, or null when there is none.
std::shared_ptr<zova::HeroDebugPlugin> debugPlugin(const zova::HeroTransition& coordinator) {
    for (const auto& plugin : coordinator.plugins)
        if (auto debug = std::dynamic_pointer_cast<zova::HeroDebugPlugin>(plugin)) return debug;
    return nullptr;
}

// The transition held by the debug panel at its middle, the scene spread in depth and tilted.
bool writeDebugPanel(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    const double width = ui::UIScreen::main()->bounds().width();
    auto list = listScreen(width);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, list);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(100ms);
    // Enabled after writeSteps has taken its pictures, which keeps the panel out of them, and
    // before present, so that this transition runs with it.
    zova::HeroPlugin::enable<zova::HeroDebugPlugin>();
    list->present(detailScreen(width), true);
    const auto plugin = debugPlugin(*zova::Hero::shared());
    if (!plugin || !plugin->debugView) return false;
    const auto& panel = plugin->debugView;
    // The slider is moved in code, so its handler is called by hand as a drag would do; the 3D
    // view is switched on the same way.
    panel->debugSlider->setValue(0.5F);
    panel->onSlide();
    panel->onPerspective();
    loop.runFor(1s);
    // The result is kept rather than returned at once, so that a failed write still closes the
    // panel and disables the plugin.
    const bool written =
        zova::screentools::writeScreenshot(host, out / "transition-debug-3d.png", "zova-transition-screens");
    panel->onDone();
    loop.runFor(2s);
    zova::HeroPlugin::disable<zova::HeroDebugPlugin>();
    return written && zova::Hero::shared()->state() == zova::HeroTransitionState::possible;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: zova-transition-screens [--out DIR]\n");
            return 2;
        }
    }
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(false);
    auto [app, host] = zova::screentools::startHeadlessApp();
    // The steps come first because they must run without the debug plugin; the panel is skipped if
    // they fail.
    const bool written = writeSteps(*host, *app, out) && writeDebugPanel(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}
