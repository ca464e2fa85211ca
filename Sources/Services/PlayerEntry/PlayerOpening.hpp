#pragma once

#include <memory>
#include <optional>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "Services/PlayerEntry/PlayerIntent.hpp"

namespace zova {

struct PlayerItem;

// What the player module assembly settles for an item before it builds the screen: the intent
// to donate and the screen's mode. Making one traces the start line to `debugLogs`.
struct PlayerOpening {
    std::optional<PlayerIntent> intent;
    PlayerState state = PlayerState::default_;

    static PlayerOpening forItem(const PlayerItem& item, const std::shared_ptr<IDebugLogsService>& debugLogs);

    friend bool operator==(const PlayerOpening&, const PlayerOpening&) = default;
};

}  // namespace zova
