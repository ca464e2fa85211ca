/*
 * Supplies the blurred and dimmed backdrop for a card transition. The two views are created once
 * with the manager, then sized, given their starting opacity and added to the container when
 * addBackgroundViews() is called.
 */
#include "Transitions/CardExpansion/AppStoreTransitionManager.hpp"

#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"

namespace zova {

AppStoreTransitionManager::AppStoreTransitionManager(TransitionType transition_)
    : transition(transition_),
      blurEffectView(ui::UIVisualEffectView::make(ui::UIBlurEffect::make(ui::UIBlurEffect::Style::regular))),
      dimmingView(ui::UIView::make()) {
    // Dimming darkens what lies behind it.
    dimmingView->setBackgroundColor(ui::UIColor::black());
}

void AppStoreTransitionManager::addBackgroundViews(ui::UIView& containerView) const {
    const bool dismissing = transition == TransitionType::dismissal;
    blurEffectView->setFrame(containerView.frame());
    // A dismissal starts with blur 1 and dimming 0.1; a presentation starts both at 0, ready to be
    // faded in.
    blurEffectView->setAlpha(dismissing ? dismissalBlurAlpha : 0);
    containerView.addSubview(blurEffectView);
    dimmingView->setFrame(containerView.frame());
    dimmingView->setAlpha(dismissing ? dismissalDimmingAlpha : 0);
    containerView.addSubview(dimmingView);
}

}  // namespace zova
