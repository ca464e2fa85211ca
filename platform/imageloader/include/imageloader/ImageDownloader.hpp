#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/CompletionHandler.hpp"
#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLSession.hpp"
#include "foundation/URLSessionConfiguration.hpp"
#include "foundation/URLSessionDelegate.hpp"
#include "imageloader/DownloadTask.hpp"
#include "imageloader/ImageLoadError.hpp"
#include "imageloader/RequestModifier.hpp"

namespace imageloader {

// Downloads image bytes over a URL session of its own. Each request gets the download time-out
// and goes through the request modifier, if any. Answers outside 200…299 are errors. Redirects
// are put to the session delegate (the base follows them); set one to vet or change them.
class ImageDownloader : public std::enable_shared_from_this<ImageDownloader> {
public:
    static constexpr foundation::TimeInterval kDefaultDownloadTimeout = 15;
    using Completion = foundation::CompletionHandler<void(std::expected<foundation::Data, ImageLoadError>)>;

    static std::shared_ptr<ImageDownloader> defaultDownloader();
    static std::shared_ptr<ImageDownloader> make(
        std::string name,
        foundation::URLSessionConfiguration configuration = foundation::URLSessionConfiguration::ephemeral());
    ~ImageDownloader();

    const std::string& name() const { return name_; }
    foundation::TimeInterval downloadTimeout() const;
    void setDownloadTimeout(foundation::TimeInterval seconds);
    // A new session of this configuration serves the downloads started from now on.
    void setSessionConfiguration(foundation::URLSessionConfiguration configuration);
    foundation::URLSessionConfiguration sessionConfiguration() const;
    void setSessionDelegate(std::shared_ptr<foundation::URLSessionDelegate> delegate);

    // `completion` runs once, on a queue of the downloader (not the main queue).
    std::shared_ptr<DownloadTask> download(const foundation::URL& url,
                                           std::shared_ptr<AsyncImageDownloadRequestModifier> modifier,
                                           Completion completion);

    struct Private {};
    ImageDownloader(Private, std::string name, foundation::URLSessionConfiguration configuration);

private:
    class Forwarder;
    std::shared_ptr<foundation::URLSession> session() const;
    void start(foundation::URLRequest request, const std::shared_ptr<DownloadTask>& task,
               const std::shared_ptr<AsyncImageDownloadRequestModifier>& modifier, Completion completion);

    std::string name_;
    mutable std::mutex mutex_;
    foundation::TimeInterval downloadTimeout_ = kDefaultDownloadTimeout;
    foundation::URLSessionConfiguration configuration_;
    std::shared_ptr<Forwarder> forwarder_;
    std::shared_ptr<foundation::URLSession> session_;
};

}  // namespace imageloader
