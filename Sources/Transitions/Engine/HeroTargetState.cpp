/*
 * Applies modifiers one after another, so a later one sees and may overwrite what earlier ones
 * set, and keeps the plugins' keyed values in a map made on first write.
 */
#include "Transitions/Engine/HeroTargetState.hpp"

#include "Transitions/Engine/HeroModifier.hpp"

namespace zova {

void HeroTargetState::append(const HeroModifierPtr& modifier) {
    if (modifier) modifier->apply(*this);
}

void HeroTargetState::append(const HeroModifiers& modifiers) {
    for (const auto& modifier : modifiers) append(modifier);
}

std::optional<std::any> HeroTargetState::custom(const std::string& key) const {
    if (!customValues) return std::nullopt;
    auto found = customValues->find(key);
    if (found == customValues->end()) return std::nullopt;
    return found->second;
}

// Writing none to an absent dictionary still leaves an empty one behind.
void HeroTargetState::setCustom(const std::string& key, std::optional<std::any> value) {
    if (!customValues) customValues.emplace();
    if (value)
        (*customValues)[key] = std::move(*value);
    else
        customValues->erase(key);
}

}  // namespace zova
