#include "foundation/URLSessionTask.hpp"

#include "URLSessionTaskCore.hpp"

namespace foundation {

URLSessionTask::URLSessionTask(std::shared_ptr<detail::URLSessionTaskCore> core) : core_(std::move(core)) {}
URLSessionTask::~URLSessionTask() = default;

std::uint64_t URLSessionTask::taskIdentifier() const { return core_->identifier(); }
const URLRequest& URLSessionTask::originalRequest() const { return core_->originalRequest(); }
URLRequest URLSessionTask::currentRequest() const { return core_->currentRequest(); }
std::shared_ptr<const URLResponse> URLSessionTask::response() const { return core_->response(); }
URLSessionTask::State URLSessionTask::state() const { return core_->state(); }
std::optional<Error> URLSessionTask::error() const { return core_->error(); }
std::int64_t URLSessionTask::countOfBytesReceived() const { return core_->bytesReceived(); }
std::int64_t URLSessionTask::countOfBytesExpectedToReceive() const { return core_->bytesExpected(); }
void URLSessionTask::resume() { core_->resume(); }
void URLSessionTask::cancel() { core_->cancel(); }
void URLSessionTask::setDelegate(std::shared_ptr<URLSessionDelegate> delegate) {
    core_->setDelegate(std::move(delegate));
}

}  // namespace foundation
