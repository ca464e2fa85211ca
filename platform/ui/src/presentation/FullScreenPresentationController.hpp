#pragma once

#include "ui/UIPresentationController.hpp"

namespace ui {

// The built-in presentation of the full-screen and current-context styles: the presented
// view fills the container; the "over" styles leave the presenter's view on screen.
class FullScreenPresentationController final : public UIPresentationController {
public:
    FullScreenPresentationController(const std::shared_ptr<UIViewController>& presented,
                                     const std::shared_ptr<UIViewController>& presenting,
                                     bool removesPresentersView);

    bool shouldRemovePresentersView() const override { return removesPresentersView_; }
    void containerViewWillLayoutSubviews() override;

private:
    bool removesPresentersView_;
};

}  // namespace ui
