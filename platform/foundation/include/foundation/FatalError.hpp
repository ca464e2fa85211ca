#pragma once

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace foundation {

// A broken precondition: a programming error, never bad outside input. The process-wide
// handler decides what happens; by default the message goes to stderr and the process aborts.
// Tests install a handler that throws `FatalErrorRaised` so they can observe the message.
using FatalErrorHandler = std::function<void(const std::string& message)>;

[[noreturn]] void fatalError(std::string_view message,
                             std::source_location where = std::source_location::current());

// Checks a precondition; `fatalError` with the message when it does not hold.
inline void precondition(bool condition, std::string_view message,
                         std::source_location where = std::source_location::current()) {
    if (!condition) fatalError(message, where);
}

// Installs `handler` and returns the previous one. An empty handler restores the default.
FatalErrorHandler setFatalErrorHandler(FatalErrorHandler handler);

// What the test handler throws.
struct FatalErrorRaised : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Installs a handler that throws `FatalErrorRaised` for as long as it lives.
class ScopedFatalErrorCapture {
public:
    ScopedFatalErrorCapture();
    ~ScopedFatalErrorCapture();
    ScopedFatalErrorCapture(const ScopedFatalErrorCapture&) = delete;
    ScopedFatalErrorCapture& operator=(const ScopedFatalErrorCapture&) = delete;

private:
    FatalErrorHandler previous_;
};

}  // namespace foundation
