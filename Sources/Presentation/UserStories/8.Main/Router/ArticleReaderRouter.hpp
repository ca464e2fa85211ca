#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/16.Share/Presenter/ShareModels.hpp"
#include "Views/ArticleReader/ArticleReaderViewModel.hpp"

namespace ui {
class UINavigationController;
class UIViewController;
}  // namespace ui

namespace zova {

class IDebugLogsService;

// Opens the article reader full screen over a stack: its model (dismissing and sharing through
// the reader's own stack), the hosted page with the device's side inset, the close and share
// buttons.
struct ArticleReaderRouter {
    // The model's services; `dismiss` and `share` are filled here.
    std::function<ArticleReaderViewModel::Dependencies()> model;
    // Reports the share screen's opening and presents it over `from` for a session card.
    std::function<void(const std::shared_ptr<ui::UIViewController>& from, ShareMeditationModel card)>
        presentShare;
    // Where the reader's host writes its release line (none: nowhere).
    std::shared_ptr<IDebugLogsService> debugLogs = nullptr;

    // The share screen for the article's own cover, title and subtitle, over `from`; nothing
    // opens (and nothing is reported) for an article without a cover that forms a URL.
    void share(const ArticleReaderItem& article, const std::shared_ptr<ui::UIViewController>& from) const;

    // The presented reader, or none without `parent`.
    std::shared_ptr<ui::UIViewController> open(
        const ArticleReaderItem& item, MetricsFrom from,
        const std::shared_ptr<ui::UINavigationController>& parent) const;
};

}  // namespace zova
