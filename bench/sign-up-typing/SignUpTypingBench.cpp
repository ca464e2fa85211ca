// Keys typed into the forms of the sign-up screen, one frame per key as a window shows them:
// the key, the run loop's turn, the layout pass and the drawing of the window at scale 3.
// Reports the median wall and CPU time per key and the share of a 60 Hz frame.
//
// Bench preset, shared build machine, same minutes (before -> after the forms stopped laying
// the sheet out for a state that left their error line as it was): load average 13-16, two
// runs each, median per key 75.1 / 78.9 ms wall, 74.2 / 78.4 ms CPU -> 2.88 / 2.83 ms wall,
// 2.87 / 2.81 ms CPU. Before, nearly all of it was the layout solver: every key invalidated the
// hidden error line's size, whose size constraints were taken out of the solver and put back,
// and then an animated layout of the whole sheet solved again.

#include <benchmark/benchmark.h>

#include <ctime>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/13.Login/Controller/LoginAssembly.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;
constexpr double frameBudgetMs = 1000.0 / 60.0;
constexpr int renderScale = 3;

double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A back end that is never reached: typing asks nothing of it.
struct IdleAuth : zova::ILoginAuth {
    void checkUserExists(const std::string&,
                         std::function<void(std::expected<bool, zova::AuthError>)>) override {}
    void checkUserExists(const zova::PhoneNumber&,
                         std::function<void(std::expected<bool, zova::AuthError>)>) override {}
    void signIn(const std::string&, const std::string&) override {}
    void signInWithPhone(const zova::PhoneAuthModel&) override {}
    void signUp(const std::optional<std::string>&, const std::string&, const std::string&) override {}
    void signInWithApple() override {}
    void signInWithGoogle() override {}
    void signInWithFacebook() override {}
    void signOut() override {}
    void change(const zova::AccountChange&) override {}
    bool isAnonymous() const override { return true; }
};

void BM_SignUpKeystroke(benchmark::State& state) {
    foundation::RunLoop::bindMainThread();
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    auto base = std::make_shared<ui::UIViewController>();
    app->windowScene()->setRootViewController(window, base);
    app->windowScene()->makeKeyAndVisible(window);
    zova::LoginAssembly::Dependencies dependencies;
    dependencies.auth = std::make_shared<IdleAuth>();
    auto module = zova::LoginAssembly::build(
        zova::LoginAssemblyState::defaultFlow, "player", [](const zova::LoginOutputEvent&) {}, dependencies);
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    base->present(module.navigationController, false);
    auto& loop = foundation::RunLoop::main();
    loop.runFor(1s);
    window->layoutIfNeeded();
    auto form = module.controller->formsView()->shownForm(zova::LoginContentType::name);
    const auto bounds = ui::UIScreen::main()->bounds();
    auto context = ui::CGContext::bitmap(int(bounds.size.width) * renderScale,
                                         int(bounds.size.height) * renderScale, renderScale);
    if (!form || !form->becomeFirstResponder() || !context) {
        state.SkipWithError("the sign-up screen shows no name form");
        return;
    }
    loop.runFor(500ms);
    std::vector<double> keyMs, cpuMs;
    int typed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        // A long name wraps nothing: start again every 24 keys, as a user correcting a typo.
        if (++typed % 24 == 0) form->textField()->setText({});
        form->textField()->insertText("a");
        loop.runUntilIdle();
        window->layoutIfNeeded();
        context->clear(bounds);
        window->layer()->render(*context);
        benchmark::DoNotOptimize(context->data());
        keyMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuMs.push_back(threadCpuMs() - cpuStart);
    }
    state.counters["median_ms"] = median(keyMs);
    state.counters["median_cpu_ms"] = median(cpuMs);
    state.counters["share_of_frame"] = median(keyMs) / frameBudgetMs;
    module = {};
    app->windowScene()->removeWindow(window);
    ui::UIApplication::setShared(nullptr);
}
BENCHMARK(BM_SignUpKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
