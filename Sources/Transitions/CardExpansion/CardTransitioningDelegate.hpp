#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "ui/UIViewControllerTransitioningDelegate.hpp"

namespace zova {

// The transitioning delegate of a screen opened from a card: it hands out the card expansion's
// animators for the card being opened (or opened last). Presented controllers hold their
// transitioning delegate weakly, so whoever sets it (a router) keeps it alive. A screen closes
// onto the card it was opened from, even when another card was opened through the same
// delegate meanwhile (a second screen over the first), so no card is left hidden.
class CardTransitioningDelegate final : public ui::UIViewControllerTransitioningDelegate {
public:
    static std::shared_ptr<CardTransitioningDelegate> make() {
        return std::make_shared<CardTransitioningDelegate>();
    }

    // The state of the card being opened or opened last; none at first.
    std::shared_ptr<CardExpandInfo> cardExpandInfo;

    std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ui::UIViewController>& presented,
        const std::shared_ptr<ui::UIViewController>& presenting,
        const std::shared_ptr<ui::UIViewController>& source) override;
    std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ui::UIViewController>& dismissed) override;

private:
    // The card each screen still presented was opened from.
    std::vector<std::pair<std::weak_ptr<ui::UIViewController>, std::shared_ptr<CardExpandInfo>>> opened_;
};

}  // namespace zova
