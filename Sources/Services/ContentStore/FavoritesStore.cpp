/*
 * Holds two separate id lists, each with its own observation key. The queries read them through
 * the getters, so a reader of either query is registered for both lists.
 */
#include "Services/ContentStore/FavoritesStore.hpp"

#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

const std::vector<std::string>& FavoritesStore::favoriteItemLongIds() const {
    registrar_.access(longIdsKey);
    return longIds_;
}

const std::vector<std::int64_t>& FavoritesStore::favoriteItemLegacyIds() const {
    registrar_.access(legacyIdsKey);
    return legacyIds_;
}

void FavoritesStore::setFavoriteItemLongIds(std::vector<std::string> ids) {
    assignObserved(registrar_, longIdsKey, longIds_, std::move(ids));
}

void FavoritesStore::setFavoriteItemLegacyIds(std::vector<std::int64_t> ids) {
    assignObserved(registrar_, legacyIdsKey, legacyIds_, std::move(ids));
}

bool FavoritesStore::isFavorite(const LongLegacyItemId& item) const {
    // Both getters run before `isListed` does, so both accesses are recorded even when the long id
    // already matches.
    return isListed(item, favoriteItemLongIds(), favoriteItemLegacyIds());
}

std::vector<LongLegacyItemId> FavoritesStore::allFavoriteIds() const {
    std::vector<LongLegacyItemId> ids;
    // `ContentStore::favoriteCards` reverses this sequence, so swapping the loops would change the
    // order on screen.
    for (auto legacy : favoriteItemLegacyIds()) ids.push_back({std::nullopt, legacy});
    for (const auto& longId : favoriteItemLongIds()) ids.push_back({longId, std::nullopt});
    return ids;
}

}  // namespace zova
