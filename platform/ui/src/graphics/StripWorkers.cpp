#include "StripWorkers.hpp"

#include <algorithm>
#include <chrono>

#include <immintrin.h>

namespace ui {
namespace {

// Past a few threads the rows of one composite come from memory faster than more cores help,
// and the machine has other work (the audio mixer, decoders, the image loader).
constexpr std::size_t maxWorkers = 5;
// How long a worker keeps looking for more work before it sleeps.
constexpr auto spinTime = std::chrono::microseconds(50);
// How long the caller looks for the last strips' end before it sleeps: a thread that sleeps
// may wake on another core, away from what it had in its caches.
constexpr auto callerSpinTime = std::chrono::milliseconds(2);

}  // namespace

StripWorkers& StripWorkers::shared() {
    static StripWorkers pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, maxWorkers + 1) -
                             1);
    return pool;
}

StripWorkers::StripWorkers(std::size_t workers) {
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

StripWorkers::~StripWorkers() {
    for (auto& worker : workers_) worker.request_stop();
    wake_.notify_all();
    workers_.clear();
}

bool StripWorkers::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::unique_lock caller(callers_, std::try_to_lock);
    if (!caller.owns_lock()) return false;
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    remaining_.store(count, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_release);
    if (sleepers_ > 0) wake_.notify_all();
    drain(lock);
    lock.unlock();
    // The last strips are being painted by workers: look for their end without sleeping first.
    const auto until = std::chrono::steady_clock::now() + callerSpinTime;
    while (remaining_.load(std::memory_order_acquire) != 0 && std::chrono::steady_clock::now() < until)
        for (int i = 0; i < 16; ++i) _mm_pause();
    lock.lock();
    callerSleeps_ = true;
    finished_.wait(lock, [this] { return remaining_.load(std::memory_order_acquire) == 0; });
    callerSleeps_ = false;
    job_ = nullptr;
    return true;
}

void StripWorkers::drain(std::unique_lock<std::mutex>& lock) {
    while (job_ && next_ < count_) {
        const std::size_t index = next_++;
        const auto* job = job_;
        lock.unlock();
        (*job)(index);
        const bool last = remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1;
        lock.lock();
        if (last && callerSleeps_) finished_.notify_all();
    }
}

bool StripWorkers::spinFor(std::uint64_t seen) const {
    const auto until = std::chrono::steady_clock::now() + spinTime;
    while (generation_.load(std::memory_order_acquire) == seen) {
        for (int i = 0; i < 64; ++i) _mm_pause();
        if (std::chrono::steady_clock::now() >= until) return false;
    }
    return true;
}

void StripWorkers::work(const std::stop_token& stop) {
    std::uint64_t seen = 0;
    while (!stop.stop_requested()) {
        const bool arrived = spinFor(seen);
        std::unique_lock lock(mutex_);
        if (!arrived) {
            ++sleepers_;
            wake_.wait(lock, stop, [this, seen] { return generation_.load() != seen; });
            --sleepers_;
        }
        seen = generation_.load();
        drain(lock);
    }
}

}  // namespace ui
