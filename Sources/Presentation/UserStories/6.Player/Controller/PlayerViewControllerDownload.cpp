// The player screen's download bar button and its tap.
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UIBarButtonItem.hpp"

namespace zova {

std::shared_ptr<ui::UIBarButtonItem> PlayerViewController::makeDownloadBarItem() {
    if (downloadBarItem_) return downloadBarItem_;
    auto viewModel = presenter_->mediaDownloadViewModel();
    if (!viewModel) return nullptr;
    std::weak_ptr<PlayerViewController> weak =
        std::static_pointer_cast<PlayerViewController>(shared_from_this());
    downloadBarItem_ = ui::UIBarButtonItem::make(
        ui::UIImage::systemName(MediaDownloadView::kNotDownloadedSymbol).value_or(ui::UIImage{}),
        ui::UIBarButtonItemStyle::plain, [weak](ui::UIBarButtonItem&) {
            if (auto self = weak.lock()) self->downloadIconTap();
        });
    // The control draws the status into the bar button from now on.
    downloadIconView_ = MediaDownloadView::make(std::move(viewModel));
    downloadIconView_->setBarItem(downloadBarItem_);
    return downloadBarItem_;
}

void PlayerViewController::downloadIconTap() {
    auto viewModel = presenter_->mediaDownloadViewModel();
    if (!viewModel) return;
    const auto question = viewModel->removalConfirmation();
    if (!question) {
        presenter_->downloadTapped();
        return;
    }
    auto alert = ZovaAlertController::make("", question->first, ui::UIAlertControllerStyle::actionSheet);
    std::weak_ptr<IPlayerPresenter> weakPresenter = presenter_;
    alert->addAction(ui::UIAlertAction::make(question->second, ui::UIAlertActionStyle::destructive,
                                             [weakPresenter](ui::UIAlertAction&) {
                                                 if (auto presenter = weakPresenter.lock())
                                                     presenter->downloadTapped();
                                             }));
    alert->addAction(ui::UIAlertAction::make(localized("base_cancel"), ui::UIAlertActionStyle::cancel));
    present(alert, true);
}

}  // namespace zova
