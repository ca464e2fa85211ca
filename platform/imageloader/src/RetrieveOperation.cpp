/*
 * Carries one image request through memory, disk, download and decoding until finish hands over a
 * result. Each stage starts the next: start looks in memory, lookUpDisk falls through to download,
 * and both disk and network bytes end in decode. Before working, the later stages check whether
 * the request has finished or its owner has gone, so a cancelled request stops at the next stage.
 * Blocks and callbacks hold a shared pointer to the operation, so it must be owned by a shared_ptr
 * before start is called. The mutex guards the completion and the download task, which several
 * threads reach.
 */
#include "RetrieveOperation.hpp"

#include "foundation/DispatchQueue.hpp"
#include "imageloader/ImageCache.hpp"
#include "imageloader/ImageDownloader.hpp"
#include "imageloader/ImageManager.hpp"
#include "imageloader/ImageProcessor.hpp"
#include "imageloader/RetryStrategy.hpp"

namespace imageloader::detail {

namespace {

std::shared_ptr<foundation::DispatchQueue> workQueue() {
    return foundation::DispatchQueue::global(foundation::QualityOfService::userInitiated);
}

}  // namespace

// An empty owner reads as expired, so a request made without one is not tied and ownerGone never
// cancels it. tiedToOwner_ reads owner_, so owner_ must stay declared before it in the class.
RetrieveOperation::RetrieveOperation(std::shared_ptr<const Resource> source, ImageOptions options,
                                     RetrieveCompletion completion, std::weak_ptr<const void> owner)
    : source_(std::move(source)),
      options_(std::move(options)),
      owner_(std::move(owner)),
      tiedToOwner_(!owner_.expired()),
      completion_(std::move(completion)) {
    // Without a source the keys stay empty and only finishEmpty fits, because start and the stages
    // after it dereference source_.
    if (source_) {
        key_ = source_->cacheKey();
        memoryKey_ = ImageManager::memoryKey(*source_, options_);
        extension_ = source_->downloadURL().pathExtension();
    }
}

void RetrieveOperation::start() {
    // A forced refresh skips both lookups, but decode still stores what it fetches, replacing what
    // was cached under the same keys.
    if (!options_.forceRefresh) {
        if (auto image = options_.targetCache->imageInMemory(memoryKey_)) {
            finish(RetrieveImageResult{std::move(*image), CacheType::memory, source_->downloadURL()},
                   Delivery::now);
            return;
        }
        workQueue()->async([self = shared_from_this()] { self->lookUpDisk(); });
        return;
    }
    download();
}

void RetrieveOperation::finishEmpty() {
    finish(std::unexpected(ImageLoadError::make(ImageLoadError::Reason::emptySource)), Delivery::now);
}

void RetrieveOperation::cancel() {
    // The flag is set before download_ is read, while download() stores the task before it reads
    // the flag. Whichever thread comes first, one of the two sees the other's write and cancels
    // the task.
    cancelled_ = true;
    std::shared_ptr<DownloadTask> running;
    {
        std::lock_guard lock(mutex_);
        running = download_;
    }
    if (running) running->cancel();
    // Does nothing if a result was already delivered, so a late cancel can leave both isCancelled
    // and isFinished true without a second completion.
    finish(std::unexpected(ImageLoadError::make(ImageLoadError::Reason::cancelled)));
}

bool RetrieveOperation::ownerGone() {
    if (!tiedToOwner_ || !owner_.expired()) return false;
    cancel();
    return true;
}

void RetrieveOperation::lookUpDisk() {
    if (isFinished() || ownerGone()) return;
    // The disk holds the encoded bytes as downloaded, under the source's own key; the processor is
    // applied afterwards in decode. The memory lookup uses memoryKey_, which also depends on the
    // options.
    if (auto data = options_.originalCache->dataOnDisk(key_, extension_)) {
        decode(*data, CacheType::disk);
        return;
    }
    download();
}

void RetrieveOperation::download() {
    if (isFinished() || ownerGone()) return;
    auto task = options_.downloader->download(
        source_->downloadURL(), options_.requestModifier,
        [self = shared_from_this()](std::expected<foundation::Data, ImageLoadError> result) {
            if (!result) {
                self->downloadFailed(std::move(result.error()));
                return;
            }
            workQueue()->async([self, data = std::move(*result)] { self->decode(data, CacheType::none); });
        });
    {
        std::lock_guard lock(mutex_);
        download_ = task;
    }
    // A cancel that ran before the task was stored found nothing to stop, so the flag is checked
    // once more here.
    if (isCancelled()) task->cancel();
}

// The shown picture keeps its encoded bytes instead of holding its pixels for as long as a view
// or the memory cache keeps it: a page's covers off screen then cost their bytes, not their
// bitmaps, and are decoded (and processed) again when they show again.
ui::UIImage RetrieveOperation::decodableAgain(const ui::UIImage& shown, const foundation::Data& data) const {
    // The closure holds copies of the bytes, scale and processor, not the operation, so an image
    // living on in a cache or view does not keep the whole request alive.
    return shown.purgeable(
        [data, scale = options_.scaleFactor, processor = options_.processor]() -> std::optional<ui::CGImage> {
            auto original = ui::UIImage::fromData(data, scale);
            if (!original) return std::nullopt;
            const auto image = processor ? processor->process(*original) : std::optional(*original);
            return image ? image->cgImage() : std::nullopt;
        });
}

void RetrieveOperation::decode(const foundation::Data& data, CacheType from) {
    if (isFinished() || ownerGone()) return;
    auto original = ui::UIImage::fromData(data, options_.scaleFactor);
    if (!original || original->isEmpty()) {
        if (from == CacheType::disk) {
            // A damaged cache file is dropped and the image fetched anew.
            options_.originalCache->diskStorage().remove(key_, extension_);
            download();
            return;
        }
        // Only disk bytes earn a fresh fetch. Downloaded bytes arrive with CacheType::none and
        // fail here, so a server that keeps sending bad data cannot cause a loop.
        auto error = ImageLoadError::make(ImageLoadError::Reason::invalidImageData);
        // An image that decoded but is empty carries no error to pass on; error() may be read only
        // when decoding failed.
        if (!original) error.underlying = original.error();
        finish(std::unexpected(std::move(error)));
        return;
    }
    std::optional<ui::UIImage> shown = *original;
    if (options_.processor) shown = options_.processor->process(*original);
    if (!shown) {
        finish(std::unexpected(ImageLoadError::make(ImageLoadError::Reason::processingFailed)));
        return;
    }
    shown = decodableAgain(*shown, data);
    options_.targetCache->storeInMemory(*shown, memoryKey_);
    if (options_.processor && options_.cacheOriginalImage)
        options_.originalCache->storeInMemory(*original, key_);
    // Bytes that came from disk are already there and are not written again.
    if (from == CacheType::none) options_.originalCache->storeOnDisk(data, key_, extension_);
    // The caches are filled by now, so the work can serve a later request even though this one
    // ends as cancelled.
    if (ownerGone()) return;
    finish(RetrieveImageResult{std::move(*shown), from, source_->downloadURL()});
}

void RetrieveOperation::downloadFailed(ImageLoadError error) {
    if (isFinished() || ownerGone()) return;
    // A cancelled download is not retried, whatever the strategy would say.
    if (error.reason == ImageLoadError::Reason::cancelled || !options_.retryStrategy) {
        finish(std::unexpected(std::move(error)));
        return;
    }
    // The retry count and user info have no lock, so they are touched only on the main queue.
    foundation::DispatchQueue::main()->async([self = shared_from_this(), error = std::move(error)]() mutable {
        if (self->isFinished()) return;
        // The count is that of retries already made: 0 at the first failure, 1 when the first
        // retry fails too.
        RetryContext context{self->source_->downloadURL(), error, self->retriedCount_, self->userInfo_};
        self->options_.retryStrategy->retry(std::move(context),
                                            [self, error](RetryDecision decision) mutable {
                                                // The strategy may answer much later, and the
                                                // request can have been cancelled in the meantime.
                                                if (self->isFinished()) return;
                                                if (decision.kind == RetryDecision::Kind::stop) {
                                                    self->finish(std::unexpected(std::move(error)));
                                                    return;
                                                }
                                                ++self->retriedCount_;
                                                self->userInfo_ = std::move(decision.userInfo);
                                                self->download();
                                            });
    });
}

void RetrieveOperation::finish(RetrieveResult result, Delivery delivery) {
    // exchange lets exactly one caller through, so a cancel racing with decode still gives a
    // single completion.
    if (finished_.exchange(true)) return;
    RetrieveCompletion completion;
    {
        std::lock_guard lock(mutex_);
        // The completion is moved out under the lock but called after it is released, so it may
        // call cancel on this operation without deadlock.
        completion = std::move(completion_);
    }
    if (!completion) return;
    if (delivery == Delivery::now) {
        completion(std::move(result));
        return;
    }
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), result = std::move(result)]() mutable {
            completion(std::move(result));
        });
}

}  // namespace imageloader::detail
