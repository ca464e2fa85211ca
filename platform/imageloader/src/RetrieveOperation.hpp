#pragma once

#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/Data.hpp"
#include "imageloader/DownloadTask.hpp"
#include "imageloader/ImageOptions.hpp"
#include "imageloader/Resource.hpp"
#include "imageloader/RetrieveImageResult.hpp"

namespace imageloader::detail {

// One retrieval from start to its single completion: memory, disk, download (with retries),
// decoding and processing. Steps after the first run on worker queues; the completion and the
// retry strategy run on the main queue.
class RetrieveOperation : public std::enable_shared_from_this<RetrieveOperation> {
public:
    RetrieveOperation(std::shared_ptr<const Resource> source, ImageOptions options,
                      RetrieveCompletion completion, std::weak_ptr<const void> owner);

    // On the main thread; a memory hit completes before it returns.
    void start();
    // Completes with `emptySource` before it returns.
    void finishEmpty();
    void cancel();
    bool isCancelled() const { return cancelled_.load(); }
    bool isFinished() const { return finished_.load(); }

private:
    enum class Delivery { now, onMain };

    void lookUpDisk();
    void download();
    void decode(const foundation::Data& data, CacheType from);
    ui::UIImage decodableAgain(const ui::UIImage& shown, const foundation::Data& data) const;
    void downloadFailed(ImageLoadError error);
    void finish(RetrieveResult result, Delivery delivery = Delivery::onMain);
    // True (and cancelled) when the owner the retrieval was tied to is gone.
    bool ownerGone();

    std::shared_ptr<const Resource> source_;
    ImageOptions options_;
    std::weak_ptr<const void> owner_;
    bool tiedToOwner_;
    std::string key_;
    std::string memoryKey_;
    std::string extension_;

    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    std::mutex mutex_;
    RetrieveCompletion completion_;
    std::shared_ptr<DownloadTask> download_;
    int retriedCount_ = 0;  // main queue only
    std::any userInfo_;     // main queue only
};

}  // namespace imageloader::detail
