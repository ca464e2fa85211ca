/*
 * Animates a snapshot's layer properties with Core Animation, along with a content layer of equal
 * bounds and a colour overlay. layerValues turns a target state into values by key path, and
 * presentedValue reads what is on screen for the same paths. runAnimations goes through the start
 * and end pairs held in state and hands each to runAnimation, which builds the animation and
 * routes it to the layers concerned. Attached animations are remembered, so the next run can
 * remove them before it adds its own.
 */
#include "Transitions/Engine/HeroCoreAnimationViewContext.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Drawing/TimingCurve.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CAKeyframeAnimation.hpp"
#include "ui/CASpringAnimation.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGPath.hpp"
#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

namespace {

// Marks values meant for the overlay layer. The prefix is cut off before the path reaches Core
// Animation, so "overlay.opacity" animates that layer's "opacity".
constexpr std::string_view overlayPrefix = "overlay.";
constexpr std::string_view keyPrefix = "hero.";

bool isOverlayKey(std::string_view keyPath) { return keyPath.starts_with(overlayPrefix); }
std::string withoutOverlay(const std::string& keyPath) {
    return isOverlayKey(keyPath) ? keyPath.substr(overlayPrefix.size()) : keyPath;
}

// The choice in the given state wins over the context's own target state, even when it is false;
// with neither set, the bounds are resized.
bool scalesSize(const HeroTargetState& given, const HeroTargetState& own) {
    if (given.useScaleBasedSizeChange) return *given.useScaleBasedSizeChange;
    return own.useScaleBasedSizeChange.value_or(false);
}

void addShadowValues(const HeroTargetState& s, HeroCoreAnimationViewContext::Values& values) {
    if (!s.displayShadow) return;
    if (s.shadowColor) values["shadowColor"] = *s.shadowColor;
    if (s.shadowRadius) values["shadowRadius"] = *s.shadowRadius;
    if (s.shadowOpacity) values["shadowOpacity"] = ui::CGFloat(*s.shadowOpacity);
    if (s.shadowPath) values["shadowPath"] = *s.shadowPath;
    if (s.shadowOffset) values["shadowOffset"] = *s.shadowOffset;
}

}  // namespace

HeroCoreAnimationViewContext::HeroCoreAnimationViewContext(std::weak_ptr<HeroAnimator> animator,
                                                           std::shared_ptr<ui::UIView> snapshot,
                                                           HeroTargetState targetState, bool appearing)
    : HeroAnimatorViewContext(std::move(animator), std::move(snapshot), std::move(targetState), appearing),
      timingFunction(TimingCurve::named("standard")) {}

bool HeroCoreAnimationViewContext::canAnimate(const ui::UIView&, const HeroTargetState& s, bool) {
    return s.position || s.size || s.transform || s.cornerRadius || s.opacity || s.overlay || s.anchorPoint ||
           s.backgroundColor || s.borderColor || s.borderWidth || s.shadowOpacity || s.shadowRadius ||
           s.shadowOffset || s.shadowColor || s.shadowPath || s.contentsRect || s.forceAnimate;
}

HeroCoreAnimationViewContext::Values HeroCoreAnimationViewContext::layerValues(
    const HeroTargetState& s) const {
    Values values;
    std::optional<ui::CATransform3D> transform = s.transform;
    if (s.size) {
        // The size becomes a scale on top of the state's transform, and no "bounds.size" is
        // written. A 100 by 50 snapshot with a target of 200 by 50 gets a scale of 2 by 1.
        if (scalesSize(s, targetState)) {
            const ui::CGSize own = snapshot->bounds().size;
            // A snapshot without extent has nothing to scale by; its size is left alone.
            if (own.width != 0 && own.height != 0)
                transform = ui::CATransform3DScale(transform.value_or(ui::CATransform3DIdentity),
                                                   s.size->width / own.width, s.size->height / own.height, 1);
        } else {
            values["bounds.size"] = *s.size;
        }
    }
    if (s.position) values["position"] = *s.position;
    // Visual effect views are left out because their effect does not render properly at partial
    // opacity.
    if (s.opacity && !dynamic_cast<const ui::UIVisualEffectView*>(snapshot.get()))
        values["opacity"] = ui::CGFloat(*s.opacity);
    if (s.cornerRadius) values["cornerRadius"] = *s.cornerRadius;
    if (s.backgroundColor) values["backgroundColor"] = *s.backgroundColor;
    if (s.zPosition) values["zPosition"] = *s.zPosition;
    if (s.anchorPoint) values["anchorPoint"] = *s.anchorPoint;
    if (s.borderWidth) values["borderWidth"] = *s.borderWidth;
    if (s.borderColor) values["borderColor"] = *s.borderColor;
    addShadowValues(s, values);
    if (s.contentsRect) values["contentsRect"] = *s.contentsRect;
    if (s.contentsScale) values["contentsScale"] = *s.contentsScale;
    if (transform) values["transform"] = *transform;
    if (s.overlay) {
        values["overlay.backgroundColor"] = s.overlay->color;
        values["overlay.opacity"] = s.overlay->opacity;
    }
    return values;
}

