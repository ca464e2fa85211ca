#pragma once

#include <functional>
#include <memory>

namespace ui {
class UINavigationController;
class UIViewController;
}  // namespace ui

namespace zova {

// The overview's navigation: sheets presented over the overview screen (`transitionHandler`),
// inside the player's navigation controller (`parentTransitionHandler`); both held weakly.
class MeditationOverviewRouter {
public:
    // The gift-sharing screen with its output (true: done, dismiss it); none when there is none.
    using GiftSharingMaker = std::function<std::shared_ptr<ui::UIViewController>(std::function<void(bool)>)>;

    explicit MeditationOverviewRouter(GiftSharingMaker makeGiftSharing = {})
        : makeGiftSharing_(std::move(makeGiftSharing)) {}

    std::weak_ptr<ui::UINavigationController> parentTransitionHandler;
    std::weak_ptr<ui::UIViewController> transitionHandler;

    // Presents `screen` animated from the overview screen; false when that screen is gone.
    bool present(std::shared_ptr<ui::UIViewController> screen, std::function<void()> completion);
    // The gift-sharing screen in a navigation controller; an output of true dismisses it.
    void openGiftSharing();

private:
    GiftSharingMaker makeGiftSharing_;
};

}  // namespace zova
