/*
 * Makes the built-in workers that `prepareWorkers` puts ahead of the plugins. Each call returns
 * new objects, so no worker state passes from one transition to the next.
 */
#include "Transitions/Engine/BasePreprocessor.hpp"
#include "Transitions/Engine/HeroCoreAnimationViewContext.hpp"
#include "Transitions/Engine/HeroDefaultAnimator.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroViewPropertyViewContext.hpp"

namespace zova {

// The list order is the order in which `start` runs them, so moving an entry changes what later
// ones find in the context.
std::vector<std::shared_ptr<HeroPreprocessor>> HeroTransition::builtInPreprocessors() {
    return {std::make_shared<IgnoreSubviewModifiersPreprocessor>(),
            std::make_shared<ConditionalPreprocessor>(),
            std::make_shared<DefaultAnimationPreprocessor>(),
            std::make_shared<MatchPreprocessor>(),
            std::make_shared<SourcePreprocessor>(),
            std::make_shared<CascadePreprocessor>()};
}

// One animator drives layers and the other visual effects, and both are offered each view.
std::vector<std::shared_ptr<HeroAnimator>> HeroTransition::builtInAnimators() {
    return {std::make_shared<HeroDefaultAnimator<HeroCoreAnimationViewContext>>(),
            std::make_shared<HeroDefaultAnimator<HeroViewPropertyViewContext>>()};
}

}  // namespace zova
