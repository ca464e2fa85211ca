#pragma once

#include <chrono>

#include "foundation/Clock.hpp"

namespace foundation {

// Marks work in flight off the main thread (pool work, a request on a transfer thread). With a
// manual clock, the main run loop's `runUntil`/`runFor` wait for every activity to end before they
// move time on, so tests stay deterministic when tasks hop onto background queues. Hold one for as
// long as the work runs and may still post results; dispatch queues hold one per queued or running
// item. The wait is bounded (a few seconds of real time per stretch), but endless loops belong on
// threads of their own, not on dispatch queues, or every manual-time step pays that bound.
class BackgroundActivity {
public:
    BackgroundActivity();
    ~BackgroundActivity();
    BackgroundActivity(const BackgroundActivity&) = delete;
    BackgroundActivity& operator=(const BackgroundActivity&) = delete;

    static bool anyInFlight();
    // Blocks until no activity is in flight or `realTimeout` passes; true if none is.
    static bool waitUntilQuiet(std::chrono::milliseconds realTimeout);

    // Lends the calling thread's activity back for the life of the scope: a thread that blocks
    // (waits for a group, a sync on another queue) no longer holds time still while it waits.
    class Blocked {
    public:
        Blocked();
        ~Blocked();
        Blocked(const Blocked&) = delete;
        Blocked& operator=(const Blocked&) = delete;

    private:
        bool lent_;
    };
};

}  // namespace foundation
