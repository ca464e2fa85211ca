#pragma once

#include "Transitions/Engine/HeroTransitionState.hpp"

namespace zova {

class HeroTransition;

// Hears every state change and every progress change of a coordinator.
class HeroTransitionDelegate {
public:
    virtual ~HeroTransitionDelegate() = default;
    virtual void heroTransitionDidUpdateState(HeroTransition& transition, HeroTransitionState state) = 0;
    virtual void heroTransitionDidUpdateProgress(HeroTransition& transition, double progress) = 0;
};

// Hears the progress of one transition (registered for that transition only).
class HeroProgressUpdateObserver {
public:
    virtual ~HeroProgressUpdateObserver() = default;
    virtual void heroDidUpdateProgress(double progress) = 0;
};

}  // namespace zova
