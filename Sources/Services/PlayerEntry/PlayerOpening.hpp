#pragma once

#include <optional>

#include "Services/PlayerContract/PlayerState.hpp"
#include "Services/PlayerEntry/PlayerIntent.hpp"

namespace zova {

struct PlayerItem;

// What the player module assembly settles for an item before it builds the screen: the intent
// to donate and the screen's mode. Making one prints the start line.
struct PlayerOpening {
    std::optional<PlayerIntent> intent;
    PlayerState state = PlayerState::default_;

    static PlayerOpening forItem(const PlayerItem& item);

    friend bool operator==(const PlayerOpening&, const PlayerOpening&) = default;
};

}  // namespace zova
