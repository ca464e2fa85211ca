/*
 * Turns blocks of view changes into animations, layer transitions or plain immediate updates. The
 * animate overloads fill a settings object and have ViewAnimationContext run the block under it,
 * while transition puts one animation on the view's layer and applies the block unanimated.
 * Completions go into a shared ViewAnimationGroup, which is closed after the block has run and its
 * animations have had the chance to join. The context's enabled flag is shared state that nested
 * blocks see too.
 */
#include <cstdint>
#include <memory>
#include <utility>

#include "ViewAnimationContext.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CATransition.hpp"
#include "ui/UIView.hpp"

namespace ui {
namespace {

// Tells a block's completion that its transition ended.
class TransitionDelegate final : public CAAnimationDelegate {
public:
    explicit TransitionDelegate(std::shared_ptr<ViewAnimationGroup> group) : group_(std::move(group)) {}
    void animationDidStop(CAAnimation&, bool finished) override {
        // Emptying group_ before the call means a second stop finds null, so the group is told at
        // most once.
        if (auto group = std::exchange(group_, nullptr)) group->animationStopped(finished);
    }

private:
    std::shared_ptr<ViewAnimationGroup> group_;
};

}  // namespace

void UIView::animate(double duration, double delay, UIViewAnimationOptions options,
                     const Animations& animations, Completion completion) {
    ViewAnimationSettings settings;
    settings.duration = duration;
    settings.delay = delay;
    settings.options = options;
    settings.group = std::make_shared<ViewAnimationGroup>(std::move(completion));
    ViewAnimationContext::run(settings, animations);
    // Closing has to follow run(): until the block returns, more animations may still join the
    // group.
    settings.group->close();
}

void UIView::animate(double duration, const Animations& animations, Completion completion) {
    animate(duration, 0, UIViewAnimationOptions::none, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, double usingSpringWithDamping,
                     double initialSpringVelocity, UIViewAnimationOptions options,
                     const Animations& animations, Completion completion) {
    ViewAnimationSettings settings;
    settings.duration = duration;
    settings.delay = delay;
    settings.options = options;
    settings.springDamping = usingSpringWithDamping;
    settings.springVelocity = initialSpringVelocity;
    settings.group = std::make_shared<ViewAnimationGroup>(std::move(completion));
    ViewAnimationContext::run(settings, animations);
    settings.group->close();
}

void UIView::transition(const std::shared_ptr<UIView>& view, double duration, UIViewAnimationOptions options,
                        const Animations& animations, Completion completion) {
    auto group = std::make_shared<ViewAnimationGroup>(std::move(completion));
    // With no view, no duration or animations disabled, no transition is added, yet the block
    // below still runs and the group is still closed.
    if (view && duration > 0 && ViewAnimationContext::enabled()) {
        // Flips turn the view over; every other style is shown as a dissolve.
        auto fade = CATransition::make();
        // The style is a three-bit field: 7 << 20 is 0x700000, so bits 20 to 22 are kept and the
        // other options drop out of the comparison.
        const auto style = static_cast<std::uint32_t>(options) & (7u << 20);
        if (style == static_cast<std::uint32_t>(UIViewAnimationOptions::transitionFlipFromRight))
            fade->type = CATransitionType::flipFromRight;
        else if (style == static_cast<std::uint32_t>(UIViewAnimationOptions::transitionFlipFromLeft))
            fade->type = CATransitionType::flipFromLeft;
        fade->duration = duration;
        fade->timingFunction = ViewAnimationContext::curveFor(options);
        // Counted before the layer gets the animation, so a stop can't reach the group ahead of
        // its start.
        group->animationAdded();
        fade->delegate = std::make_shared<TransitionDelegate>(group);
        view->layer()->add(fade, "transition");
    }
    // The changes themselves take effect at once under the dissolve.
    performWithoutAnimation(animations);
    group->close();
}

void UIView::performWithoutAnimation(const Animations& actions) {
    // Nothing inside animates, not even nested animation blocks.
    const bool wasEnabled = ViewAnimationContext::enabled();
    ViewAnimationContext::enabled() = false;
    ViewAnimationSettings settings;
    settings.enabled = false;
    ViewAnimationContext::run(settings, actions);
    // Restores the saved value rather than true, so a call nested in a disabled scope leaves
    // animations disabled.
    ViewAnimationContext::enabled() = wasEnabled;
}

bool UIView::areAnimationsEnabled() { return ViewAnimationContext::enabled(); }
void UIView::setAnimationsEnabled(bool enabled) { ViewAnimationContext::enabled() = enabled; }

}  // namespace ui
