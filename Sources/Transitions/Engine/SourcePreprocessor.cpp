/*
 * Gives a view whose state names a source id the place and look of its counterpart on the other
 * side, so that it starts from or ends at that counterpart. The pass walks both view lists, looks
 * each id up in the opposite side's map and writes the result into the view's target state in the
 * shared context. Geometry is expressed relative to the transition's container, while layer
 * properties are written where the two layers differ.
 */
#include "Transitions/Engine/BasePreprocessor.hpp"
#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/TransitionViews.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {

// On equal values the field is left as it was, so a value set earlier survives.
template <typename T>
void takeWhenDifferent(std::optional<T>& field, const T& own, const T& target) {
    if (own != target) field = target;
}

// Corner radius is the one property here that yields to a value already in the state. The others
// are overwritten whenever the layers differ.
void takeLayerLook(HeroTargetState& state, const ui::CALayer& own, const ui::CALayer& target) {
    if (!state.cornerRadius && own.cornerRadius() != target.cornerRadius())
        state.cornerRadius = target.cornerRadius();
    if (own.shadowColor() != target.shadowColor()) state.shadowColor = target.shadowColor();
    takeWhenDifferent(state.shadowOpacity, own.shadowOpacity(), target.shadowOpacity());
    takeWhenDifferent(state.shadowOffset, own.shadowOffset(), target.shadowOffset());
    takeWhenDifferent(state.shadowRadius, own.shadowRadius(), target.shadowRadius());
    if (own.shadowPath() != target.shadowPath()) state.shadowPath = target.shadowPath();
    takeWhenDifferent(state.contentsRect, own.contentsRect(), target.contentsRect());
    takeWhenDifferent(state.contentsScale, own.contentsScale(), target.contentsScale());
    takeWhenDifferent(state.anchorPoint, own.anchorPoint(), target.anchorPoint());
}

}  // namespace

void SourcePreprocessor::process(const Views& fromViews, const Views& toViews) {
    auto* context = this->context();
    if (!context) return;
    // An id with no match on the other side is skipped, leaving the view's state as it was.
    auto resolve = [&](const Views& views, const HeroContext::IDMap& otherSide) {
        for (const auto& view : views) {
            const auto state = (*context)[view];
            if (!state || !state->source) continue;
            if (auto found = otherSide.find(*state->source); found != otherSide.end())
                prepareFor(view, found->second);
        }
    };
    resolve(fromViews, context->heroIDToDestinationView());
    resolve(toViews, context->heroIDToSourceView());
}

void SourcePreprocessor::prepareFor(const std::shared_ptr<ui::UIView>& view,
                                    const std::shared_ptr<ui::UIView>& targetView) {
    auto* context = this->context();
    auto superview = targetView ? targetView->superview() : nullptr;
    HeroTargetState* state = context ? context->state(view) : nullptr;
    // Without its context, a target in a tree or a state of its own the view is left alone.
    if (!state || !superview) return;
    const auto& container = context->container();
    const auto& targetLayer = *targetView->layer();
    // A layer's position is in its superview's coordinates, hence the conversion from the target's
    // superview and not from the target itself.
    state->position = superview->convert(targetLayer.position(), container.get());
    state->transform = accumulatedTransform(targetLayer, container->layer().get());
    state->coordinateSpace = HeroCoordinateSpace::global;
    // With equal sizes an earlier size in the state is cleared, not kept.
    if (view->bounds().size != targetView->bounds().size)
        state->size = targetView->bounds().size;
    else
        state->size.reset();
    takeLayerLook(*state, *view->layer(), targetLayer);
}

}  // namespace zova
