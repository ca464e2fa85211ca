/*
 * Holds the animation of the running change in thread-local variables and turns a curve into UIKit
 * options. `withAnimation` sets the variables around a body, and code called from that body reads
 * them through `currentTransactionAnimation`.
 */
#include "declarative/Animation.hpp"

namespace declarative {

namespace {
// The transaction of the change being made on this thread.
thread_local std::optional<Animation> currentAnimation;
thread_local bool insideTransaction = false;
}  // namespace

ui::UIViewAnimationOptions Animation::options() const {
    using Options = ui::UIViewAnimationOptions;
    auto curveOption = Options::curveEaseInOut;
    switch (curve) {
        case Curve::easeInOut:
            curveOption = Options::curveEaseInOut;
            break;
        case Curve::easeIn:
            curveOption = Options::curveEaseIn;
            break;
        case Curve::easeOut:
            curveOption = Options::curveEaseOut;
            break;
        case Curve::linear:
            curveOption = Options::curveLinear;
            break;
    }
    // Animations start from what is on screen, so an interrupted one continues smoothly.
    return curveOption | Options::beginFromCurrentState | Options::allowUserInteraction;
}

void withAnimation(std::optional<Animation> animation, const std::function<void()>& body) {
    // Calls may nest: with A outside and no animation inside, the inner body reads none, and the
    // rest of the outer body reads A again.
    auto savedAnimation = currentAnimation;
    auto savedInside = insideTransaction;
    currentAnimation = animation;
    insideTransaction = true;
    body();
    currentAnimation = savedAnimation;
    insideTransaction = savedInside;
}

// Gives nullopt outside a transaction and also inside one opened without an animation.
std::optional<Animation> currentTransactionAnimation() {
    return insideTransaction ? currentAnimation : std::nullopt;
}

}  // namespace declarative
