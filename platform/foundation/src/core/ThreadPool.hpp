#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/Clock.hpp"

namespace foundation::detail {

// The threads every non-main dispatch queue runs on. Queues decide what may run; the pool only
// runs it. Each item counts as background activity from submission until it has run.
class ThreadPool {
public:
    static ThreadPool& shared();
    void submit(Work work);

private:
    explicit ThreadPool(unsigned baseThreads);
    void spawn();
    void loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Work> queue_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::size_t maxThreads_;
};

}  // namespace foundation::detail