// Only a first sublayer that fills the snapshot exactly counts as its content; otherwise the
// caller animates the snapshot's layer without it.
std::shared_ptr<ui::CALayer> HeroCoreAnimationViewContext::matchingContentLayer() const {
    const auto& sublayers = snapshot->layer()->sublayers();
    if (sublayers.empty() || sublayers.front()->bounds() != snapshot->bounds()) return nullptr;
    return sublayers.front();
}

const std::shared_ptr<ui::CALayer>& HeroCoreAnimationViewContext::ensureOverlayLayer() {
    if (!overlayLayer) {
        overlayLayer = ui::CALayer::make();
        overlayLayer->setFrame(snapshot->bounds());
        // Starts invisible, so creating it changes nothing on screen until an animation drives its
        // opacity.
        overlayLayer->setOpacity(0);
        snapshot->layer()->addSublayer(overlayLayer);
    }
    return overlayLayer;
}

// Gives the current time on the layer's own clock, which can differ from the media clock when a
// layer above it is paused, shifted or sped up. Begin times are built from this.
double HeroCoreAnimationViewContext::now() const {
    return snapshot->layer()->convertTime(ui::CACurrentMediaTime(), nullptr);
}

// While animations are attached, the presentation layer holds what is on screen and the model
// layer does not, so a new animation can start from there without a jump. An overlay not yet made,
// or a path without a value, gives an empty Value.
HeroCoreAnimationViewContext::Value HeroCoreAnimationViewContext::presentedValue(
    const std::string& keyPath) const {
    if (isOverlayKey(keyPath)) {
        if (!overlayLayer) return {};
        auto presented = overlayLayer->hasAnimations() ? overlayLayer->presentation() : nullptr;
        return (presented ? *presented : *overlayLayer).value(withoutOverlay(keyPath)).value_or(Value{});
    }
    const auto& layer = snapshot->layer();
    auto presented = layer->hasAnimations() ? layer->presentation() : nullptr;
    return (presented ? *presented : *layer).value(keyPath).value_or(Value{});
}

