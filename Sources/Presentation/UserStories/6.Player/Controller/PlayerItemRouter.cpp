/*
 * Creates a player without a delegate and leaves showing it to the navigator, returning the module
 * so that the caller can keep hold of its parts.
 */
#include "Presentation/UserStories/6.Player/Controller/PlayerItemRouter.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"

namespace zova {

std::optional<PlayerAssembly::Module> PlayerItemRouter::openPlayer(
    const PlayerItem& item, MetricsFrom from, PlayerAssembly::Dependencies dependencies) const {
    if (!screenNavigator) return std::nullopt;
    // Uses `make`, because `open` would present the player from the parent as well.
    auto module = PlayerAssembly::make(
        {.item = item, .from = from, .parent = screenNavigator->navigationController(), .delegate = {}},
        std::move(dependencies));
    screenNavigator->present(module.navigationController, true);
    return module;
}

}  // namespace zova
