/*
 * Answers the questions of conditional modifiers and defines the ready-made conditions built on
 * them. Each query locks the weak links afresh, so it reports the transition as it is at that
 * moment and keeps nothing alive after returning. Matching goes through the context's pairing of
 * views, whereas the side a view is on comes from the stored `isAppearing` flag.
 */
#include "Transitions/Engine/HeroConditionalContext.hpp"

#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "ui/UIView.hpp"

namespace zova {

std::shared_ptr<ui::UIViewController> HeroConditionalContext::fromViewController() const {
    auto transition = hero.lock();
    return transition ? transition->fromViewController : nullptr;
}

std::shared_ptr<ui::UIViewController> HeroConditionalContext::toViewController() const {
    auto transition = hero.lock();
    return transition ? transition->toViewController : nullptr;
}

std::shared_ptr<ui::UIViewController> HeroConditionalContext::currentViewController() const {
    // The controller on the view's own side; `otherViewController` is its mirror, so the two
    // change places between source and destination views.
    return isAppearing ? toViewController() : fromViewController();
}

std::shared_ptr<ui::UIViewController> HeroConditionalContext::otherViewController() const {
    return isAppearing ? fromViewController() : toViewController();
}

std::shared_ptr<ui::UIView> HeroConditionalContext::matchedView() const {
    auto transition = hero.lock();
    auto subject = view.lock();
    // The coordinator can be alive without a context, so the context is tested separately from the
    // lock.
    if (!transition || !transition->context() || !subject) return nullptr;
    return transition->context()->pairedView(subject);
}

bool HeroConditionalContext::isMatched() const { return matchedView() != nullptr; }

bool HeroConditionalContext::isPresenting() const {
    auto transition = hero.lock();
    return transition && transition->isPresenting;
}

bool HeroConditionalContext::isInTabbarController() const {
    auto transition = hero.lock();
    return transition && transition->inTabBarController;
}

bool HeroConditionalContext::isInNavbarController() const {
    auto transition = hero.lock();
    return transition && transition->inNavigationController;
}

// The search starts at the superview, so a match of the view itself does not count. It ends before
// the container, or at the top of the hierarchy for a view outside it.
std::optional<std::pair<std::shared_ptr<ui::UIView>, std::shared_ptr<ui::UIView>>>
HeroConditionalContext::matchedAncestorView() const {
    auto transition = hero.lock();
    auto subject = view.lock();
    if (!transition || !transition->context() || !subject) return std::nullopt;
    const auto& context = *transition->context();
    for (auto ancestor = subject->superview(); ancestor && ancestor != context.container();
         ancestor = ancestor->superview()) {
        // Returning at the first hit gives the nearest match: for a label in a paired card on a
        // paired screen, the card and its partner.
        if (auto partner = context.pairedView(ancestor)) return std::pair(ancestor, partner);
    }
    return std::nullopt;
}

bool HeroConditionalContext::isAncestorViewMatched() const { return matchedAncestorView().has_value(); }

// The condition is only stored here and is evaluated later with a context for the view at hand.
// This and the conditions below capture nothing, so they depend on no object's lifetime.
HeroModifierPtr HeroModifier::whenMatched(HeroModifiers modifiers) {
    return when([](const HeroConditionalContext& c) { return c.isMatched(); }, std::move(modifiers));
}

HeroModifierPtr HeroModifier::whenPresenting(HeroModifiers modifiers) {
    return when([](const HeroConditionalContext& c) { return c.isPresenting(); }, std::move(modifiers));
}

HeroModifierPtr HeroModifier::whenDismissing(HeroModifiers modifiers) {
    // Being a plain negation, this also holds when the coordinator is gone, because `isPresenting`
    // then answers false.
    return when([](const HeroConditionalContext& c) { return !c.isPresenting(); }, std::move(modifiers));
}

HeroModifierPtr HeroModifier::whenAppearing(HeroModifiers modifiers) {
    return when([](const HeroConditionalContext& c) { return c.isAppearing; }, std::move(modifiers));
}

HeroModifierPtr HeroModifier::whenDisappearing(HeroModifiers modifiers) {
    return when([](const HeroConditionalContext& c) { return !c.isAppearing; }, std::move(modifiers));
}

}  // namespace zova
