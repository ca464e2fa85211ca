#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "foundation/RunLoop.hpp"
#include "ui/SDLHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollEvent.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;
using namespace std::chrono_literals;

// A view that scrolls, writing the deltas it hears.
class Scroller : public UIView, public UIScrollEventHandling {
public:
    using UIView::UIView;
    std::vector<CGVector> deltas;
    bool handleScrollEvent(const UIScrollEvent& event) override {
        if (event.phase != UIScrollEventPhase::ended) deltas.push_back(event.delta);
        return true;
    }
};

// The window host on SDL's dummy video driver, with the real clock: it opens, presents,
// turns the mouse into touches, follows a resize and closes on quit.
struct SDLHostFixture : ::testing::Test {
    std::shared_ptr<UIApplication> app;
    std::shared_ptr<foundation::RunLoopEventSource> ownSource = foundation::RunLoop::main().eventSource();

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        app = std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return false; });
    }

    // The host's window: the only one this process opened.
    static SDL_Window* onlyWindow() {
        for (Uint32 id = 1; id < 64; ++id) {
            if (auto* window = SDL_GetWindowFromID(id)) return window;
        }
        return nullptr;
    }
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event mouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
};

// With no display SDL falls back to its offscreen driver: a window no one sees, which nothing
// would ever close. The host refuses the drivers that show nothing unless they were named.
TEST(SDLHostWithoutDisplay, RefusesTheDriversThatShowNothingUnlessNamed) {
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    auto app =
        std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return false; });
    auto made = SDLHost::make(app, {"Zova", CGSize{200, 400}});
    ASSERT_FALSE(made) << "a window opened on " << SDL_GetCurrentVideoDriver();
    if (made.error().code == 10) GTEST_SKIP() << "SDL has no video driver at all here";
    EXPECT_EQ(made.error().code, 14);
    EXPECT_NE(made.error().localizedDescription.find("SDL_VIDEODRIVER="), std::string::npos)
        << made.error().localizedDescription;
}

TEST_F(SDLHostFixture, OpensPresentsTakesTheMouseAndClosesOnQuit) {
    auto made = SDLHost::make(app, {"Zova", CGSize{200, 400}});
    ASSERT_TRUE(made) << made.error().localizedDescription;
    auto host = *made;
    auto& loop = foundation::RunLoop::main();
    EXPECT_TRUE(host->hasWindow());
    EXPECT_EQ(host->windowSize(), (CGSize{200, 400}));
    EXPECT_EQ(app->windowScene()->screen()->bounds().size, (CGSize{200, 400}))
        << "the screen is the window's size";

    auto window = UIWindow::make();
    window->setBackgroundColor(UIColor(0, 0, 1, 1));
    int taps = 0;
    addGestureRecognizer(window, std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer& r) {
                             if (r.state() == UIGestureRecognizerState::ended) ++taps;
                         }));
    app->windowScene()->makeKeyAndVisible(window);
    app->launch();
    host->start();
    EXPECT_TRUE(loop.runUntil([&] { return host->framesPresented() > 0; }, 30s));

    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    push(mouseButton(SDL_MOUSEBUTTONUP, 100, 200));
    EXPECT_TRUE(loop.runUntil([&] { return taps == 1; }, 30s));

    // The wheel turned one notch away from the user shows what lies above: the offset shrinks.
    auto scroller = std::make_shared<Scroller>(CGRect{0, 0, 200, 100});
    window->addSubview(scroller);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    wheel.wheel.mouseX = 50;
    wheel.wheel.mouseY = 50;
    push(wheel);
    EXPECT_TRUE(loop.runUntil([&] { return !scroller->deltas.empty(); }, 30s));
    EXPECT_EQ(scroller->deltas, (std::vector<CGVector>{{0, -UIScrollEvent::pointsPerLine}}));

    SDL_SetWindowSize(onlyWindow(), 300, 500);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    push(resize);
    EXPECT_TRUE(loop.runUntil([&] { return window->frame().size == host->windowSize(); }, 30s));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    loop.run();  // returns once the quit is handled
    EXPECT_TRUE(app->isTerminated());

    host.reset();
    made = {};
    EXPECT_EQ(loop.eventSource(), ownSource) << "the loop waits on its own again";
}

}  // namespace
