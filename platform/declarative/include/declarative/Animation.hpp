#pragma once

#include <functional>
#include <optional>

#include "ui/UIViewAnimationOptions.hpp"

namespace declarative {

// How a change moves from the old look to the new: a timing curve over a duration, after a
// delay. Changes made inside `withAnimation`, or below an `.animation(_, value)` whose value
// changed, are animated through view animations on the shared clock.
struct Animation {
    enum class Curve { easeInOut, easeIn, easeOut, linear };
    Curve curve = Curve::easeInOut;
    double duration = 0.35;
    double delay = 0;
    friend bool operator==(const Animation&, const Animation&) = default;

    static Animation defaultAnimation() { return {}; }
    static Animation easeInOut(double duration = 0.35) { return {Curve::easeInOut, duration}; }
    static Animation easeIn(double duration = 0.35) { return {Curve::easeIn, duration}; }
    static Animation easeOut(double duration = 0.35) { return {Curve::easeOut, duration}; }
    static Animation linear(double duration = 0.35) { return {Curve::linear, duration}; }
    Animation delayed(double seconds) const {
        Animation copy = *this;
        copy.delay = seconds;
        return copy;
    }

    ui::UIViewAnimationOptions options() const;
};

// Runs `body` (state changes) so that the update they cause animates with `animation`
// (nothing: without animation, as the platform's `withAnimation(nil)`).
void withAnimation(std::optional<Animation> animation, const std::function<void()>& body);
inline void withAnimation(const std::function<void()>& body) {
    withAnimation(Animation::defaultAnimation(), body);
}

// The animation of the change being made now (set inside `withAnimation`).
std::optional<Animation> currentTransactionAnimation();

}  // namespace declarative
