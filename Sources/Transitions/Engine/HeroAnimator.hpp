#pragma once

#include <memory>
#include <vector>

#include "Transitions/Engine/HeroTargetState.hpp"

namespace ui {
class UIView;
}

namespace zova {

class HeroTransition;

// A worker that animates the views it claims towards their target states and can be sought,
// resumed (forwards or back) and retargeted while the transition runs; made fresh for each
// transition. Durations are seconds; an infinite one from `animate` asks for interactive progress.
class HeroAnimator {
public:
    using Views = std::vector<std::shared_ptr<ui::UIView>>;
    enum class Direction { forward, reverse };

    virtual ~HeroAnimator() = default;
    virtual std::shared_ptr<HeroTransition> hero() const = 0;
    virtual void setHero(std::weak_ptr<HeroTransition> hero) = 0;
    virtual bool canAnimate(const std::shared_ptr<ui::UIView>& view, bool appearing) = 0;
    virtual double animate(const Views& fromViews, const Views& toViews) = 0;
    virtual void clean() = 0;
    virtual void seekTo(double timePassed) = 0;
    virtual double resume(double timePassed, Direction direction) = 0;
    virtual void apply(const HeroTargetState& state, const std::shared_ptr<ui::UIView>& view) = 0;
    virtual void changeTarget(const HeroTargetState& state, bool isDestination,
                              const std::shared_ptr<ui::UIView>& view) = 0;
};

}  // namespace zova
