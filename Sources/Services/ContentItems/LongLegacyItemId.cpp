/*
 * Two items match when either id agrees; an id absent on both sides proves nothing.
 */
#include "Services/ContentItems/LongLegacyItemId.hpp"

namespace zova {

bool isSameItem(const LongLegacyItemId& lhs, const LongLegacyItemId& rhs) {
    if (lhs.longId && rhs.longId && *lhs.longId == *rhs.longId) return true;
    return lhs.legacyId && rhs.legacyId && *lhs.legacyId == *rhs.legacyId;
}

}  // namespace zova
