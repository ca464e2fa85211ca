// The player presenter's download button: the download state of the current audio and what a
// tap on it does.
#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerPresenter.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "foundation/TaskHandle.hpp"

namespace zova {
namespace {

using Track = MediaDownloadViewModel::Track;

// Gives no URL when there is no audio, when the audio has no file, when the address is empty, or
// when it can't be parsed. Callers take that as nothing to download.
std::optional<foundation::URL> mediaURL(const std::optional<PlayerAudio>& audio) {
    if (!audio || !audio->audio || audio->audio->url.empty()) return std::nullopt;
    return foundation::URL::make(audio->audio->url);
}

}  // namespace

std::shared_ptr<MediaDownloadViewModel> PlayerPresenter::mediaDownloadViewModel() {
    // Made once; "none" counts as made too.
    if (mediaDownloadViewModel_) return *mediaDownloadViewModel_;
    // Stored empty before the checks below, so that an early return is remembered as "none" and
    // later calls don't try again.
    mediaDownloadViewModel_ = std::shared_ptr<MediaDownloadViewModel>();
    auto player = meditationPlayer();
    const auto url = mediaURL(player->currentMeditationAudio());
    if (!url || !dependencies_.makeDownloadViewModel) return nullptr;
    auto model = dependencies_.makeDownloadViewModel(*url);
    mediaDownloadViewModel_ = model;
    // Another length or narrator: the button follows the audio that now plays.
    player->onSetCurrentMeditationAudio =
        [weak = std::weak_ptr<MediaDownloadViewModel>(model)](const PlayerAudio& audio) {
            // Held weakly, so the player's callback doesn't keep the model alive.
            auto viewModel = weak.lock();
            if (!viewModel) return;
            // An audio without a usable URL leaves the model on its previous track.
            if (const auto next = mediaURL(audio)) viewModel->update(Track{*next});
        };
    return model;
}

void PlayerPresenter::downloadTapped() {
    auto viewModel = mediaDownloadViewModel();
    if (!viewModel) return;
    switch (viewModel->currentStatus.get().kind()) {
        case DownloadStatus::Kind::downloaded:
            removeDownload(DownloadRemoval::remove);
            return;
        case DownloadStatus::Kind::downloading:
            removeDownload(DownloadRemoval::cancel);
            return;
        case DownloadStatus::Kind::notDownloaded:
        case DownloadStatus::Kind::failed:
            break;
    }
    if (dependencies_.isAnonymous && dependencies_.isAnonymous()) {
        // Downloads need an account: the download starts once the sign-in is done.
        dependencies_.router->showSignIn([weak = weak_from_this()] {
            // The sign-in may end after the presenter is gone; then nothing starts.
            if (auto self = weak.lock()) self->startDownload();
        });
        return;
    }
    startDownload();
}

// Model and URL are looked up again here because this can run long after the tap, once a sign-in
// is done, when another audio may be current.
void PlayerPresenter::startDownload() {
    auto viewModel = mediaDownloadViewModel();
    const auto url = mediaURL(meditationPlayer()->currentMeditationAudio());
    if (!viewModel || !url) return;
    viewModel->update(Track{*url});
    // Captures the model and the URL but not the presenter, so a running download doesn't hold the
    // player's screen logic in memory.
    auto start = [viewModel, url = *url]() -> foundation::Task<void> {
        co_await viewModel->start(Track{url});
    };
    foundation::launch(foundation::mainExecutor(), std::move(start));
    // Logged when the download is launched, not when it succeeds.
    if (dependencies_.metrics)
        dependencies_.metrics->logDownload(MetricsEvent::download, MetricsDownload::meditation(currentItem()),
                                           MetricsDownload::Origin::meditation);
}

// Both removals run the same remove(); the argument only picks the analytics event. The model must
// exist, since the task uses it unchecked: downloadTapped makes sure of that before calling.
void PlayerPresenter::removeDownload(DownloadRemoval removal) {
    auto viewModel = mediaDownloadViewModel();
    auto remove = [viewModel]() -> foundation::Task<void> { co_await viewModel->remove(); };
    foundation::launch(foundation::mainExecutor(), std::move(remove));
    if (!dependencies_.metrics) return;
    const auto download = MetricsDownload::meditation(currentItem());
    if (removal == DownloadRemoval::remove) {
        dependencies_.metrics->logDownload(MetricsEvent::downloadRemove, download,
                                           MetricsDownload::Origin::meditation);
        return;
    }
    track("download_cancel", download.parameters(MetricsDownload::Origin::meditation));
}

}  // namespace zova
