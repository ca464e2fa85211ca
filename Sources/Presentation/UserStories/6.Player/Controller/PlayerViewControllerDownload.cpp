// The player screen's download bar button and its tap.
#include "Presentation/SharedElements/MediaDownload/MediaDownloadBarButton.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"

namespace zova {

// A missing view model is not remembered: the call returns null and a later one asks the presenter
// again, so the button can still appear afterwards.
std::shared_ptr<ui::UIBarButtonItem> PlayerViewController::makeDownloadBarItem() {
    if (downloadBarItem_) return downloadBarItem_;
    auto viewModel = presenter_->mediaDownloadViewModel();
    if (!viewModel) return nullptr;
    // Weak, because this controller keeps the item made with the closure, and a strong capture
    // could form an ownership cycle.
    std::weak_ptr<PlayerViewController> weak =
        std::static_pointer_cast<PlayerViewController>(shared_from_this());
    auto button = MediaDownloadBarButton::make(std::move(viewModel), [weak] {
        if (auto self = weak.lock()) self->downloadIconTap();
    });
    downloadBarItem_ = std::move(button.item);
    downloadIconView_ = std::move(button.icon);
    return downloadBarItem_;
}

void PlayerViewController::downloadIconTap() {
    auto viewModel = presenter_->mediaDownloadViewModel();
    if (!viewModel) return;
    // The closure may run after a confirmation, by which time the screen can be closed; a vanished
    // presenter then means nothing happens.
    std::weak_ptr<IPlayerPresenter> weakPresenter = presenter_;
    MediaDownloadBarButton::confirmTap(*this, *viewModel, [weakPresenter] {
        if (auto presenter = weakPresenter.lock()) presenter->downloadTapped();
    });
}

}  // namespace zova
