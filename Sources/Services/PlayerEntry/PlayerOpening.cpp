#include "Services/PlayerEntry/PlayerOpening.hpp"

#include <string>

#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/PlayerContract/DebugPrint.hpp"

namespace zova {

PlayerOpening PlayerOpening::forItem(const PlayerItem& item) {
    debugPrint("Start player for meditation: " + item.itemLongId.value_or("nil"));
    return PlayerOpening{intentToDonate(item), playerState(item.kind)};
}

}  // namespace zova
