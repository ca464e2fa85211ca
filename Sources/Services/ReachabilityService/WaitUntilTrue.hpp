#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "foundation/CheckedContinuation.hpp"
#include "foundation/Task.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// Returns at once when `subject` holds true; else suspends until it first sends true. The
// subscription lives until then and the task resumes exactly once.
template <class Failure>
foundation::Task<void> waitUntilTrue(const reactive::CurrentValueSubject<bool, Failure>& subject) {
    if (subject.value()) co_return;
    struct Waiting {
        std::mutex mutex;
        std::optional<reactive::AnyCancellable> subscription;
        bool resumed = false;
    };
    auto waiting = std::make_shared<Waiting>();
    auto body = [&subject, waiting](foundation::CheckedContinuation<void> continuation) {
        auto subscription = subject.sink([waiting, continuation](bool value) mutable {
            if (!value) return;
            {
                std::lock_guard lock(waiting->mutex);
                if (waiting->resumed) return;
                waiting->resumed = true;
            }
            continuation.resume();
        });
        std::lock_guard lock(waiting->mutex);
        waiting->subscription.emplace(std::move(subscription));
    };
    co_await foundation::withCheckedContinuation<void>("waitUntilTrue()", std::move(body));
    std::lock_guard lock(waiting->mutex);
    waiting->subscription.reset();
}

}  // namespace zova
