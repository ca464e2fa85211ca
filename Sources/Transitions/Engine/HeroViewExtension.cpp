/*
 * Keeps the engine's per-view settings in one side table keyed by the view, so the wrapper itself
 * carries no data. Getters look a view up and fall back to a default when it has no entry. Setters
 * go through the table's other access path and write a single field, leaving the rest as they
 * were.
 */
#include "Transitions/Engine/HeroViewExtension.hpp"

#include "Transitions/Engine/AssociatedValues.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {

// Each field can be unset on its own, so storing one setting does not give values to the others.
struct ViewValues {
    std::optional<std::string> id;
    std::function<bool()> isEnabled;
    std::optional<bool> isEnabledForSubviews;
    std::optional<HeroModifiers> modifiers;
    std::optional<ui::CGFloat> storedAlpha;
};

// The table is a function-local static, built on first use, so it does not depend on the
// initialization order of other files.
AssociatedValues<ui::UIView, ViewValues>& table() {
    static AssociatedValues<ui::UIView, ViewValues> values;
    return values;
}

// Null when the view has no entry, which every getter must check.
const ViewValues* valuesOf(const ui::UIView& view) { return table().find(view); }

}  // namespace

std::optional<std::string> HeroExtension<ui::UIView>::id() const {
    const auto* values = valuesOf(base_);
    return values ? values->id : std::nullopt;
}

// None clears the id, and the view is then no longer paired by the matching preprocessor.
void HeroExtension<ui::UIView>::setID(std::optional<std::string> id) const {
    table().of(base_).id = std::move(id);
}

std::function<bool()> HeroExtension<ui::UIView>::isEnabled() const {
    const auto* values = valuesOf(base_);
    // An empty function counts as unset, so the caller always receives something it can call.
    if (values && values->isEnabled) return values->isEnabled;
    return [] { return true; };
}

void HeroExtension<ui::UIView>::setIsEnabled(std::function<bool()> test) const {
    table().of(base_).isEnabled = std::move(test);
}

// Wraps the fixed answer in a test, so both overloads store the same kind of value.
void HeroExtension<ui::UIView>::setIsEnabled(bool enabled) const {
    setIsEnabled([enabled] { return enabled; });
}

bool HeroExtension<ui::UIView>::isEnabledForSubviews() const {
    const auto* values = valuesOf(base_);
    // The default of true applies both to a view without an entry and to an entry where this field
    // was never set.
    return values ? values->isEnabledForSubviews.value_or(true) : true;
}

void HeroExtension<ui::UIView>::setIsEnabledForSubviews(bool enabled) const {
    table().of(base_).isEnabledForSubviews = enabled;
}

std::optional<HeroModifiers> HeroExtension<ui::UIView>::modifiers() const {
    const auto* values = valuesOf(base_);
    return values ? values->modifiers : std::nullopt;
}

void HeroExtension<ui::UIView>::setModifiers(std::optional<HeroModifiers> modifiers) const {
    table().of(base_).modifiers = std::move(modifiers);
}

void HeroExtension<ui::UIView>::setModifierString(std::optional<std::string_view> text) const {
    // Both no text and a failed parse arrive as none, which overwrites earlier modifiers.
    setModifiers(text ? HeroModifier::parseList(*text) : std::nullopt);
}

std::optional<ui::CGFloat> HeroExtension<ui::UIView>::storedAlpha() const {
    const auto* values = valuesOf(base_);
    return values ? values->storedAlpha : std::nullopt;
}

void HeroExtension<ui::UIView>::setStoredAlpha(std::optional<ui::CGFloat> alpha) const {
    table().of(base_).storedAlpha = alpha;
}

}  // namespace zova
