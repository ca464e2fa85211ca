/*
 * Keeps one process-wide, ordered list of plugin types keyed by type index, from which each
 * transition's fresh instances are built.
 */
#include "Transitions/Engine/HeroPlugin.hpp"

#include <algorithm>

#include "Transitions/Engine/HeroTransition.hpp"

namespace zova {

HeroContext* HeroPlugin::context() const {
    auto transition = hero();
    // The pointer is borrowed: the local reference to the transition ends here, so do not store
    // the result.
    return transition ? transition->context().get() : nullptr;
}

std::vector<HeroPlugin::Registration>& HeroPlugin::enabledPlugins() {
    static std::vector<Registration> registry;
    return registry;
}

int HeroPlugin::indexOf(std::type_index type) {
    const auto& registry = enabledPlugins();
    auto found = std::ranges::find(registry, type, &Registration::type);
    return found == registry.end() ? -1 : static_cast<int>(found - registry.begin());
}

void HeroPlugin::removeType(std::type_index type) {
    auto& registry = enabledPlugins();
    // Erasing keeps the order of the rest; a type that is absent is ignored, which lets
    // `setEnabled` call this unconditionally and so avoid duplicates.
    if (auto found = std::ranges::find(registry, type, &Registration::type); found != registry.end())
        registry.erase(found);
}

std::vector<std::shared_ptr<HeroPlugin>> HeroPlugin::makeEnabled() {
    std::vector<std::shared_ptr<HeroPlugin>> plugins;
    for (const auto& registration : enabledPlugins()) plugins.push_back(registration.make());
    return plugins;
}

}  // namespace zova
