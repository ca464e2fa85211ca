#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Services/ImageRequests/AppCheckTokenSource.hpp"
#include "imageloader/RequestModifier.hpp"

namespace zova {

// Puts the app-attestation token in the "X-Firebase-AppCheck" header of image requests. Only
// HTTPS requests to the app's own content and media hosts carry it: for any other request the
// header is removed and no token is asked for. A request is never held back: without a token
// it goes out without the header.
class AppCheckRequestModifier final : public imageloader::AsyncImageDownloadRequestModifier {
public:
    static constexpr std::string_view kHeader = "X-Firebase-AppCheck";
    using TaskStarted = std::function<void(const std::shared_ptr<foundation::URLSessionDataTask>&)>;

    explicit AppCheckRequestModifier(
        TaskStarted onDownloadTaskStarted = nullptr,
        std::shared_ptr<AppCheckTokenSource> tokenSource = AppCheckTokenSource::cloud())
        : onDownloadTaskStarted(std::move(onDownloadTaskStarted)), tokenSource_(std::move(tokenSource)) {}

    TaskStarted onDownloadTaskStarted;

    void modified(foundation::URLRequest request, Completion completion) override;
    void downloadTaskStarted(const std::shared_ptr<foundation::URLSessionDataTask>& task) override {
        if (onDownloadTaskStarted) onDownloadTaskStarted(task);
    }

private:
    std::shared_ptr<AppCheckTokenSource> tokenSource_;
};

}  // namespace zova
