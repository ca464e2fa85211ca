/*
 * Looks up the running transition's context through the weak coordinator link, as a borrowed
 * pointer.
 */
#include "Transitions/Engine/BasePreprocessor.hpp"

#include "Transitions/Engine/HeroTransition.hpp"

namespace zova {

HeroContext* BasePreprocessor::context() const {
    auto transition = hero();
    return transition ? transition->context().get() : nullptr;
}

}  // namespace zova
