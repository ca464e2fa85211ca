#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// The download control of a screen's navigation bar: a plain bar button whose symbol the
// control draws from the download's status, and the question a tap asks before a downloaded
// item is removed.
struct MediaDownloadBarButton {
    std::shared_ptr<ui::UIBarButtonItem> item;
    // Draws the download status into `item`.
    std::shared_ptr<MediaDownloadView> icon;

    // `tapped` runs on every tap of the button.
    static MediaDownloadBarButton make(std::shared_ptr<MediaDownloadViewModel> viewModel,
                                       std::function<void()> tapped);

    // Runs `tap` at once, or, while `viewModel` is downloaded, once the user confirms the removal
    // on an action sheet `screen` presents (cancel leaves the download alone).
    static void confirmTap(ui::UIViewController& screen, const MediaDownloadViewModel& viewModel,
                           std::function<void()> tap);
};

}  // namespace zova
