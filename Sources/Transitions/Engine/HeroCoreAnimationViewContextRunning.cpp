// The running side of the layer view context: the start, scrubbing, resuming, live changes and
// the take-over of a view animation's layer animations for size changes.
#include <algorithm>
#include <functional>

#include "Transitions/Engine/HeroCoreAnimationViewContext.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "ui/CASpringAnimation.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {

using Direction = HeroAnimator::Direction;

// How long a live change holds its value (any time longer than a transition).
constexpr double holdDuration = 100;
// A paused animation never sits exactly at its end, where it would count as finished.
constexpr double endMargin = 0.001;

// Every animation of the tree's layers that the engine did not add itself.
void collectForeignAnimations(const std::shared_ptr<ui::CALayer>& layer,
                              std::vector<std::pair<std::shared_ptr<ui::CALayer>, std::string>>& out) {
    // The prefix is the whole test: "bounds.size" is collected, while "hero.bounds.size", attached
    // by an earlier capture, is left alone.
    for (const auto& key : layer->animationKeys())
        if (!key.starts_with("hero.")) out.emplace_back(layer, key);
    for (const auto& sublayer : layer->sublayers()) collectForeignAnimations(sublayer, out);
}

}  // namespace

void HeroCoreAnimationViewContext::resize(ui::UIView& view, ui::CGSize size) {
    const ui::CGSize old = view.bounds().size;
    auto bounds = view.bounds();
    // Without a snapshot the view arranges its own content, so it gets its new bounds first,
    // because layoutSubviews works from them.
    if (targetState.snapshotType == HeroSnapshotType::noSnapshot) {
        bounds.size = size;
        view.setBounds(bounds);
        view.layoutSubviews();
        return;
    }
    // A zero side would make the ratios below unusable, so each subview is centred in the new size
    // and fills it instead.
    const bool degenerate = old.width == 0 || old.height == 0 || size.width == 0 || size.height == 0;
    for (const auto& subview : view.subviews()) {
        ui::CGSize subviewSize = size;
        if (degenerate) {
            subview->setCenter({size.width / 2, size.height / 2});
        } else {
            // The ratios are old over new, hence the divisions: from 100 to 200 wide, rx is 0.5,
            // so a centre at 30 moves to 60 and a width of 40 becomes 80.
            const double rx = old.width / size.width, ry = old.height / size.height;
            const ui::CGPoint c = subview->center();
            subview->setCenter({c.x / rx, c.y / ry});
            subviewSize = {subview->bounds().width() / rx, subview->bounds().height() / ry};
        }
        auto subBounds = subview->bounds();
        subBounds.size = subviewSize;
        subview->setBounds(subBounds);
        resize(*subview, subviewSize);
    }
    bounds.size = size;
    view.setBounds(bounds);
}

// The view animation's layer animations are taken over under the engine's keys, so that they
// are scrubbed, resumed and cleaned with the rest.
void HeroCoreAnimationViewContext::captureViewAnimations(double duration, double delay,
                                                         const std::function<void()>& changes) {
    const double start = std::max(0.0, delay);
    if (targetState.spring) {
        // The damping of 1 and velocity of 0 only serve to get spring animations made; the target
        // state's stiffness and damping replace theirs below.
        ui::UIView::animate(duration, start, 1, 0, ui::UIViewAnimationOptions{}, changes);
    } else {
        ui::CATransaction::begin();
        ui::CATransaction::setAnimationTimingFunction(timingFunction);
        ui::UIView::animate(duration, start, ui::UIViewAnimationOptions{}, changes);
        ui::CATransaction::commit();
    }
    std::vector<std::pair<std::shared_ptr<ui::CALayer>, std::string>> recorded;
    collectForeignAnimations(snapshot->layer(), recorded);
    for (const auto& [layer, key] : recorded) {
        auto animation = layer->animation(key)->copy();
        layer->removeAnimation(key);
        // The delegate belongs to the view animation and must not be told when this copy starts or
        // stops.
        animation->delegate = nullptr;
        if (auto* spring = dynamic_cast<ui::CASpringAnimation*>(animation.get());
            spring && targetState.spring) {
            spring->stiffness = targetState.spring->stiffness;
            spring->damping = targetState.spring->damping;
        }
        // Keeps the first value showing during the delay and the last one after the end, where the
        // layer would otherwise jump to its model value.
        animation->fillMode = ui::CAMediaTimingFillMode::both;
        animation->isRemovedOnCompletion = false;
        attach(animation, key, layer);
    }
}

