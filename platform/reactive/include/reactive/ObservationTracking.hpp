#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace reactive {

namespace detail {
class AccessList;

// Collects the tracked reads of the calling thread for as long as it lives. Nested scopes
// pass their reads on to the enclosing one, as the platform does.
class TrackingScope {
public:
    TrackingScope();
    ~TrackingScope();
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;

    // Registers `onChange` for every property read in the scope.
    void observe(std::move_only_function<void()> onChange);

private:
    std::unique_ptr<AccessList> list_;
    AccessList* enclosing_;
};
}  // namespace detail

// Runs `apply` and returns its result; then calls `onChange` once, the first time any property
// that `apply` read through an `ObservationRegistrar` is about to change. `onChange` runs on
// the thread that makes the change, before the new value is stored; to see the new value,
// schedule the work (the declarative view layer redraws on the next turn of the run loop).
// When `apply` read nothing observable, `onChange` is never called.
template <class Apply>
decltype(auto) withObservationTracking(Apply&& apply, std::move_only_function<void()> onChange) {
    detail::TrackingScope scope;
    if constexpr (std::is_void_v<std::invoke_result_t<Apply>>) {
        std::forward<Apply>(apply)();
        scope.observe(std::move(onChange));
    } else {
        decltype(auto) result = std::forward<Apply>(apply)();
        scope.observe(std::move(onChange));
        return result;
    }
}

}  // namespace reactive
