/*
 * Turns the view model's published statuses into a symbol, a progress ring and a bar button image.
 * `make` builds the control and then calls `setUp`, which lays out the subviews, draws the initial
 * status and subscribes; from then on each status is traced, brought to the main thread and drawn
 * by `apply`. The subscription lives in `cancellable_` and reaches the control weakly, so it does
 * not keep it alive.
 */
#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"

#include <cstdlib>

#include "Core/Runtime/MainQueueDispatch.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIDevice.hpp"

namespace zova {
namespace {

// `atoi` reads the leading digits only: "26.1" gives 26 and "18.5" gives 18. Text without leading
// digits gives 0 and so counts as an older system.
bool isSystem26OrLater() { return std::atoi(ui::UIDevice::current().systemVersion().c_str()) >= 26; }

}  // namespace

// Setup is a second step because `setUp` calls `shared_from_this`, which needs a `shared_ptr` to
// own the view already; in the constructor none does.
std::shared_ptr<MediaDownloadView> MediaDownloadView::make(std::shared_ptr<MediaDownloadViewModel> viewModel,
                                                           std::shared_ptr<IDebugLogsService> debugLogs) {
    auto view = std::make_shared<MediaDownloadView>(std::move(viewModel));
    view->setUp(std::move(debugLogs));
    return view;
}

MediaDownloadView::MediaDownloadView(std::shared_ptr<MediaDownloadViewModel> viewModel)
    : UIControl(ui::CGRect{}),
      viewModel_(std::move(viewModel)),
      imageView_(ui::UIImageView::make()),
      circleView_(CircleLoader::make()) {}

void MediaDownloadView::setUp(std::shared_ptr<IDebugLogsService> debugLogs) {
    // Touches on the ring fall through to the control instead of stopping at the subview.
    circleView_->isUserInteractionEnabled = false;
    imageView_->setTintColor(ui::UIColor::white());
    addSubview(circleView_);
    addSubview(imageView_);
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    circleView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The symbol gets a fixed square, while the ring is only centred, so its size has to come from
    // the ring view itself.
    ui::NSLayoutConstraint::activate({
        imageView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        imageView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        imageView_->widthAnchor().constraintEqualToConstant(kSymbolSide),
        imageView_->heightAnchor().constraintEqualToConstant(kSymbolSide),
        circleView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        circleView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
    });
    // Draws a symbol before the subscription exists, so the control is not blank while it waits
    // for a status.
    apply(previousStatus_);

    std::weak_ptr<MediaDownloadView> weakSelf =
        std::static_pointer_cast<MediaDownloadView>(shared_from_this());
    cancellable_ = viewModel_->currentStatus.projectedValue().sink(
        [weakSelf, debugLogs = std::move(debugLogs)](const DownloadStatus& status) {
            trace(debugLogs, "currentStatus: " + describe(status));
            asyncInMainIfNeed([weakSelf, status] {
                // The view may be gone by the time the main queue runs this; the status is then
                // dropped.
                if (auto view = weakSelf.lock()) view->apply(status);
            });
        });
}

ui::CGSize MediaDownloadView::intrinsicContentSize() const {
    return isSystem26OrLater() ? ui::CGSize{36, 36} : ui::CGSize{44, 44};
}

void MediaDownloadView::apply(const DownloadStatus& status) {
    const auto show = [this](const char* symbol) {
        symbolName_ = symbol;
        imageView_->setImage(ui::UIImage::systemName(symbol));
    };
    switch (status.kind()) {
        case DownloadStatus::Kind::downloading:
            show(kDownloadingSymbol);
            symbolVariableValue_ = status.progress();
            circleView_->setFill(status.progress());
            imageView_->setAlpha(1);
            // The platform's symbols draw no variable value, so the ring shows the progress on
            // every system (rather than only before 26, where the symbol cannot).
            circleView_->setAlpha(1);
            break;
        case DownloadStatus::Kind::downloaded:
            show(kDownloadedSymbol);
            imageView_->setAlpha(1);
            // The ring is hidden but keeps its fill, and `symbolVariableValue_` its last progress;
            // the states below reset both to 0.
            circleView_->setAlpha(0);
            break;
        case DownloadStatus::Kind::notDownloaded:
        case DownloadStatus::Kind::failed:
            show(kNotDownloadedSymbol);
            imageView_->setAlpha(1);
            circleView_->setAlpha(0);
            circleView_->setFill(0);
            symbolVariableValue_ = 0;
            break;
    }
    // When no image was found for the symbol, the bar item keeps the one it had.
    if (imageView_->image()) {
        if (auto item = barItem_.lock()) item->setImage(imageView_->image());
    }
    // Must stay the last step: `setUp` passes `previousStatus_` itself as `status`, so assigning
    // it earlier would change the argument while it is being drawn.
    previousStatus_ = viewModel_->currentStatus.get();
}

}  // namespace zova
