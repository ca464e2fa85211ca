// The set's download from the set screen: its state over the set's audio and what a tap on the
// navigation bar's button does.
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/MetricsManager/MetricsDownload.hpp"
#include "Services/MetricsManager/SetEventNames.hpp"
#include "foundation/TaskHandle.hpp"

namespace zova {
namespace {

MediaDownloadViewModel::Album albumOf(const AppDomain::Card& card) {
    return {card.documentId, AppDomain::mediaURLs(card)};
}

}  // namespace

std::shared_ptr<MediaDownloadViewModel> MeditationSetPresenter::mediaDownloadViewModel() {
    if (download_) return *download_;
    download_ = std::shared_ptr<MediaDownloadViewModel>();
    auto album = albumOf(card_);
    if (card_.comingSoon || album.urls.empty() || !dependencies_.makeDownloadViewModel) return nullptr;
    download_ = dependencies_.makeDownloadViewModel(std::move(album));
    return *download_;
}

void MeditationSetPresenter::downloadButtonTapped() {
    if (dismissPopView()) return;
    auto download = mediaDownloadViewModel();
    if (!download) return;
    const auto kind = download->currentStatus.get().kind();
    if (kind == DownloadStatus::Kind::downloaded || kind == DownloadStatus::Kind::downloading) {
        auto remove = [download]() -> foundation::Task<void> { co_await download->remove(); };
        foundation::launch(foundation::mainExecutor(), std::move(remove));
        trackDownload(kind == DownloadStatus::Kind::downloaded ? SetEventNames::downloadRemove
                                                               : SetEventNames::downloadCancel);
        return;
    }
    if (dependencies_.isAnonymous && dependencies_.isAnonymous()) {
        // Downloads need an account: the download starts once the sign-in is done.
        if (!router_) return;
        std::weak_ptr<MeditationSetPresenter> weak = weak_from_this();
        router_->signIn([weak] {
            if (auto self = weak.lock()) self->startDownload();
        });
        return;
    }
    startDownload();
}

void MeditationSetPresenter::startDownload() {
    auto download = mediaDownloadViewModel();
    if (!download) return;
    const MediaDownloadViewModel::Model model = albumOf(card_);
    download->update(model);
    auto start = [download, model]() -> foundation::Task<void> { co_await download->start(model); };
    foundation::launch(foundation::mainExecutor(), std::move(start));
    trackDownload(SetEventNames::download);
}

void MeditationSetPresenter::trackDownload(std::string_view event) const {
    if (!dependencies_.track) return;
    Parameters values;
    for (auto& [key, value] : MetricsDownload::set(card_).parameters(MetricsDownload::Origin::set))
        values.emplace_back(key, value);
    dependencies_.track(std::string(event), std::move(values));
}

}  // namespace zova
