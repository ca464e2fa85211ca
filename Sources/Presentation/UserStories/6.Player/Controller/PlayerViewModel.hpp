#pragma once

#include <optional>

#include "Presentation/UserStories/6.Player/Controller/PlayerItemRouter.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// The declarative entry to the player: the item to play, where it is opened from, and the
// router that opens it. Declarative screens observe the item and the source.
class PlayerViewModel {
public:
    PlayerViewModel(PlayerItem playerItem, std::optional<PlayerItemRouter> router, MetricsFrom from)
        : playerItem(registrar_, "playerItem", std::move(playerItem)),
          from(registrar_, "from", from),
          router(std::move(router)) {}
    PlayerViewModel(const PlayerViewModel&) = delete;
    PlayerViewModel& operator=(const PlayerViewModel&) = delete;

    // Opens the player for the current item through the router (nothing without one).
    std::optional<PlayerAssembly::Module> openPlayer(PlayerAssembly::Dependencies dependencies) const {
        if (!router) return std::nullopt;
        return router->openPlayer(playerItem.get(), from.get(), std::move(dependencies));
    }

private:
    reactive::ObservationRegistrar registrar_;

public:
    reactive::ObservationTracked<PlayerItem> playerItem;
    reactive::ObservationTracked<MetricsFrom> from;
    std::optional<PlayerItemRouter> router;
};

}  // namespace zova
