/*
 * Reports an unrecoverable error to one process-wide handler, then prints it to stderr and aborts
 * unless the handler throws. A mutex guards the handler, but fatalError calls a copy of it after
 * unlocking, so a handler may install another one without deadlocking.
 */
#include "foundation/FatalError.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace foundation {
namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

FatalErrorHandler& currentHandler() {
    static FatalErrorHandler handler;
    return handler;
}

}  // namespace

FatalErrorHandler setFatalErrorHandler(FatalErrorHandler handler) {
    std::lock_guard lock(handlerMutex());
    auto previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

void fatalError(std::string_view message, std::source_location where) {
    FatalErrorHandler handler;
    {
        std::lock_guard lock(handlerMutex());
        handler = currentHandler();
    }
    std::string text(message);
    if (handler) handler(text);  // may throw (tests); returning falls through to abort
    std::fprintf(stderr, "Fatal error: %s (%s:%u)\n", text.c_str(), where.file_name(),
                 static_cast<unsigned>(where.line()));
    std::fflush(stderr);
    std::abort();
}

ScopedFatalErrorCapture::ScopedFatalErrorCapture()
    : previous_(setFatalErrorHandler([](const std::string& message) { throw FatalErrorRaised(message); })) {}

// Captures nest: each puts back the handler it replaced, so they must end in reverse order of
// creation.
ScopedFatalErrorCapture::~ScopedFatalErrorCapture() { setFatalErrorHandler(std::move(previous_)); }

}  // namespace foundation
