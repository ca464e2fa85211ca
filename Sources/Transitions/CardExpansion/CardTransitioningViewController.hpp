#pragma once

namespace zova {

// The hooks of a screen that opens by growing out of a card and closes by shrinking onto it.
// During one open and one close they are called in this order, on the main thread:
//   1. prepareCardPresentation: before the opening animation is set up;
//   2. animateCardPresentation: first thing inside the opening animation;
//   3. finishCardPresentation: when the opening has ended, before the transition completes;
//   4. prepareCardDismissal: before the closing animation is set up;
//   5. animateCardDismissal: first thing inside the closing animation;
//   6. finishCardDismissal: when the closing has ended, before the transition completes.
// `aspectRatio` is the card's height over its width; `cornerRadius` is the radius the full-size
// screen needs so that, scaled down onto the card, its corners read as the card's; `duration`
// is the whole animation's. A screen adopts the hooks by deriving from this class and being the
// first controller of the navigation stack that is presented; every hook may stay empty.
class CardTransitioningViewController {
public:
    virtual ~CardTransitioningViewController() = default;

    virtual void prepareCardPresentation(double /*aspectRatio*/, double /*cornerRadius*/,
                                         double /*duration*/) {}
    virtual void animateCardPresentation() {}
    virtual void finishCardPresentation() {}
    virtual void prepareCardDismissal(double /*aspectRatio*/, double /*cornerRadius*/, double /*duration*/) {}
    virtual void animateCardDismissal() {}
    virtual void finishCardDismissal() {}
};

}  // namespace zova