double HeroCoreAnimationViewContext::startAnimating() {
    if (targetState.beginState) {
        const HeroTargetState begin(*targetState.beginState);
        // Overlay paths need the overlay sublayer, which is made and filled in separately below.
        for (const auto& [keyPath, value] : layerValues(begin))
            if (!keyPath.starts_with("overlay.")) snapshot->layer()->setValue(value, keyPath);
        if (begin.masksToBounds) snapshot->layer()->setMasksToBounds(*begin.masksToBounds);
        if (begin.overlay) {
            const auto& overlay = ensureOverlayLayer();
            overlay->setBackgroundColor(begin.overlay->color);
            overlay->setOpacity(static_cast<float>(begin.overlay->opacity));
        }
    }
    // This follows the begin state so that its values count as current. With a target opacity of 0
    // and a presented 1, an appearing view runs 0 to 1, a disappearing one 1 to 0.
    for (const auto& [keyPath, value] : layerValues(targetState)) {
        const Value current = presentedValue(keyPath);
        state[keyPath] = appearing ? std::pair(value, current) : std::pair(current, value);
    }
    return runAnimations(targetState.delay, duration);
}

void HeroCoreAnimationViewContext::seekTo(double timePassed) {
    const double t = timePassed - targetState.delay;
    for (auto& [layer, key, animation] : animations) {
        animation->speed = 0;
        // With a delay of 0.2 and a duration of 0.3, time 0.1 gives offset 0, time 0.4 gives 0.2
        // and time 0.9 gives 0.299.
        animation->timeOffset = t < 0 ? 0 : std::min(animation->duration - endMargin, t);
        // A layer keeps its own copy of an added animation, so the new offset shows only once the
        // animation is added again.
        layer->removeAnimation(key);
        layer->add(animation, key);
    }
}

// In reverse the old start becomes the new end, and the former end is no longer recorded.
void HeroCoreAnimationViewContext::rebuildFromPresented(Direction direction) {
    for (auto& [keyPath, values] : state)
        values = {presentedValue(keyPath), direction == Direction::reverse ? values.first : values.second};
}

double HeroCoreAnimationViewContext::resume(double timePassed, Direction direction) {
    rebuildFromPresented(direction);
    const double t = timePassed, delay = targetState.delay, d = duration;
    if (direction == Direction::reverse) {
        if (t > delay + d) return runAnimations(t - delay - d, d);
        if (t > delay) return runAnimations(0, d - (t - delay));
        return 0;
    }
    // With a delay of 0.2 and a duration of 0.4, time 0.1 waits another 0.1 and runs the full 0.4,
    // time 0.3 runs the remaining 0.3 at once, and time 0.7 has nothing left.
    if (t <= delay) return runAnimations(delay - t, d);
    if (t <= delay + d) return runAnimations(0, d - (t - delay));
    return 0;
}

void HeroCoreAnimationViewContext::apply(const HeroTargetState& given) {
    for (const auto& [keyPath, value] : layerValues(given)) {
        // A key path not animated so far gets its present value on both sides, so a later resume
        // in either direction leads back to it.
        if (!state.contains(keyPath)) {
            const Value current = presentedValue(keyPath);
            state[keyPath] = {current, current};
        }
        // The list is set aside so that the hold does not join it; otherwise seekTo would scrub
        // the hold like a transition animation.
        auto kept = std::exchange(animations, {});
        runAnimation(keyPath, 0, holdDuration, value, value);
        animations = std::move(kept);
    }
}

// Changes only the recorded pairs, which resume reads later; running animations are not touched.
// If opacity runs 1 to 0, a destination of 0.5 makes the pair 1 to 0.5.
void HeroCoreAnimationViewContext::changeTarget(const HeroTargetState& given, bool isDestination) {
    for (const auto& [keyPath, value] : layerValues(given)) {
        auto found = state.find(keyPath);
        std::pair<Value, Value> pair;
        if (found != state.end()) {
            pair = found->second;
        } else {
            const Value current = presentedValue(keyPath);
            pair = {current, current};
        }
        state[keyPath] = isDestination ? std::pair(pair.first, value) : std::pair(value, pair.second);
    }
}

void HeroCoreAnimationViewContext::clean() {
    HeroAnimatorViewContext::clean();
    overlayLayer = nullptr;
}

}  // namespace zova
