#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Presentation/SharedElements/ProgressRings/CircleLoader.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "reactive/AnyCancellable.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// The download button of the player and set screens: a symbol for "not downloaded" (also
// after a failure), "downloaded", and "stop" with a progress ring while a download runs. It
// mirrors the symbol into the navigation-bar button that stands for it (`barItem`). What a tap
// does is the hosting screen's business. Built in code only, with `make`.
class MediaDownloadView final : public ui::UIControl {
public:
    static constexpr const char* kNotDownloadedSymbol = "arrow.down.to.line.circle";
    static constexpr const char* kDownloadedSymbol = "arrow.down.to.line.circle.fill";
    static constexpr const char* kDownloadingSymbol = "stop.circle";
    static constexpr ui::CGFloat kSymbolSide = 25;

    // Each status the model publishes is traced to `debugLogs` (none: nowhere).
    static std::shared_ptr<MediaDownloadView> make(std::shared_ptr<MediaDownloadViewModel> viewModel,
                                                   std::shared_ptr<IDebugLogsService> debugLogs = {});

    const std::shared_ptr<MediaDownloadViewModel>& viewModel() const { return viewModel_; }
    std::shared_ptr<ui::UIBarButtonItem> barItem() const { return barItem_.lock(); }
    void setBarItem(std::weak_ptr<ui::UIBarButtonItem> item) { barItem_ = std::move(item); }

    // 36 × 36 points from system 26 on, 44 × 44 before.
    ui::CGSize intrinsicContentSize() const override;
    // Draws `status` (main thread).
    void apply(const DownloadStatus& status);

    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<CircleLoader>& circleView() const { return circleView_; }
    // The symbol shown, and the progress the downloading symbol stands for.
    const char* symbolName() const { return symbolName_; }
    double symbolVariableValue() const { return symbolVariableValue_; }
    const DownloadStatus& previousStatus() const { return previousStatus_; }

    explicit MediaDownloadView(std::shared_ptr<MediaDownloadViewModel> viewModel);

private:
    void setUp(std::shared_ptr<IDebugLogsService> debugLogs);

    std::shared_ptr<MediaDownloadViewModel> viewModel_;
    std::weak_ptr<ui::UIBarButtonItem> barItem_;
    reactive::AnyCancellable cancellable_;
    DownloadStatus previousStatus_ = DownloadStatus::notDownloaded();
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<CircleLoader> circleView_;
    const char* symbolName_ = nullptr;
    double symbolVariableValue_ = 0;
};

}  // namespace zova
