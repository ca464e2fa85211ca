#pragma once

#include <memory>

#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// The views of a card transition that lays a backdrop behind the expanding or collapsing card:
// a blur and a light dimming over the whole container, clear when a presentation starts and
// full when a dismissal starts.
class AppStoreTransitionManager {
public:
    enum class TransitionType { presentation, dismissal };

    static constexpr double transitionDuration = 0.8;
    static constexpr ui::CGFloat dismissalBlurAlpha = 1;
    static constexpr ui::CGFloat dismissalDimmingAlpha = 0.1;

    explicit AppStoreTransitionManager(TransitionType transition);
    static std::shared_ptr<AppStoreTransitionManager> make(TransitionType transition) {
        return std::make_shared<AppStoreTransitionManager>(transition);
    }

    // Lays the blur and, above it, the dimming over `containerView`, both at the container's
    // frame (not its bounds) and at the opacity the transition starts from.
    void addBackgroundViews(ui::UIView& containerView) const;

    TransitionType transition;
    const std::shared_ptr<ui::UIVisualEffectView> blurEffectView;
    const std::shared_ptr<ui::UIView> dimmingView;
    std::shared_ptr<ui::UIView> backgroundView;
    std::shared_ptr<ui::UIView> fakeTabBarView;
    std::shared_ptr<ui::UIView> cardViewCopy;
};

}  // namespace zova
