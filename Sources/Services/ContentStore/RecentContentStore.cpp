/*
 * Stores the recent ids for observers and sends them on to the subject.
 */
#include "Services/ContentStore/RecentContentStore.hpp"

#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

const std::vector<std::string>& RecentContentStore::recentItemLongIds() const {
    registrar_.access(longIdsKey);
    return ids_;
}

void RecentContentStore::setRecentItemLongIds(std::vector<std::string> ids) {
    // Passed as a copy, because the subject still needs ids afterwards.
    assignObserved(registrar_, longIdsKey, ids_, ids);
    subject_.send(std::move(ids));
}

}  // namespace zova
