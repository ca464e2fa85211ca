#pragma once

#include <functional>
#include <memory>

#include "foundation/Task.hpp"

namespace foundation {

// Runs `operation` in the current task; if the task is cancelled meanwhile, `onCancel` runs at once
// on the cancelling thread (or right away when the task already is cancelled), so a blocking or
// callback-based operation (a URL request) can be stopped. `onCancel` must be quick and
// thread-safe; it may run while `operation` is still going.
template <class T>
Task<T> withTaskCancellationHandler(Task<T> operation, std::move_only_function<void()> onCancel) {
    auto context = co_await detail::currentContext();
    auto handler = std::make_shared<std::move_only_function<void()>>(std::move(onCancel));
    const auto id = context->addCancellationHandler([handler] { (*handler)(); });
    if (!id) (*handler)();
    struct Unregister {
        TaskContext* context;
        std::optional<TaskContext::HandlerId> id;
        ~Unregister() {
            if (id) context->removeCancellationHandler(*id);
        }
    } unregister{context.get(), id};
    co_return co_await std::move(operation);
}

}  // namespace foundation
