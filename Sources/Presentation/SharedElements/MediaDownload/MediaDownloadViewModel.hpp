#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Services/MediaDownloader/DownloadStatus.hpp"
#include "Services/MediaDownloader/MediaDownloader.hpp"
#include "foundation/Task.hpp"
#include "foundation/URL.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/ObservableObject.hpp"
#include "reactive/Published.hpp"

namespace zova {

// The download state of one track or one set's tracks, as a main-thread property for the
// download control, with the start and remove actions its hosting screen runs on a tap.
class MediaDownloadViewModel final : public reactive::ObservableObject,
                                     public std::enable_shared_from_this<MediaDownloadViewModel> {
public:
    struct Track {
        foundation::URL url;
        friend bool operator==(const Track&, const Track&) = default;
    };
    // The tracks of one set, in play order.
    struct Album {
        std::string setId;
        std::vector<foundation::URL> urls;
        friend bool operator==(const Album&, const Album&) = default;
    };
    using Model = std::variant<Track, Album>;

    // Starts watching the model's status (on the main thread, the view model held weakly).
    // `downloader`: the app's one, which the composition root hands on.
    static std::shared_ptr<MediaDownloadViewModel> make(Model model,
                                                        std::shared_ptr<MediaDownloader> downloader);

    const Model& model() const { return model_; }
    // Stores the model and watches its status instead of the old one's.
    void update(Model model);

    // Every assignment is published; starts at `notDownloaded`. Main thread.
    reactive::Published<DownloadStatus> currentStatus{*this, DownloadStatus::notDownloaded()};

    // The removal question (message, destructive button title), only while downloaded.
    std::optional<std::pair<std::string, std::string>> removalConfirmation() const;

    // A track: returns once its transfer has started. An album: starts its download as a task
    // of its own and returns at once.
    foundation::Task<void> start(Model model);
    // Cancels and deletes what the stored model has on the device; true when the removal failed.
    foundation::Task<bool> remove();

    struct Private;
    MediaDownloadViewModel(const Private&, Model model, std::shared_ptr<MediaDownloader> downloader);

private:
    static foundation::Task<void> observeStatus(std::weak_ptr<MediaDownloadViewModel> weakSelf);
    void startObserving();

    Model model_;
    std::shared_ptr<MediaDownloader> downloader_;
    std::vector<reactive::AnyCancellable> observeStatusCancelables_;
    // Which `update` a finished subscription belongs to: a slow answer for an earlier model
    // never replaces the current one's.
    std::uint64_t observation_ = 0;
};

}  // namespace zova
