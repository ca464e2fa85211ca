/*
 * Traces the start of a player, then derives the intent and the mode independently from the same
 * item.
 */
#include "Services/PlayerEntry/PlayerOpening.hpp"

#include <string>

#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {

PlayerOpening PlayerOpening::forItem(const PlayerItem& item,
                                     const std::shared_ptr<IDebugLogsService>& debugLogs) {
    // An item without a long id is still traced, as "nil".
    trace(debugLogs, "Start player for meditation: " + item.itemLongId.value_or("nil"));
    return PlayerOpening{intentToDonate(item), playerState(item.kind)};
}

}  // namespace zova
