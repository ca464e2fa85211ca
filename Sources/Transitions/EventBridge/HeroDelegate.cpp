/*
 * Turns a transition's callbacks into published values and tab bar movement. State changes drive
 * the work: a dismissal is announced at the start, the snapshot is put in place and slid while
 * animating, and the running flag is cleared on completion. The snapshot and its remembered shadow
 * opacity outlive a presentation, because the matching dismissal needs both to bring the bar back.
 */
#include "Transitions/EventBridge/HeroDelegate.hpp"

#include <limits>

#include "ui/CALayer.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/UIView.hpp"

namespace zova {

void HeroDelegate::heroTransitionDidUpdateState(HeroTransition& transition, HeroTransitionState state) {
    // Published before the switch acts on it; the transition pointer is null if no shared pointer
    // owns the transition.
    heroState = HeroStateUpdate{transition.weak_from_this().lock(), state};
    const bool presenting = transition.isPresenting;
    switch (state) {
        case HeroTransitionState::starting:
            isTransitioning = true;
            if (!presenting) willBeginTransitionDismiss.send();
            break;
        // The snapshot has to be in place before the slide, which animates whatever snapshot it
        // finds.
        case HeroTransitionState::animating:
            if (presenting)
                replaceTabBarWithSnapshot(transition);
            else
                bringSnapshotBack(transition);
            slideTabBar(presenting);
            break;
        case HeroTransitionState::completing:
            endTransition(presenting);
            break;
        case HeroTransitionState::possible:
        case HeroTransitionState::notified:
            break;
    }
}

void HeroDelegate::heroTransitionDidUpdateProgress(HeroTransition& transition, double progress) {
    currentTransitionProgress = HeroProgressUpdate{transition.weak_from_this().lock(), progress};
}

// Replaces a snapshot left from an earlier presentation, then hides the real bar behind the new
// one. If the bar is gone, the old snapshot is still removed and the field ends up null.
void HeroDelegate::replaceTabBarWithSnapshot(HeroTransition& transition) {
    const auto bar = tabBar.lock();
    if (tabBarSnapshot) tabBarSnapshot->removeFromSuperview();
    // Taken while the bar is still visible; after the alpha is set to 0 there would be nothing to
    // capture.
    tabBarSnapshot = bar ? bar->snapshotView(false) : nullptr;
    if (tabBarSnapshot && transition.context()) transition.context()->container()->addSubview(tabBarSnapshot);
    if (!bar) return;
    bar->setAlpha(0);
    if (!tabBarSnapshot) return;
    tabBarSnapshot->setCenter(bar->center());
    const auto& barLayer = *bar->layer();
    // Remembered because the slide fades the snapshot's own shadow to 0, and the dismissal needs
    // the original value.
    tabBarShadowOpacity = barLayer.shadowOpacity();
    auto& snapshotLayer = *tabBarSnapshot->layer();
    snapshotLayer.setShadowColor(barLayer.shadowColor());
    snapshotLayer.setShadowRadius(barLayer.shadowRadius());
    snapshotLayer.setShadowOpacity(barLayer.shadowOpacity());
    snapshotLayer.setMasksToBounds(barLayer.masksToBounds());
}

// The snapshot still carries the downward translation from the presentation, so adding it to this
// transition's container puts it where the slide back begins.
void HeroDelegate::bringSnapshotBack(HeroTransition& transition) {
    if (!tabBarSnapshot) return;
    if (transition.context()) transition.context()->container()->addSubview(tabBarSnapshot);
    tabBarSnapshot->layer()->setShadowOpacity(tabBarShadowOpacity);
}

void HeroDelegate::slideTabBar(bool presenting) {
    // Keeps the snapshot in front of its siblings in the container.
    if (tabBarSnapshot) tabBarSnapshot->layer()->setZPosition(std::numeric_limits<double>::max());
    const auto bar = tabBar.lock();
    const ui::CGFloat barHeight = bar ? bar->frame().size.height : 0;
    // The distance is the bar's own height: a bar 80 high moves its snapshot down by 80.
    // Dismissing returns it to the identity transform.
    ui::UIView::animate(tabBarSlideDuration, [this, presenting, barHeight] {
        if (!tabBarSnapshot) return;
        if (presenting) {
            tabBarSnapshot->setTransform(ui::CGAffineTransform::translation(0, barHeight));
            tabBarSnapshot->layer()->setShadowOpacity(0);
        } else {
            tabBarSnapshot->setTransform(ui::CGAffineTransform::identity());
            tabBarSnapshot->layer()->setShadowOpacity(tabBarShadowOpacity);
        }
    });
}

// After a presentation the bar stays transparent and the snapshot is kept. After a dismissal the
// bar is shown again before the snapshot goes, so there is no gap between them. Subscribers hear
// of the dismissal's end while the running flag is still true.
void HeroDelegate::endTransition(bool presenting) {
    if (!presenting) {
        willEndTransitionDismiss.send();
        if (const auto bar = tabBar.lock()) bar->setAlpha(1);
        if (tabBarSnapshot) tabBarSnapshot->removeFromSuperview();
        tabBarSnapshot = nullptr;
    }
    currentTransitionProgress = std::nullopt;
    isTransitioning = false;
}

}  // namespace zova
