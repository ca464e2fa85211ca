#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "Services/ContentAPI/Client/RedirectLogger.hpp"
#include "foundation/Error.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLSession.hpp"

namespace zova {

// One transfer of one address into one local file, with a URL session of its own whose
// delegate it is (so a redirect away from the app's own hosts drops the attestation header).
// The body streams to the platform's temporary file; once complete it is moved next to the
// destination under a hidden name and renamed over it, so the destination is only ever a whole
// file. An answer that is not an HTTP success stores nothing and fails with the status.
//
// The handlers run on the session's own serial delegate queue, in the order of the transfer;
// the completion handler runs exactly once.
class DownloadSession final : public RedirectLogger, public std::enable_shared_from_this<DownloadSession> {
public:
    using ProgressHandler = std::function<void(double fractionWritten)>;
    using CompletionHandler = std::function<void(std::expected<std::filesystem::path, foundation::Error>)>;

    DownloadSession(std::filesystem::path destinationURL, ProgressHandler progressHandler,
                    CompletionHandler completionHandler)
        : destinationURL_(std::move(destinationURL)),
          progressHandler_(std::move(progressHandler)),
          completionHandler_(std::move(completionHandler)) {}

    const std::filesystem::path& destinationURL() const { return destinationURL_; }

    void start(foundation::URLRequest request);
    // Cancels the transfer; its completion reports the cancellation.
    void cancel();

    void didWriteData(foundation::URLSession&, foundation::URLSessionDownloadTask&, std::int64_t bytesWritten,
                      std::int64_t totalBytesWritten, std::int64_t totalBytesExpectedToWrite) override;
    void didFinishDownloadingTo(foundation::URLSession&, foundation::URLSessionDownloadTask& task,
                                const foundation::URL& location) override;
    void didCompleteWithError(foundation::URLSession&, foundation::URLSessionTask&,
                              const std::optional<foundation::Error>& error) override;

private:
    std::expected<std::filesystem::path, foundation::Error> store(const foundation::URL& location) const;
    void complete(std::expected<std::filesystem::path, foundation::Error> result);

    std::filesystem::path destinationURL_;
    ProgressHandler progressHandler_;
    CompletionHandler completionHandler_;
    std::mutex mutex_;
    std::shared_ptr<foundation::URLSession> session_;
    std::shared_ptr<foundation::URLSessionDownloadTask> task_;
    bool cancelled_ = false;
    bool completed_ = false;
};

}  // namespace zova
