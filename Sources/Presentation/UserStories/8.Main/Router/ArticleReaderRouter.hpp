#pragma once

#include <functional>
#include <memory>

#include "Views/ArticleReader/ArticleReaderViewModel.hpp"

namespace ui {
class UINavigationController;
class UIViewController;
}  // namespace ui

namespace zova {

// Opens the article reader full screen over a stack: its model (dismissing through the reader's
// own stack), the hosted page with the device's side inset, and the close button.
struct ArticleReaderRouter {
    // The model's services; `dismiss` is filled here.
    std::function<ArticleReaderViewModel::Dependencies()> model;

    // The presented reader, or none without `parent`.
    std::shared_ptr<ui::UIViewController> open(
        const ArticleReaderItem& item, MetricsFrom from,
        const std::shared_ptr<ui::UINavigationController>& parent) const;
};

}  // namespace zova
