#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Transitions/Engine/HeroAnimatorViewContext.hpp"
#include "ui/CAAnimation.hpp"
#include "ui/CAAnimationValue.hpp"
#include "ui/CALayer.hpp"

namespace zova {

// Animates a snapshot's layer properties towards its target state: one layer animation per key
// path (basic, spring, or a curved path for arced moves), all of them pausable at an offset,
// resumable forwards or back from where the view is, and changeable while the transition runs.
// Size changes scale the transform or resize the snapshot and its subviews in a view animation
// whose layer animations the context takes over. Key paths beginning "overlay." address a plain
// sublayer that lays a colour over the snapshot; every animation goes under "hero." and its key.
class HeroCoreAnimationViewContext final : public HeroAnimatorViewContext {
public:
    using Value = ui::CAAnimationValue;
    using Values = std::map<std::string, Value>;

    HeroCoreAnimationViewContext(std::weak_ptr<HeroAnimator> animator, std::shared_ptr<ui::UIView> snapshot,
                                 HeroTargetState targetState, bool appearing);

    static bool canAnimate(const ui::UIView& view, const HeroTargetState& state, bool appearing);

    void apply(const HeroTargetState& state) override;
    void changeTarget(const HeroTargetState& state, bool isDestination) override;
    double resume(double timePassed, HeroAnimator::Direction direction) override;
    void seekTo(double timePassed) override;
    void clean() override;
    double startAnimating() override;

    // What each animated key path runs between.
    std::map<std::string, std::pair<Value, Value>> state;
    ui::CAMediaTimingFunctionRef timingFunction;
    struct Attached {
        std::shared_ptr<ui::CALayer> layer;
        std::string key;
        std::shared_ptr<ui::CAAnimation> animation;
    };
    std::vector<Attached> animations;
    std::shared_ptr<ui::CALayer> overlayLayer;

    Values layerValues(const HeroTargetState& state) const;
    Value presentedValue(const std::string& keyPath) const;
    std::shared_ptr<ui::CAAnimation> makeAnimation(const std::string& keyPath, double beginTime,
                                                   double duration, const Value& from, const Value& to) const;
    double runAnimation(const std::string& keyPath, double beginTime, double duration, const Value& from,
                        const Value& to);
    double runAnimations(double delay, double duration);
    void attach(const std::shared_ptr<ui::CAAnimation>& animation, const std::string& keyPath,
                const std::shared_ptr<ui::CALayer>& layer);

private:
    std::shared_ptr<ui::CALayer> matchingContentLayer() const;
    const std::shared_ptr<ui::CALayer>& ensureOverlayLayer();
    double now() const;
    void resize(ui::UIView& view, ui::CGSize size);
    void captureViewAnimations(double duration, double delay, const std::function<void()>& animations);
    void rebuildFromPresented(HeroAnimator::Direction direction);
};

}  // namespace zova