std::shared_ptr<ui::CAAnimation> HeroCoreAnimationViewContext::makeAnimation(
    const std::string& path, double beginTime, double duration, const Value& from, const Value& to) const {
    const std::string keyPath = withoutOverlay(path);
    std::shared_ptr<ui::CAAnimation> animation;
    const auto* f = std::get_if<ui::CGPoint>(&from);
    const auto* t = std::get_if<ui::CGPoint>(&to);
    if (keyPath == "position" && targetState.arc && f && t && std::abs(f->x - t->x) >= 1 &&
        std::abs(f->y - t->y) >= 1) {
        const ui::CGPoint mid{(f->x + t->x) / 2, (f->y + t->y) / 2};
        // The curve bends toward the corner of the box around both points. From (0, 100) to (100,
        // 0) the midpoint is (50, 50) and the corner (100, 100), so an arc of 1 puts the control
        // point at (100, 100), 0.5 at (75, 75) and 0 on the straight line. A move of less than 1
        // along either axis does not come here.
        const ui::CGPoint corner = t->y < f->y ? ui::CGPoint{t->x, f->y} : ui::CGPoint{f->x, t->y};
        const double arc = *targetState.arc;
        ui::CGMutablePath curve;
        curve.move(*f);
        curve.addQuadCurve(*t, {mid.x + (corner.x - mid.x) * arc, mid.y + (corner.y - mid.y) * arc});
        auto keyframes = ui::CAKeyframeAnimation::make(keyPath);
        keyframes->values = {from, to};
        keyframes->path = curve;
        keyframes->duration = duration;
        keyframes->timingFunctions = {timingFunction};
        animation = keyframes;
    } else if (keyPath == "cornerRadius" || !targetState.spring) {
        // Corner radius takes the timing curve even when a spring is set, so it does not bounce
        // with the other properties.
        auto basic = ui::CABasicAnimation::make(keyPath);
        basic->duration = duration;
        basic->fromValue = from;
        basic->toValue = to;
        basic->timingFunction = timingFunction;
        animation = basic;
    } else {
        auto spring = ui::CASpringAnimation::make(keyPath);
        spring->stiffness = targetState.spring->stiffness;
        spring->damping = targetState.spring->damping;
        // A spring runs until it settles and ignores the requested duration; runAnimation returns
        // this time, so the caller waits long enough.
        spring->duration = spring->settlingDuration();
        spring->fromValue = from;
        spring->toValue = to;
        animation = spring;
    }
    // Holds the start value during the delay and the end value after the finish. Without this the
    // layer would jump back to its model value, which is not changed here.
    animation->fillMode = ui::CAMediaTimingFillMode::both;
    animation->isRemovedOnCompletion = false;
    animation->beginTime = beginTime;
    return animation;
}

void HeroCoreAnimationViewContext::attach(const std::shared_ptr<ui::CAAnimation>& animation,
                                          const std::string& keyPath,
                                          const std::shared_ptr<ui::CALayer>& layer) {
    const std::string key = std::string(keyPrefix) + keyPath;
    animations.push_back({layer, key, animation});
    layer->add(animation, key);
}

double HeroCoreAnimationViewContext::runAnimation(const std::string& keyPath, double beginTime,
                                                  double duration, const Value& from, const Value& to) {
    auto animation = makeAnimation(keyPath, beginTime, duration, from, to);
    const auto* fromSize = std::get_if<ui::CGSize>(&from);
    const auto* toSize = std::get_if<ui::CGSize>(&to);
    if (isOverlayKey(keyPath)) {
        attach(animation, withoutOverlay(keyPath), ensureOverlayLayer());
    } else if (keyPath == "cornerRadius" || keyPath == "contentsRect" || keyPath == "contentsScale") {
        attach(animation, keyPath, snapshot->layer());
        // The content and the overlay get their own copies, so their corners and visible part
        // change together with the snapshot's.
        if (auto content = matchingContentLayer()) attach(animation->copy(), keyPath, content);
        if (overlayLayer) attach(animation->copy(), keyPath, overlayLayer);
    } else if (keyPath == "bounds.size" && fromSize && toSize) {
        // Sets the start size first, then changes to the target inside the captured view
        // animation. The animation made above is not attached in this case and supplies only its
        // duration, which for a spring is the settling time. Subtracting now() turns the begin
        // time back into a delay.
        resize(*snapshot, *fromSize);
        const ui::CGSize target = *toSize;
        captureViewAnimations(animation->duration, beginTime - now(),
                              [this, target] { resize(*snapshot, target); });
    } else {
        attach(animation, keyPath, snapshot->layer());
    }
    return animation->duration;
}

double HeroCoreAnimationViewContext::runAnimations(double delay, double duration) {
    // Old animations are removed before the list is cleared, as the list holds the only keys to
    // find them by. They stay on their layers after finishing, so nothing else here takes them
    // off.
    for (const auto& [layer, key, animation] : animations) layer->removeAnimation(key);
    if (targetState.timingFunction) timingFunction = targetState.timingFunction;
    animations.clear();
    double longest = duration;
    // One begin time is shared by the whole run, so the properties start together.
    const double begin = now() + delay;
    for (const auto& [keyPath, values] : state)
        longest = std::max(longest, runAnimation(keyPath, begin, duration, values.first, values.second));
    // The delay counts toward the total. With a delay of 0.2, a duration of 0.4 and a spring that
    // settles in 0.9, the result is 1.1.
    return longest + delay;
}

}  // namespace zova
