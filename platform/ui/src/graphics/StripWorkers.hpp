#pragma once

// Internal to the drawing library: the few threads that share one large composite's rows.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ui {

// A fixed pool made once, sized from the hardware. One caller at a time hands it a batch of
// jobs and takes jobs itself until all have run; a second caller meanwhile is told the pool is
// busy and runs its batch alone, so callers on any thread are safe.
class StripWorkers {
public:
    static StripWorkers& shared();

    explicit StripWorkers(std::size_t workers);
    ~StripWorkers();
    StripWorkers(const StripWorkers&) = delete;
    StripWorkers& operator=(const StripWorkers&) = delete;

    // The threads a batch runs on: the workers and the caller.
    std::size_t threads() const { return workers_.size() + 1; }

    // Runs `job(0)` … `job(count - 1)` across the threads and returns once every one has run;
    // false (nothing run) when another caller's batch is under way.
    bool run(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void work(const std::stop_token& stop);
    // Takes and runs jobs of the current batch until none is left.
    void drain(std::unique_lock<std::mutex>& lock);
    // Waits a little for the next batch without sleeping: a frame's composites come in bursts,
    // and waking a sleeping thread takes longer than a small strip takes to paint.
    bool spinFor(std::uint64_t seen) const;

    std::mutex callers_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::atomic<std::size_t> remaining_{0};  // jobs of the batch not finished yet
    std::size_t sleepers_ = 0;
    bool callerSleeps_ = false;
    std::atomic<std::uint64_t> generation_{0};
    std::vector<std::jthread> workers_;
};

}  // namespace ui
