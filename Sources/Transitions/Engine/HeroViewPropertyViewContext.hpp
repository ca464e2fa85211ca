#pragma once

#include <memory>

#include "Transitions/Engine/HeroAnimatorViewContext.hpp"

namespace ui {
class UIViewPropertyAnimator;
class UIVisualEffect;
}  // namespace ui

namespace zova {

// Fades a blur or vibrancy view's effect (which layer opacity cannot fade) between present and
// none with a property animator that can pause at a fraction, resume and reverse.
class HeroViewPropertyViewContext final : public HeroAnimatorViewContext {
public:
    using HeroAnimatorViewContext::HeroAnimatorViewContext;
    ~HeroViewPropertyViewContext() override;

    static bool canAnimate(const ui::UIView& view, const HeroTargetState& state, bool appearing);

    double resume(double timePassed, HeroAnimator::Direction direction) override;
    void seekTo(double timePassed) override;
    void clean() override;
    double startAnimating() override;

    std::shared_ptr<ui::UIViewPropertyAnimator> viewPropertyAnimator;
    std::shared_ptr<ui::UIVisualEffect> endEffect;
    std::shared_ptr<ui::UIVisualEffect> startEffect;

private:
    void stopAnimator();
};

}  // namespace zova
