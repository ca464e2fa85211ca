#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/Clock.hpp"
#include "foundation/Date.hpp"

namespace foundation {

// A timer on the main run loop, timed by the shared clock. The run loop keeps a scheduled timer
// alive until it is invalidated (a one-shot timer invalidates itself after firing), so holding the
// returned pointer is optional. The block runs on the main thread and receives the timer.
//
// A repeating timer stays on the grid of its first fire date: when the main thread falls behind
// by several intervals it fires once, late, and the next fire date is the next grid point after
// now, never a burst of catch-up fires.
class Timer final : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::move_only_function<void(Timer&)>;

    // `userInfo` is whatever the scheduler wants the block to find on the timer.
    static std::shared_ptr<Timer> scheduledTimer(TimeInterval interval, bool repeats, Block block,
                                                 std::any userInfo = {});
    static std::shared_ptr<Timer> scheduledTimer(Duration interval, bool repeats, Block block,
                                                 std::any userInfo = {});

    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Runs the block now. A one-shot timer is invalidated by it; a repeating one keeps its schedule.
    // Does nothing on an invalidated timer.
    void fire();
    // Stops the timer for good and releases the block (after it returns, when called from it).
    void invalidate();
    bool isValid() const;

    // The wall-clock date of the next fire.
    Date fireDate() const;
    TimeInterval timeInterval() const;
    const std::any& userInfo() const { return userInfo_; }
    bool repeats() const;
    // Kept for callers that set it; fires are never deferred by it.
    TimeInterval tolerance() const;
    void setTolerance(TimeInterval tolerance);

    struct Private;
    Timer(Private, Duration interval, bool repeats, Block block, std::any userInfo);

private:
    void schedule(Clock::TimePoint deadline);
    void clockFired();
    void runBlock();

    mutable std::mutex mutex_;
    Duration interval_;
    bool repeats_;
    TimeInterval tolerance_ = 0;
    bool valid_ = true;
    std::shared_ptr<Block> block_;
    const std::any userInfo_;
    std::weak_ptr<Clock> clock_;
    Clock::Token token_ = 0;
    Clock::TimePoint deadline_{};
};

}  // namespace foundation
