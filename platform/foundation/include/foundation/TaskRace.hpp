#pragma once

// Racing two tasks: both run as children of one task group; the first to finish gives the result,
// the other is cancelled and awaited before the race returns.
//
//   auto cards = co_await withTimeout(seconds(15), fetcher->fetchCards(), urlTimedOutError);

#include <expected>

#include "foundation/TaskGroup.hpp"
#include "foundation/TaskSleep.hpp"

namespace foundation {

namespace detail {
template <class T>
Task<T> firstOfTwo(TaskGroup<T>& group, Task<T> first, Task<T> second) {
    group.addTask(std::move(first));
    group.addTask(std::move(second));
    auto winner = co_await group.next();
    group.cancelAll();
    co_return std::move(*winner);
}
}  // namespace detail

template <class T>
Task<T> race(Task<T> first, Task<T> second) {
    static_assert(!std::is_void_v<T>, "race needs a result type");
    // Captured by reference: g++ 12 destroys a lambda temporary that owns its captures twice when
    // it stands inside a co_await expression.
    Task<T> a = std::move(first);
    Task<T> b = std::move(second);
    co_return co_await withTaskGroup<T>(
        [&a, &b](TaskGroup<T>& group) { return detail::firstOfTwo(group, std::move(a), std::move(b)); });
}

namespace detail {
template <class T>
Task<std::expected<T, Error>> failAfter(Duration limit, Error error) {
    std::expected<void, Error> slept = co_await sleep(limit);
    if (!slept) co_return std::unexpected(slept.error());
    co_return std::unexpected(std::move(error));
}
}  // namespace detail

// Races `operation` against a timer of `limit` on the shared clock: the operation's value or
// failure when it ends first, else `timeoutError` (the operation is then cancelled and awaited).
// A negative limit counts as zero.
template <class T>
Task<std::expected<T, Error>> withTimeout(Duration limit, Task<std::expected<T, Error>> operation,
                                          Error timeoutError) {
    if (limit < Duration::zero()) limit = Duration::zero();
    co_return co_await race(std::move(operation), detail::failAfter<T>(limit, std::move(timeoutError)));
}

}  // namespace foundation
