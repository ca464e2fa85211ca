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
    std::size_t helpers = 0;  // pool threads that help the caller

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

// Wakes the pool threads that help with `shared`: the caller wakes one, which wakes the others
// before it drains, so the caller starts on its own iterations after one wake-up instead of one
// per helper (each a system call that can take tens of microseconds), and the others are not
// woken one after another. A helper that cannot be submitted is simply not there: the running
// threads take its iterations.
void submitHelper(const std::shared_ptr<Iterations>& shared, bool wakesOthers) {
    try {
        detail::ThreadPool::shared().submit([shared, wakesOthers] {
            for (std::size_t other = 1; wakesOthers && other < shared->helpers; ++other) {
                if (shared->next.load(std::memory_order_relaxed) >= shared->count) break;
                submitHelper(shared, false);
            }
            shared->drain();
        });
    } catch (...) {
    }
}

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
    shared->helpers = threads - 1;
    if (shared->helpers > 0) submitHelper(shared, true);
    shared->drain();
    shared->wait();
    if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace foundation
