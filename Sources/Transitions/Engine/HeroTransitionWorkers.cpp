#include "Transitions/Engine/HeroTransition.hpp"

namespace zova {

std::vector<std::shared_ptr<HeroPreprocessor>> HeroTransition::builtInPreprocessors() { return {}; }

std::vector<std::shared_ptr<HeroAnimator>> HeroTransition::builtInAnimators() { return {}; }

}  // namespace zova
