#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/CompletionHandler.hpp"
#include "foundation/URLRequest.hpp"

namespace foundation {
class URLSessionDataTask;
}

namespace imageloader {

// Changes each image request before it goes out (adds headers, for example), possibly after
// waiting for something. Answering nothing cancels the download (`requestRefused`). The answer
// may come on any thread.
class AsyncImageDownloadRequestModifier {
public:
    using Completion = foundation::CompletionHandler<void(std::optional<foundation::URLRequest>)>;

    virtual ~AsyncImageDownloadRequestModifier() = default;
    virtual void modified(foundation::URLRequest request, Completion completion) = 0;
    // Told once the download task of the modified request has started.
    virtual void downloadTaskStarted(const std::shared_ptr<foundation::URLSessionDataTask>& task) {
        (void)task;
    }
};

}  // namespace imageloader
