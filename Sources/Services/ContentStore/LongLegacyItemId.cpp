/*
 * Compares items by either of two optional ids, where one agreeing id is enough.
 */
#include "Services/ContentStore/LongLegacyItemId.hpp"

#include <algorithm>

namespace zova {

bool isSameItem(const LongLegacyItemId& lhs, const LongLegacyItemId& rhs) {
    if (lhs.longId && rhs.longId && *lhs.longId == *rhs.longId) return true;
    // Also reached when both long ids exist but differ. Two missing ids never count as equal.
    return lhs.legacyId && rhs.legacyId && *lhs.legacyId == *rhs.legacyId;
}

bool isListed(const LongLegacyItemId& id, const std::vector<std::string>& longIds,
              const std::vector<std::int64_t>& legacyIds) {
    if (id.longId && std::find(longIds.begin(), longIds.end(), *id.longId) != longIds.end()) return true;
    return id.legacyId && std::find(legacyIds.begin(), legacyIds.end(), *id.legacyId) != legacyIds.end();
}

}  // namespace zova
