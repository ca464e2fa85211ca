/*
 * Follows the download status of one model and runs its start and remove actions through the
 * shared `MediaDownloader`. `make` and `update` each begin a new observation: a main-executor task
 * awaits the downloader's publisher, subscribes, and forwards values to `currentStatus`. Because
 * the model can change during that wait, `observation_` numbers the attempts and only the latest
 * may install its subscription.
 */
#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "foundation/TaskHandle.hpp"

namespace zova {

// Defined only here, so other code cannot construct one and has to go through `make`, although
// `make_shared` needs the constructor to be public. The explicit constructor also stops a bare
// `{}` from standing in for it.
struct MediaDownloadViewModel::Private {
    explicit Private() = default;
};

std::shared_ptr<MediaDownloadViewModel> MediaDownloadViewModel::make(
    Model model, std::shared_ptr<MediaDownloader> downloader) {
    auto viewModel =
        std::make_shared<MediaDownloadViewModel>(Private(), std::move(model), std::move(downloader));
    // Cannot move into the constructor: `weak_from_this` is still empty there, and the task would
    // end at once.
    viewModel->startObserving();
    return viewModel;
}

MediaDownloadViewModel::MediaDownloadViewModel(const Private&, Model model,
                                               std::shared_ptr<MediaDownloader> downloader)
    : model_(std::move(model)), downloader_(std::move(downloader)) {}

void MediaDownloadViewModel::update(Model model) {
    model_ = std::move(model);
    startObserving();
}

void MediaDownloadViewModel::startObserving() {
    // Outdates any observation still waiting. `make` gives number 1; if `update` raises it to 2
    // before the first publisher arrives, that task resumes with 1, sees 2 and drops its result.
    ++observation_;
    std::weak_ptr<MediaDownloadViewModel> weakSelf = weak_from_this();
    auto observe = [weakSelf]() -> foundation::Task<void> { co_await observeStatus(weakSelf); };
    foundation::launch(foundation::mainExecutor(), std::move(observe));
}

foundation::Task<void> MediaDownloadViewModel::observeStatus(std::weak_ptr<MediaDownloadViewModel> weakSelf) {
    auto self = weakSelf.lock();
    if (!self) co_return;
    // Copied before the wait, since the view model may be destroyed or given another model during
    // it. `track` and `album` below point into this local copy.
    const auto model = self->model_;
    const auto observation = self->observation_;
    auto downloader = self->downloader_;
    self.reset();  // the wait must not keep the view model alive

    std::optional<reactive::AnyPublisher<DownloadStatus>> statuses;
    if (const auto* track = std::get_if<Track>(&model)) {
        statuses.emplace(co_await downloader->statusPublisher(track->url));
    } else {
        const auto& album = std::get<Album>(model);
        statuses.emplace(co_await downloader->statusPublisher(album.setId, album.urls));
    }

    // Back on the main thread. The new subscription is made before the old one ends, so the
    // downloader's count for the old model drops only after the new one rose.
    self = weakSelf.lock();
    if (!self || observation != self->observation_) {
        // Not wanted any more: a subscription that ends at once gives the downloader back its
        // count, so it can forget the status.
        statuses->sink([](const DownloadStatus&) {}).cancel();
        co_return;
    }
    // Values are moved to the main executor because `currentStatus` belongs to the main thread.
    // The view model stores this subscription, so a strong capture would make a cycle that keeps
    // both alive.
    auto subscription =
        statuses->receive(foundation::mainExecutor()).sink([weakSelf](const DownloadStatus& status) {
            if (auto viewModel = weakSelf.lock()) viewModel->currentStatus = status;
        });
    for (auto& old : self->observeStatusCancelables_) old.cancel();
    self->observeStatusCancelables_.clear();
    self->observeStatusCancelables_.push_back(std::move(subscription));
}

std::optional<std::pair<std::string, std::string>> MediaDownloadViewModel::removalConfirmation() const {
    if (currentStatus.get().kind() != DownloadStatus::Kind::downloaded) return std::nullopt;
    return std::pair{localized("alerts_removeDownload_message"), localized("alerts_removeDownload_button")};
}

// Works on the model passed in and leaves the stored one alone, so a caller who wants
// `currentStatus` to follow this download calls `update` with it first. No outcome is returned.
foundation::Task<void> MediaDownloadViewModel::start(Model model) {
    auto downloader = downloader_;
    if (const auto* track = std::get_if<Track>(&model)) {
        co_await downloader->downloadTrack(track->url);
        co_return;
    }
    auto album = std::get<Album>(std::move(model));
    auto download = [downloader, album]() -> foundation::Task<void> {
        co_await downloader->downloadAlbum(album.setId, album.urls);
    };
    foundation::launch(foundation::mainExecutor(), std::move(download));
}

foundation::Task<bool> MediaDownloadViewModel::remove() {
    // Local copies keep the downloader and the model valid across the wait, even if `update`
    // replaces `model_` meanwhile.
    auto downloader = downloader_;
    const auto model = model_;
    std::expected<void, foundation::Error> removed;
    if (const auto* track = std::get_if<Track>(&model)) {
        removed = co_await downloader->removeTrack(track->url);
    } else {
        const auto& album = std::get<Album>(model);
        removed = co_await downloader->removeAlbum(album.setId, album.urls);
    }
    // The result is inverted: an error gives true, a successful removal false.
    co_return !removed.has_value();
}

}  // namespace zova
