// The ignore-subviews, conditional and cascade preprocessors: declarative settings of container
// views turned into changes of other views' target states.
#include "Transitions/Engine/BasePreprocessor.hpp"
#include "Transitions/Engine/HeroConditionalContext.hpp"
#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "ui/UITableView.hpp"

namespace zova {

namespace {

using ViewPtr = std::shared_ptr<ui::UIView>;

// Whose subviews a setting means: the view's, except a table view's first subview's (its cells).
ViewPtr subviewParent(const ViewPtr& view) {
    if (dynamic_cast<ui::UITableView*>(view.get()) && !view->subviews().empty())
        return view->subviews().front();
    return view;
}

}  // namespace

// Both sides are handled alike, each list with its own containers' settings.
void IgnoreSubviewModifiersPreprocessor::process(const Views& fromViews, const Views& toViews) {
    removeSubviewStates(fromViews);
    removeSubviewStates(toViews);
}

void IgnoreSubviewModifiersPreprocessor::removeSubviewStates(const Views& views) {
    auto* context = this->context();
    if (!context) return;
    for (const auto& view : views) {
        // An unset flag differs from a false one: unset leaves the subviews' states alone, while
        // false still clears those of the direct subviews.
        const auto state = (*context)[view];
        if (!state || !state->ignoreSubviewModifiers) continue;
        const auto parent = subviewParent(view);
        if (*state->ignoreSubviewModifiers) {
            removeStatesRecursively(parent);
        } else {
            // Only one level is cleared here, so grandchildren keep their states.
            for (const auto& subview : parent->subviews()) context->setState(subview, std::nullopt);
        }
    }
}

// Clears the states of everything below the parent, depth first. The parent's own state stays,
// which lets a container animate as a whole while its contents have no modifiers of their own.
void IgnoreSubviewModifiersPreprocessor::removeStatesRecursively(const ViewPtr& parent) {
    auto* context = this->context();
    if (!context) return;
    for (const auto& subview : parent->subviews()) {
        context->setState(subview, std::nullopt);
        removeStatesRecursively(subview);
    }
}

void ConditionalPreprocessor::process(const Views& fromViews, const Views& toViews) {
    evaluateConditions(fromViews, false);
    evaluateConditions(toViews, true);
}

// Tests each condition of a view against the hero object, the view and its side of the transition,
// where appearing is true for the destination views. Conditions are independent: when several
// hold, their modifiers are appended one after another in list order.
void ConditionalPreprocessor::evaluateConditions(const Views& views, bool appearing) {
    auto* context = this->context();
    if (!context) return;
    for (const auto& view : views) {
        const auto state = (*context)[view];
        if (!state || !state->conditionalModifiers) continue;
        for (const auto& [condition, modifiers] : *state->conditionalModifiers) {
            const HeroConditionalContext conditional{hero(), view, appearing};
            // An empty condition counts as not met; calling it would fail.
            if (!condition || !condition(conditional)) continue;
            // The state is fetched from the context again because the modifiers must land in the
            // stored state that later steps read.
            if (auto* current = context->state(view)) current->append(modifiers);
        }
    }
}

void CascadePreprocessor::process(const Views& fromViews, const Views& toViews) {
    applyCascade(fromViews);
    applyCascade(toViews);
}

// Spreads a container's delay over its subviews in the order the direction gives. With a delay of
// 0.2, a delta of 0.1 and three subviews, they get 0.2, 0.3 and 0.4, and the final delay is 0.5.
void CascadePreprocessor::applyCascade(const Views& views) {
    auto* context = this->context();
    if (!context) return;
    for (const auto& view : views) {
        const auto state = (*context)[view];
        if (!state || !state->cascade) continue;
        const auto [delta, direction, delayMatchedViews] = *state->cascade;
        const auto ordered = direction.sorted(subviewParent(view)->subviews());
        const double base = state->delay;
        // One step past the last subview's delay, so matched views given this value start after
        // the whole cascade.
        const double finalDelay = base + delta * static_cast<double>(ordered.size());
        for (std::size_t i = 0; i < ordered.size(); ++i)
            setCascadeDelay(ordered[i], delayMatchedViews, base + delta * static_cast<double>(i), finalDelay);
    }
}

// Applies one delay to a view and its entire subtree, so descendants move in step with the subview
// they belong to. The caller has already checked the context.
void CascadePreprocessor::setCascadeDelay(const ViewPtr& view, bool delayMatchedViews, double delay,
                                          double finalDelay) {
    auto* context = this->context();
    // A paired view does not take the staggered delay. Both halves get the final delay when
    // matched views are to be delayed, and otherwise keep their own.
    if (auto partner = context->pairedView(view)) {
        if (delayMatchedViews) {
            if (auto* state = context->state(view)) state->delay = finalDelay;
            if (auto* state = context->state(partner)) state->delay = finalDelay;
        }
    } else if (auto* state = context->state(view)) {
        state->delay = delay;
    }
    // Runs for paired views too, since unpaired views inside them still need the staggered delay.
    for (const auto& subview : view->subviews())
        setCascadeDelay(subview, delayMatchedViews, delay, finalDelay);
}

}  // namespace zova
