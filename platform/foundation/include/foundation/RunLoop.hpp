#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/Clock.hpp"

namespace foundation {

// What the main run loop waits on between turns. The headless source sleeps on a condition
// variable; the window system's source (SDL) waits for its events and turns a wake-up into one.
class RunLoopEventSource {
public:
    virtual ~RunLoopEventSource() = default;
    // Blocks until `wakeUp`, an event, or the timeout (none: wait indefinitely).
    virtual void waitForEvents(std::optional<Duration> timeout) = 0;
    // Safe from any thread.
    virtual void wakeUp() = 0;
    // Handles events that arrived (input, window changes); called once per turn on the main thread.
    virtual void dispatchEvents() {}
};

// Observers that run once per turn after the queued work, in the platform's order: layout and
// display passes hook in here so setters only mark and the loop lays out and draws once.
using RunLoopObserver = std::function<void()>;

// The main thread's run loop. Work arrives from any thread through `perform`; it runs in order
// on the main thread. Delayed work goes through the shared clock, so with a manual clock a test
// drives time and runs the loop "until idle" without waiting.
class RunLoop {
public:
    static RunLoop& main();

    // Marks the calling thread as the main thread (the first caller of `main()` otherwise).
    static void bindMainThread();
    static bool isMainThread();

    void perform(Work work);
    void performAfter(Duration delay, Work work);

    // Runs queued work (and work it queues) until none is left; returns how many ran.
    std::size_t runUntilIdle();
    // Runs until `stop()`; waits on the event source between turns.
    void run();
    void stop();
    // Runs until the shared clock reaches `now() + duration`. With a manual clock, time is
    // advanced deadline by deadline and the loop drained after each step; with the real clock
    // the loop waits for real.
    void runFor(Duration duration);
    // Runs until `done()` is true or `timeout` passes on the shared clock; true if done.
    bool runUntil(const std::function<bool()>& done, Duration timeout = std::chrono::seconds(10));

    // Runs once per turn after the queued work; returns an id for `removeObserver`.
    std::size_t addObserver(RunLoopObserver observer);
    void removeObserver(std::size_t id);

    void setEventSource(std::shared_ptr<RunLoopEventSource> source);
    std::shared_ptr<RunLoopEventSource> eventSource() const;

    // True while the main thread is running work of this loop.
    bool isRunningWork() const;

    // Real time this loop has spent, under a manual clock, holding time still while it waited
    // for background work in flight. A window's loop never waits so: benches that step a manual
    // clock leave it out of a frame's time.
    std::chrono::steady_clock::duration backgroundWaitTime() const;

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

private:
    RunLoop();
    ~RunLoop();
    struct State;
    class BackgroundWait;
    std::unique_ptr<State> state_;

    std::size_t drainOnce();
    void runObservers();
};

}  // namespace foundation
