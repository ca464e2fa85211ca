#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Navigation/IScreenNavigator.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"

namespace zova {

// The declarative entry's navigation: opens the player through the navigator it is given, so
// a screen that opens sessions never learns who shows them.
struct PlayerItemRouter {
    std::shared_ptr<IScreenNavigator> screenNavigator;

    // Makes the player module for `item` (opened from the navigator's navigation controller)
    // and presents it, animated, through the navigator. Without a navigator nothing is made.
    std::optional<PlayerAssembly::Module> openPlayer(const PlayerItem& item, MetricsFrom from,
                                                     PlayerAssembly::Dependencies dependencies) const;
};

}  // namespace zova
