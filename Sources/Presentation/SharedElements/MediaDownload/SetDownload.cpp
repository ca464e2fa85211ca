/*
 * Decides what a tap on a set's download button does and reports it to analytics. `tapped` reads
 * the current status and either launches a removal, asks for sign-in, or goes on to `start`, which
 * points the view model at the set and launches the download. Both work through the lazily made
 * `viewModel`, and without one a tap does nothing.
 */
#include "Presentation/SharedElements/MediaDownload/SetDownload.hpp"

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

std::shared_ptr<SetDownload> SetDownload::make(AppDomain::Card card, Dependencies dependencies) {
    return std::make_shared<SetDownload>(std::move(card), std::move(dependencies));
}

SetDownload::SetDownload(AppDomain::Card card, Dependencies dependencies)
    : card_(std::move(card)), dependencies_(std::move(dependencies)) {}

std::shared_ptr<MediaDownloadViewModel> SetDownload::viewModel() {
    // The outer optional records that the question was settled, the inner pointer the answer. An
    // engaged but null value is therefore returned as it is, without trying again.
    if (viewModel_) return *viewModel_;
    // Set before the checks so that the early return below leaves the null answer stored.
    viewModel_ = std::shared_ptr<MediaDownloadViewModel>();
    auto album = albumOf(card_);
    if (card_.comingSoon || album.urls.empty() || !dependencies_.makeViewModel) return nullptr;
    viewModel_ = dependencies_.makeViewModel(std::move(album));
    return *viewModel_;
}

void SetDownload::tapped() {
    auto download = viewModel();
    if (!download) return;
    // Read once, before the removal is launched, because the removal can change the status and the
    // event below must name what the user tapped on.
    const auto kind = download->currentStatus.get().kind();
    if (kind == DownloadStatus::Kind::downloaded || kind == DownloadStatus::Kind::downloading) {
        // The same `remove` call serves both cases; only the event differs. The task holds the
        // view model itself, so it finishes even if this object goes away.
        auto remove = [download]() -> foundation::Task<void> { co_await download->remove(); };
        foundation::launch(foundation::mainExecutor(), std::move(remove));
        track(kind == DownloadStatus::Kind::downloaded ? SetEventNames::downloadRemove
                                                       : SetEventNames::downloadCancel);
        return;
    }
    const auto& step = dependencies_.signInStep;
    if (step.isNeeded && step.isNeeded()) {
        // Downloads need an account: the download starts once the sign-in is done.
        if (!step.signIn) return;
        // Sign-in may outlast the screen. The weak pointer keeps the callback from holding this
        // object, and if it is gone no download starts.
        std::weak_ptr<SetDownload> weak = weak_from_this();
        step.signIn([weak] {
            if (auto self = weak.lock()) self->start();
        });
        return;
    }
    start();
}

void SetDownload::start() {
    auto download = viewModel();
    if (!download) return;
    const MediaDownloadViewModel::Model model = albumOf(card_);
    // Begins a fresh observation of the same tracks before the download is launched, so
    // `currentStatus` follows it.
    download->update(model);
    auto start = [download, model]() -> foundation::Task<void> { co_await download->start(model); };
    foundation::launch(foundation::mainExecutor(), std::move(start));
    // Sent when the download is launched, not when it completes, so a download that later fails is
    // counted too.
    track(SetEventNames::download);
}

void SetDownload::track(std::string_view event) const {
    if (!dependencies_.track) return;
    Parameters values;
    for (auto& [key, value] : MetricsDownload::set(card_).parameters(MetricsDownload::Origin::set))
        values.emplace_back(key, value);
    dependencies_.track(std::string(event), std::move(values));
}

}  // namespace zova
