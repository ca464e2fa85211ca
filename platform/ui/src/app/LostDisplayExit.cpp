#include "LostDisplayExit.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "foundation/RunLoop.hpp"

namespace ui {
namespace {

// How long a thread other than the main one that meets the lost display waits for the main
// thread to meet it too and end in order (it polls the display at least that often), before it
// ends the process itself.
constexpr auto mainThreadGrace = std::chrono::seconds(3);
constexpr auto waitStep = std::chrono::milliseconds(20);

enum class Ending { notYet, onTheMainThread, elsewhere };

// What ends the process when the server goes. SDL keeps a second connection to the same server
// (to wake its event wait from other threads), which cannot be named here: every connection's
// I/O error counts while the watch is on.
struct Watch {
    std::mutex mutex;
    bool on = false;
    std::function<void()> endInOrder;
    Display* windowDisplay = nullptr;
    XIOErrorHandler previousHandler = nullptr;
    std::atomic<Ending> ending = Ending::notYet;
};

Watch& watch() {
    static Watch shared;
    return shared;
}

[[noreturn]] void endTheProcess() {
    std::fputs("zova: the window's display went away; the app saved its data and quit\n", stderr);
    std::fflush(nullptr);
    ::_exit(lostDisplayExitStatus);
}

[[noreturn]] void waitForTheEnd() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

void runEndInOrder() {
    std::function<void()> endInOrder;
    {
        std::lock_guard lock(watch().mutex);
        endInOrder = watch().endInOrder;
    }
    if (endInOrder) endInOrder();
}

// The main thread ends the process in order. Met again while it ends (an Xlib call made by
// what it runs): on the window's connection the call just fails (that connection's exit handler
// returns); on another one Xlib would exit, so the process ends at once.
int endOnTheMainThread(Display* display) {
    auto expected = Ending::notYet;
    if (watch().ending.compare_exchange_strong(expected, Ending::onTheMainThread)) {
        runEndInOrder();
        endTheProcess();
    }
    if (expected == Ending::elsewhere) waitForTheEnd();
    std::lock_guard lock(watch().mutex);
    if (display != watch().windowDisplay) endTheProcess();
    return 0;
}

// Another thread leaves the ending to the main thread, which drives the window and meets the
// same lost server on its own connection; only when it does not (it may be waiting on this
// thread) does this one end the process, without what only the main thread may run.
[[noreturn]] void endElsewhere() {
    const auto deadline = std::chrono::steady_clock::now() + mainThreadGrace;
    while (watch().ending.load() == Ending::notYet && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(waitStep);
    auto expected = Ending::notYet;
    if (!watch().ending.compare_exchange_strong(expected, Ending::elsewhere)) waitForTheEnd();
    runEndInOrder();
    endTheProcess();
}

int endOnLostDisplay(Display* display) {
    XIOErrorHandler previous = nullptr;
    bool on = false;
    {
        std::lock_guard lock(watch().mutex);
        on = watch().on;
        previous = watch().previousHandler;
    }
    // Without the watch, the handler there was before (Xlib's) has its say.
    if (!on) return previous ? previous(display) : 0;
    if (foundation::RunLoop::isMainThread()) return endOnTheMainThread(display);
    endElsewhere();
}

void carryOnWithoutTheDisplay(Display*, void*) {}

}  // namespace

LostDisplayExit::LostDisplayExit(std::function<void()> endInOrder) {
    {
        std::lock_guard lock(watch().mutex);
        watch().on = true;
        watch().endInOrder = std::move(endInOrder);
    }
    // Xlib's I/O error handler is one for the whole process, read at each error.
    const XIOErrorHandler previous = XSetIOErrorHandler(endOnLostDisplay);
    if (previous != endOnLostDisplay) {
        std::lock_guard lock(watch().mutex);
        watch().previousHandler = previous;
    }
}

LostDisplayExit::~LostDisplayExit() {
    std::lock_guard lock(watch().mutex);
    watch().on = false;
    watch().endInOrder = nullptr;
}

LostDisplayExit::WindowDisplay::WindowDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    auto* display = info.info.x11.display;
    XSetIOErrorExitHandler(display, carryOnWithoutTheDisplay, nullptr);
    std::lock_guard lock(watch().mutex);
    watch().windowDisplay = display;
    display_ = display;
}

LostDisplayExit::WindowDisplay::~WindowDisplay() {
    if (!display_) return;
    // Xlib's own exit handler is back before the display closes.
    XSetIOErrorExitHandler(static_cast<Display*>(display_), nullptr, nullptr);
    std::lock_guard lock(watch().mutex);
    if (watch().windowDisplay == display_) watch().windowDisplay = nullptr;
}

}  // namespace ui
