/*
 * Takes one resource request to its end, which is a finish with or without an error, or a
 * cancellation. The finish callback runs at most once, and not at all if the cancellation is
 * marked first.
 */
#include "media/AVAssetResourceLoadingRequest.hpp"

namespace media {

AVAssetResourceLoadingRequest::AVAssetResourceLoadingRequest(
    foundation::URLRequest request, bool wantsContentInformation,
    std::shared_ptr<AVAssetResourceLoadingDataRequest> dataRequest, Finish finish)
    : request_(std::move(request)), dataRequest_(std::move(dataRequest)), finish_(std::move(finish)) {
    if (wantsContentInformation) information_.emplace();
}

AVAssetResourceLoadingContentInformationRequest* AVAssetResourceLoadingRequest::contentInformationRequest() {
    return information_ ? &*information_ : nullptr;
}

void AVAssetResourceLoadingRequest::finishLoading() { finish(std::nullopt); }
void AVAssetResourceLoadingRequest::finishLoading(foundation::Error error) { finish(std::move(error)); }

void AVAssetResourceLoadingRequest::finish(std::optional<foundation::Error> error) {
    Finish finish;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || cancelled_) return;  // a request ends once
        finished_ = true;
        // Taken out under the lock but called after it is released, so the callback may call
        // `isFinished` on this request without blocking on the mutex.
        finish = std::move(finish_);
    }
    if (finish) finish(*this, std::move(error));
}

bool AVAssetResourceLoadingRequest::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool AVAssetResourceLoadingRequest::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void AVAssetResourceLoadingRequest::markCancelled() {
    std::lock_guard lock(mutex_);
    // Does not call `finish_`: the side that cancels gets no callback from here.
    cancelled_ = true;
}

}  // namespace media
