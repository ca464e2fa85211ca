#pragma once

#include "foundation/Error.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLResponse.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace foundation {

class URLSessionDelegate;
namespace detail {
class URLSessionTaskCore;
}

// One load in a session. Made suspended; `resume()` starts it; it reports to its completion
// handler or delegate on the session's delegate queue and then is `completed`. A running task
// keeps itself and its session alive until it ends.
class URLSessionTask : public std::enable_shared_from_this<URLSessionTask> {
public:
    enum class State { running, suspended, canceling, completed };

    virtual ~URLSessionTask();
    URLSessionTask(const URLSessionTask&) = delete;
    URLSessionTask& operator=(const URLSessionTask&) = delete;

    std::uint64_t taskIdentifier() const;
    const URLRequest& originalRequest() const;
    // The request being loaded: the last one after redirects.
    URLRequest currentRequest() const;
    std::shared_ptr<const URLResponse> response() const;
    State state() const;
    std::optional<Error> error() const;
    std::int64_t countOfBytesReceived() const;
    // From the response; -1 until then or when unknown.
    std::int64_t countOfBytesExpectedToReceive() const;

    // Starts a suspended task; does nothing otherwise.
    void resume();
    // Ends the task with `URLError::cancelled` unless it has already ended.
    void cancel();

    // A delegate for this task alone, asked before the session's; set it before `resume()`.
    void setDelegate(std::shared_ptr<URLSessionDelegate> delegate);

    std::string taskDescription;

    detail::URLSessionTaskCore& core() const { return *core_; }

protected:
    explicit URLSessionTask(std::shared_ptr<detail::URLSessionTaskCore> core);

private:
    std::shared_ptr<detail::URLSessionTaskCore> core_;
};

}  // namespace foundation
