#pragma once

#include "media/AVAssetResourceLoaderDelegate.hpp"

#include "foundation/Executor.hpp"

#include <memory>
#include <mutex>

namespace media {

// An asset's way to ask its delegate for bytes. The delegate is held weakly, as on the
// platform; its calls run on the given queue (the main queue when none is given).
class AVAssetResourceLoader : public std::enable_shared_from_this<AVAssetResourceLoader> {
public:
    static std::shared_ptr<AVAssetResourceLoader> make();

    void setDelegate(std::weak_ptr<AVAssetResourceLoaderDelegate> delegate,
                     std::shared_ptr<foundation::Executor> queue);
    std::shared_ptr<AVAssetResourceLoaderDelegate> delegate() const;
    std::shared_ptr<foundation::Executor> delegateQueue() const;

    // The media layer's side: hands a request to the delegate on its queue.
    void dispatch(std::shared_ptr<AVAssetResourceLoadingRequest> request);
    void dispatchCancel(std::shared_ptr<AVAssetResourceLoadingRequest> request);

private:
    mutable std::mutex mutex_;
    std::weak_ptr<AVAssetResourceLoaderDelegate> delegate_;
    std::shared_ptr<foundation::Executor> queue_;
};

}  // namespace media
