#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "foundation/CheckedContinuation.hpp"
#include "foundation/Task.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// Suspending a task until a current-value subject holds what it waits for. No time limit: pair
// with `withTimeout` where one is needed.

// The subject's current value when `accepts` takes it, without suspending; else the first value
// sent that `accepts` takes. Sends may come from any thread; the task resumes once, on its own
// executor, and the subscription lives only until then. `name` names the continuation in
// diagnostics.
template <class Output, class Failure, class Accepts>
foundation::Task<Output> waitUntil(const reactive::CurrentValueSubject<Output, Failure>& subject,
                                   Accepts accepts, const char* name) {
    if (auto current = subject.value(); accepts(current)) co_return current;

    struct Waiting {
        std::mutex mutex;
        std::optional<reactive::AnyCancellable> subscription;
        bool done = false;
    };
    auto waiting = std::make_shared<Waiting>();
    auto body = [&subject, &accepts, waiting](foundation::CheckedContinuation<Output> continuation) {
        auto subscription = subject.sink([waiting, accepts, continuation](const Output& value) mutable {
            if (!accepts(value)) return;
            {
                std::lock_guard lock(waiting->mutex);
                if (waiting->done) return;
                waiting->done = true;
            }
            continuation.resume(value);
        });
        std::optional<reactive::AnyCancellable> finished;
        std::lock_guard lock(waiting->mutex);
        // A value taken while subscribing (the current one) needs no subscription kept; it is
        // released after the lock.
        if (waiting->done)
            finished = std::move(subscription);
        else
            waiting->subscription = std::move(subscription);
    };
    Output value = co_await foundation::withCheckedContinuation<Output>(name, std::move(body));
    std::optional<reactive::AnyCancellable> subscription;
    {
        std::lock_guard lock(waiting->mutex);
        subscription = std::exchange(waiting->subscription, std::nullopt);
    }
    if (subscription) subscription->cancel();
    co_return value;
}

// Returns at once when `subject` holds true; else suspends until it first sends true.
template <class Failure>
foundation::Task<void> waitUntilTrue(const reactive::CurrentValueSubject<bool, Failure>& subject) {
    co_await waitUntil(
        subject, [](bool value) { return value; }, "waitUntilTrue()");
}

// The first present value of a subject that holds an optional: at once when it holds one, else
// when one is sent (absent values are skipped).
template <class T, class Failure>
foundation::Task<T> waitUntilValue(const reactive::CurrentValueSubject<std::optional<T>, Failure>& subject) {
    auto present = [](const std::optional<T>& value) { return value.has_value(); };
    std::optional<T> value = co_await waitUntil(subject, present, "waitUntilValue()");
    co_return std::move(*value);
}

}  // namespace zova
