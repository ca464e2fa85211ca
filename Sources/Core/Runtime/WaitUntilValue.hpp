#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/CheckedContinuation.hpp"
#include "foundation/Task.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// The first present value of a subject that holds an optional and never fails: at once when it
// holds one, else when one is sent (absent values are skipped). There is no time limit.
// The subscription lives in a small holder only until the value arrives; sends may come from
// any thread, and the awaiting task resumes on its own executor.
template <class T>
foundation::Task<T> waitUntilValue(const reactive::CurrentValueSubject<std::optional<T>>& subject) {
    if (auto current = subject.value()) co_return std::move(*current);

    struct Holder {
        std::mutex mutex;
        std::optional<reactive::AnyCancellable> subscription;
        bool done = false;
    };
    auto holder = std::make_shared<Holder>();
    auto body = [&subject, holder](foundation::CheckedContinuation<T> continuation) {
        auto cancellable = subject.first([](const std::optional<T>& value) { return value.has_value(); })
                               .sink([holder, continuation](const std::optional<T>& value) {
                                   {
                                       std::lock_guard lock(holder->mutex);
                                       if (holder->done) return;
                                       holder->done = true;
                                   }
                                   continuation.resume(*value);
                               });
        std::optional<reactive::AnyCancellable> finished;
        {
            std::lock_guard lock(holder->mutex);
            // A value that arrived during the subscription needs no subscription kept.
            if (holder->done)
                finished = std::move(cancellable);
            else
                holder->subscription = std::move(cancellable);
        }
    };
    T value = co_await foundation::withCheckedContinuation<T>("waitUntilValue()", std::move(body));
    {
        std::lock_guard lock(holder->mutex);
        auto subscription = std::move(holder->subscription);
        holder->subscription.reset();
        if (subscription) subscription->cancel();
    }
    co_return value;
}

}  // namespace zova
