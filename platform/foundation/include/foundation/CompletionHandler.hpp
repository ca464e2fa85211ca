#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace foundation {

template <class Signature>
class CompletionHandler;

// A move-only completion that may be "none". It is none when made empty, from `nullptr`, or
// from any callable that itself tests as empty (an empty `std::function`, an empty
// `std::move_only_function`, a null function pointer): wrapping never turns "no completion"
// into one that throws when called. Calling a completion that is none does nothing, so a
// caller may hand on whatever it was given and a callee may call it without a test.
template <class... Args>
class CompletionHandler<void(Args...)> {
public:
    CompletionHandler() noexcept = default;
    CompletionHandler(std::nullptr_t) noexcept {}

    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, CompletionHandler> &&
             std::is_invocable_v<std::decay_t<F>&, Args...>) CompletionHandler(F&& function) {
        if constexpr (std::is_constructible_v<bool, const std::decay_t<F>&>) {
            if (!static_cast<bool>(function)) return;
        }
        function_ = std::forward<F>(function);
    }

    CompletionHandler(CompletionHandler&&) noexcept = default;
    CompletionHandler& operator=(CompletionHandler&&) noexcept = default;
    CompletionHandler(const CompletionHandler&) = delete;
    CompletionHandler& operator=(const CompletionHandler&) = delete;

    CompletionHandler& operator=(std::nullptr_t) noexcept {
        function_ = nullptr;
        return *this;
    }

    void operator()(Args... args) {
        if (function_) function_(std::forward<Args>(args)...);
    }

    explicit operator bool() const noexcept { return static_cast<bool>(function_); }
    friend bool operator==(const CompletionHandler& handler, std::nullptr_t) noexcept { return !handler; }

private:
    std::move_only_function<void(Args...)> function_;
};

}  // namespace foundation
