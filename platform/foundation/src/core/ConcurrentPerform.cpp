#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "ThreadPool.hpp"
#include "foundation/DispatchQueue.hpp"

namespace foundation {
namespace {

// The iterations of one call, handed out one at a time to whichever thread asks first. A pool
// thread that starts late finds none left and touches nothing but this (it holds a share), so
// the caller waits only for the iterations, never for its helpers to be scheduled.
struct Iterations {
    Iterations(std::size_t count, const std::function<void(std::size_t)>& body) : count(count), body(body) {}

    const std::size_t count;
    const std::function<void(std::size_t)>& body;  // called only for an index below `count`
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};

    std::mutex mutex;
    std::condition_variable allDone;
    std::size_t done = 0;
    std::exception_ptr error;

    void drain() {
        for (;;) {
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count) return;
            if (!failed.load(std::memory_order_relaxed)) run(index);
            std::lock_guard lock(mutex);
            if (++done == count) allDone.notify_all();
        }
    }

    void run(std::size_t index) {
        try {
            body(index);
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!error) error = std::current_exception();
            failed.store(true, std::memory_order_relaxed);
        }
    }

    void wait() {
        std::unique_lock lock(mutex);
        allDone.wait(lock, [this] { return done == count; });
    }
};

}  // namespace

void DispatchQueue::concurrentPerform(std::size_t iterations, const std::function<void(std::size_t)>& body) {
    if (iterations == 0) return;
    if (iterations == 1) {
        body(0);
        return;
    }
    auto shared = std::make_shared<Iterations>(iterations, body);
    const std::size_t threads =
        std::min<std::size_t>(iterations, std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t helper = 1; helper < threads; ++helper)
        detail::ThreadPool::shared().submit([shared] { shared->drain(); });
    shared->drain();
    shared->wait();
    if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace foundation
