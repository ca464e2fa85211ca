#include "ThreadPool.hpp"

#include <algorithm>

#include "ActivityCounter.hpp"

namespace foundation::detail {

ThreadPool& ThreadPool::shared() {
    // Never destroyed: its threads are detached and run until the process ends.
    static ThreadPool* pool = new ThreadPool(std::max(4u, std::thread::hardware_concurrency()));
    return *pool;
}

ThreadPool::ThreadPool(unsigned baseThreads) : maxThreads_(baseThreads * 4) {
    std::lock_guard lock(mutex_);
    for (unsigned i = 0; i < baseThreads; ++i) spawn();
}

void ThreadPool::submit(Work work) {
    activityBegin();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        // Threads beyond the base size appear only when every thread is busy (for example blocked
        // in a `sync` on another queue), so blocked work cannot starve the rest.
        if (idle_ == 0 && threads_.size() < maxThreads_) spawn();
    }
    changed_.notify_one();
}

// Called with the lock held.
void ThreadPool::spawn() {
    threads_.emplace_back([this] { loop(); });
    threads_.back().detach();
}

void ThreadPool::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        changed_.wait(lock, [this] { return !queue_.empty(); });
        --idle_;
        auto work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        setRunningPoolItem(true);
        work();
        work = nullptr;  // captured state goes before the item stops counting as in flight
        setRunningPoolItem(false);
        activityEnd();
        lock.lock();
    }
}

}  // namespace foundation::detail
