/*
 * Keeps the animation settings of view controllers in one shared table and provides the
 * `hero(controller)` wrappers that reach them. The settings live in the table and not in the
 * wrapper, so separate wrappers of one controller see the same values. Whether a controller is
 * enabled is not stored there but read from its transitioning delegate.
 */
#include "Transitions/Engine/HeroConfiguration.hpp"

#include "Transitions/Engine/AssociatedValues.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UITabBarController.hpp"

namespace zova {

namespace {

// A function-local static is built on first call, so use during static initialization does not
// depend on the order of source files.
AssociatedValues<ui::UIViewController, HeroViewControllerConfig>& configs() {
    static AssociatedValues<ui::UIViewController, HeroViewControllerConfig> table;
    return table;
}

}  // namespace

// Even reading creates a default entry. The reference stays good while the controller lives:
// growth of the map does not move its entries, and the sweep removes only those of dead
// controllers.
HeroViewControllerConfig& HeroExtension<ui::UIViewController>::viewControllerConfig() const {
    return configs().of(base_);
}

// Any coordinator serving as delegate counts as enabled, not just the shared one.
bool HeroExtension<ui::UIViewController>::isEnabled() const {
    auto delegate = base_.transitioningDelegate.lock();
    return dynamic_cast<HeroTransition*>(delegate.get()) != nullptr;
}

void HeroExtension<ui::UIViewController>::setIsEnabled(bool enabled) const {
    // This return also protects other delegates: disabling a controller whose delegate is not a
    // coordinator leaves that delegate in place. Enabling such a controller replaces it.
    if (enabled == isEnabled()) return;
    if (enabled)
        base_.transitioningDelegate = Hero::shared();
    else
        base_.transitioningDelegate.reset();
}

void HeroExtension<ui::UIViewController>::setModalAnimationTypeString(
    std::optional<std::string_view> text) const {
    setModalAnimationType(animationTypeFromText(text));
}

HeroExtension<ui::UINavigationController>::HeroExtension(ui::UINavigationController& base)
    : HeroExtension<ui::UIViewController>(base) {}

void HeroExtension<ui::UINavigationController>::setNavigationAnimationTypeString(
    std::optional<std::string_view> text) const {
    setNavigationAnimationType(animationTypeFromText(text));
}

HeroExtension<ui::UITabBarController>::HeroExtension(ui::UITabBarController& base)
    : HeroExtension<ui::UIViewController>(base) {}

void HeroExtension<ui::UITabBarController>::setTabBarAnimationTypeString(
    std::optional<std::string_view> text) const {
    setTabBarAnimationType(animationTypeFromText(text));
}

HeroExtension<ui::UIViewController> hero(ui::UIViewController& controller) {
    return HeroExtension<ui::UIViewController>(controller);
}

HeroExtension<ui::UINavigationController> hero(ui::UINavigationController& controller) {
    return HeroExtension<ui::UINavigationController>(controller);
}

HeroExtension<ui::UITabBarController> hero(ui::UITabBarController& controller) {
    return HeroExtension<ui::UITabBarController>(controller);
}

// Missing, unparsable and empty text all mean automatic, so setting null resets a type. When the
// text lists several types, the last one wins.
HeroDefaultAnimationType animationTypeFromText(std::optional<std::string_view> text) {
    if (!text) return HeroDefaultAnimationType::automatic();
    auto types = HeroDefaultAnimationType::parseList(*text);
    if (!types || types->empty()) return HeroDefaultAnimationType::automatic();
    return types->back();
}

}  // namespace zova
