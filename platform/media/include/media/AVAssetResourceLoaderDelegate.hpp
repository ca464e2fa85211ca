#pragma once

#include <memory>

namespace media {

class AVAssetResourceLoader;
class AVAssetResourceLoadingRequest;

// Serves the bytes of an asset whose address the media layer cannot load itself (a custom
// scheme). Called on the queue given with the delegate.
class AVAssetResourceLoaderDelegate {
public:
    virtual ~AVAssetResourceLoaderDelegate() = default;
    // True: the delegate takes the request and finishes it later. False: the load fails.
    virtual bool shouldWaitForLoadingOfRequestedResource(
        AVAssetResourceLoader& loader, const std::shared_ptr<AVAssetResourceLoadingRequest>& request) = 0;
    // The loader no longer needs `request`; stop serving it.
    virtual void didCancel(AVAssetResourceLoader& loader,
                           const std::shared_ptr<AVAssetResourceLoadingRequest>& request) {
        (void)loader, (void)request;
    }
};

}  // namespace media
