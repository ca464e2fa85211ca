#pragma once

#include <memory>

#include "Transitions/Engine/HeroPreprocessor.hpp"

namespace zova {

class HeroContext;

// The common base of the built-in preprocessors: the weak link to the running coordinator and
// its context (null when either is gone, in which case a preprocessor changes nothing).
class BasePreprocessor : public HeroPreprocessor {
public:
    using Views = std::vector<std::shared_ptr<ui::UIView>>;

    std::shared_ptr<HeroTransition> hero() const override { return hero_.lock(); }
    void setHero(std::weak_ptr<HeroTransition> hero) override { hero_ = std::move(hero); }
    HeroContext* context() const;
    void process(const Views& /*fromViews*/, const Views& /*toViews*/) override {}

private:
    std::weak_ptr<HeroTransition> hero_;
};

// Pairs each destination view with the source view of its hero id: the pair shares the
// destination's timing, names each other as `source`, and the lower view fades unless both are
// opaque (or either must not fade).
class MatchPreprocessor final : public BasePreprocessor {
public:
    void process(const Views& fromViews, const Views& toViews) override;
};

}  // namespace zova

namespace zova {

// Moves views that name a `source` id onto the view of that id on the other screen: their target
// state takes that view's place in the container, its size when it differs, and the layer look
// in which the two differ.
class SourcePreprocessor final : public BasePreprocessor {
public:
    void process(const Views& fromViews, const Views& toViews) override;
    void prepareFor(const std::shared_ptr<ui::UIView>& view, const std::shared_ptr<ui::UIView>& targetView);
};

}  // namespace zova

namespace zova {

// Drops the target states of the subviews (or all descendants) of views that ask to ignore
// their subviews' modifiers, so those move only with their parent. Runs first.
class IgnoreSubviewModifiersPreprocessor final : public BasePreprocessor {
public:
    void process(const Views& fromViews, const Views& toViews) override;
    void removeSubviewStates(const Views& views);
    void removeStatesRecursively(const std::shared_ptr<ui::UIView>& parent);
};

// Applies the conditional modifiers whose condition holds, in order, source views first.
class ConditionalPreprocessor final : public BasePreprocessor {
public:
    void process(const Views& fromViews, const Views& toViews) override;
    void evaluateConditions(const Views& views, bool appearing);
};

// Staggers the start delays of a cascading view's subviews in the cascade's spatial order; a
// subview's whole subtree starts together. Runs last of the built-in preprocessors.
class CascadePreprocessor final : public BasePreprocessor {
public:
    void process(const Views& fromViews, const Views& toViews) override;
    void applyCascade(const Views& views);

private:
    void setCascadeDelay(const std::shared_ptr<ui::UIView>& view, bool delayMatchedViews, double delay,
                         double finalDelay);
};

}  // namespace zova

#include "Transitions/Engine/HeroDefaultAnimationType.hpp"
#include "ui/CGPoint.hpp"

namespace zova {

// Gives the two screens' root views their whole-screen animation: the coordinator's default, or
// when that is automatic the type the navigation controller, tab-bar controller or presented
// (dismissed) controller names, or when that is automatic too a push, slide or fade, unless an
// animator already animates a root view.
class DefaultAnimationPreprocessor final : public BasePreprocessor {
public:
    void process(const Views& fromViews, const Views& toViews) override;
    // Where a view lies off screen in `direction`: a container's width or height away.
    ui::CGPoint offscreenOffset(HeroDefaultAnimationType::Direction direction, bool appearing) const;

private:
    std::optional<HeroDefaultAnimationType> chosenAnimation() const;
    void applyAnimation(const HeroDefaultAnimationType& type, const std::shared_ptr<ui::UIView>& toView,
                        const std::shared_ptr<ui::UIView>& fromView);
    void applyFade(const std::shared_ptr<ui::UIView>& toView, const std::shared_ptr<ui::UIView>& fromView);
};

}  // namespace zova
