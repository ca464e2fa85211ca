#pragma once

#include <optional>

namespace zova {

// The phase of the coordinator's current transition; every engine operation checks it first.
enum class HeroTransitionState {
    possible = 0,    // no transition; a new one may begin
    notified = 1,    // announced: view controllers and direction are known
    starting = 2,    // the preparing phase runs
    animating = 3,   // animators run; progress is meaningful
    completing = 4,  // the ending runs
};

// 0 to 4 in declared order; none for anything else.
inline std::optional<HeroTransitionState> heroTransitionState(int rawValue) {
    if (rawValue < 0 || rawValue > 4) return std::nullopt;
    return static_cast<HeroTransitionState>(rawValue);
}

}  // namespace zova
