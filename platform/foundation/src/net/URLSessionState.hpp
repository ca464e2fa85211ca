#pragma once

#include "foundation/URLSession.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace foundation {

namespace detail {
class URLSessionTaskCore;
}

// What a session keeps about its tasks: identifiers, the running ones (for invalidation) and
// whether it has been invalidated.
struct URLSession::State {
    std::mutex mutex;
    std::uint64_t nextIdentifier = 1;
    bool invalidated = false;
    bool invalidationReported = false;
    std::vector<std::weak_ptr<detail::URLSessionTaskCore>> running;

    std::uint64_t takeIdentifier() {
        std::lock_guard lock(mutex);
        return nextIdentifier++;
    }
};

namespace detail {
void taskStarted(URLSession& session, const std::shared_ptr<URLSessionTaskCore>& core);
// Called on the delegate queue once the task's reports are done.
void taskEnded(URLSession& session, const URLSessionTaskCore& core);
}  // namespace detail

}  // namespace foundation
