/*
 * Passes loading requests to a delegate on the delegate's queue, and fails a request that no
 * delegate takes. The delegate is held weakly and looked up when the queued block runs, not when
 * it is queued. The mutex is released before the delegate is called, so a delegate may call back
 * into the loader.
 */
#include "media/AVAssetResourceLoader.hpp"

#include "media/AVAssetResourceLoadingRequest.hpp"
#include "media/MediaError.hpp"

#include "foundation/DispatchQueue.hpp"

namespace media {

std::shared_ptr<AVAssetResourceLoader> AVAssetResourceLoader::make() {
    return std::make_shared<AVAssetResourceLoader>();
}

void AVAssetResourceLoader::setDelegate(std::weak_ptr<AVAssetResourceLoaderDelegate> delegate,
                                        std::shared_ptr<foundation::Executor> queue) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
    queue_ = queue ? std::move(queue) : foundation::DispatchQueue::main();
}

std::shared_ptr<AVAssetResourceLoaderDelegate> AVAssetResourceLoader::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

std::shared_ptr<foundation::Executor> AVAssetResourceLoader::delegateQueue() const {
    std::lock_guard lock(mutex_);
    return queue_;
}

void AVAssetResourceLoader::dispatch(std::shared_ptr<AVAssetResourceLoadingRequest> request) {
    auto queue = delegateQueue();
    // Without a queue the request still has to end, so the main queue runs the block.
    if (!queue) queue = foundation::DispatchQueue::main();
    queue->execute([weak = weak_from_this(), request] {
        auto self = weak.lock();
        auto delegate = self ? self->delegate() : nullptr;
        if (request->isCancelled()) return;
        // True means the delegate keeps the request and finishes it later; false ends it here with
        // an error.
        if (!delegate || !delegate->shouldWaitForLoadingOfRequestedResource(*self, request)) {
            request->finishLoading(makeMediaError(MediaErrorCode::contentIsUnavailable,
                                                  "no resource loader delegate took the request"));
        }
    });
}

void AVAssetResourceLoader::dispatchCancel(std::shared_ptr<AVAssetResourceLoadingRequest> request) {
    if (request->isFinished()) return;
    // Marked at once on the calling thread, so a dispatch still waiting in the queue skips the
    // request and a late `finishLoading` has no effect. Only the notice to the delegate is queued.
    request->markCancelled();
    auto queue = delegateQueue();
    if (!queue) return;
    queue->execute([weak = weak_from_this(), request] {
        auto self = weak.lock();
        if (auto delegate = self ? self->delegate() : nullptr) delegate->didCancel(*self, request);
    });
}

}  // namespace media
