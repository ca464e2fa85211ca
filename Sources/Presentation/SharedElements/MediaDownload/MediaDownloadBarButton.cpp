/*
 * Pairs a bar button with the `MediaDownloadView` that redraws its image, and puts a question
 * before a tap that would remove a download. The view holds the bar item weakly and owns the
 * status subscription, so whoever keeps the button must keep `icon` too, or the symbol stops
 * following the status.
 */
#include "Presentation/SharedElements/MediaDownload/MediaDownloadBarButton.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UIImage.hpp"

namespace zova {

MediaDownloadBarButton MediaDownloadBarButton::make(std::shared_ptr<MediaDownloadViewModel> viewModel,
                                                    std::function<void()> tapped) {
    MediaDownloadBarButton button;
    button.item = ui::UIBarButtonItem::make(
        ui::UIImage::systemName(MediaDownloadView::kNotDownloadedSymbol).value_or(ui::UIImage{}),
        ui::UIBarButtonItemStyle::plain, [tapped = std::move(tapped)](ui::UIBarButtonItem&) { tapped(); });
    // The control draws the status into the bar button from now on.
    button.icon = MediaDownloadView::make(std::move(viewModel));
    // This only stores the link and redraws nothing: the item keeps the symbol it was made with
    // until the view next applies a status.
    button.icon->setBarItem(button.item);
    return button;
}

void MediaDownloadBarButton::confirmTap(ui::UIViewController& screen, const MediaDownloadViewModel& viewModel,
                                        std::function<void()> tap) {
    // Null for every status but downloaded, so a tap during a running download, for example, goes
    // straight through to `tap`.
    const auto question = viewModel.removalConfirmation();
    if (!question) {
        tap();
        return;
    }
    auto alert = ZovaAlertController::make("", question->first, ui::UIAlertControllerStyle::actionSheet);
    alert->addAction(ui::UIAlertAction::make(question->second, ui::UIAlertActionStyle::destructive,
                                             [tap = std::move(tap)](ui::UIAlertAction&) { tap(); }));
    // Has no handler, so choosing it just closes the sheet and `tap` never runs.
    alert->addAction(ui::UIAlertAction::make(localized("base_cancel"), ui::UIAlertActionStyle::cancel));
    screen.present(alert, true);
}

}  // namespace zova
