#pragma once

#include "media/AVAssetResourceLoadingContentInformationRequest.hpp"
#include "media/AVAssetResourceLoadingDataRequest.hpp"

#include "foundation/Error.hpp"
#include "foundation/URLRequest.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace media {

// One request of an asset's resource loader to its delegate: the content information (on the
// first request), a range of bytes, or both. The delegate answers, in any order and from any
// thread, then finishes it once: with success, or with an error that fails the item.
class AVAssetResourceLoadingRequest {
public:
    using Finish =
        std::function<void(AVAssetResourceLoadingRequest& request, std::optional<foundation::Error> error)>;

    AVAssetResourceLoadingRequest(foundation::URLRequest request, bool wantsContentInformation,
                                  std::shared_ptr<AVAssetResourceLoadingDataRequest> dataRequest,
                                  Finish finish);

    const foundation::URLRequest& request() const { return request_; }
    // Nothing when this request does not ask for it.
    AVAssetResourceLoadingContentInformationRequest* contentInformationRequest();
    const std::shared_ptr<AVAssetResourceLoadingDataRequest>& dataRequest() const { return dataRequest_; }

    void finishLoading();
    void finishLoading(foundation::Error error);
    bool isFinished() const;
    // The loader no longer needs it (a seek elsewhere, the item went away).
    bool isCancelled() const;

    // The loader's side.
    void markCancelled();

private:
    void finish(std::optional<foundation::Error> error);

    foundation::URLRequest request_;
    std::optional<AVAssetResourceLoadingContentInformationRequest> information_;
    std::shared_ptr<AVAssetResourceLoadingDataRequest> dataRequest_;
    Finish finish_;
    mutable std::mutex mutex_;
    bool finished_ = false;
    bool cancelled_ = false;
};

}  // namespace media
