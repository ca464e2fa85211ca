/*
 * Holds the rated ids in memory and passes each write on to the settings through one setter, which
 * markRated also uses.
 */
#include "Services/ContentStore/RatedContentStore.hpp"

#include <algorithm>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

RatedContentStore::RatedContentStore(std::shared_ptr<UserSettings> settings)
    : settings_(std::move(settings)) {
    // Loading through the setter also writes the loaded list back to the settings.
    setRatedItemLongIds(settings_->ratedItemLongIds.wrappedValue());
}

const std::vector<std::string>& RatedContentStore::ratedItemLongIds() const {
    registrar_.access(longIdsKey);
    return ids_;
}

void RatedContentStore::setRatedItemLongIds(std::vector<std::string> ids) {
    assignObserved(registrar_, longIdsKey, ids_, std::move(ids));
    settings_->ratedItemLongIds.setWrappedValue(ids_);
}

void RatedContentStore::markRated(const std::optional<std::string>& longId, std::optional<std::int64_t>) {
    if (!longId || std::find(ids_.begin(), ids_.end(), *longId) != ids_.end()) return;
    // The setter compares with ids_, so the new id goes into a copy; appending in place would
    // notify nobody.
    auto ids = ids_;
    ids.push_back(*longId);
    setRatedItemLongIds(std::move(ids));
}

}  // namespace zova
