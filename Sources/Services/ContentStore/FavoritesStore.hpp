#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/ContentStore/LongLegacyItemId.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

// The user's favourite items, as the account and the meditation storage hand them over (not
// kept here: the account is where they live). Observable; main thread.
class FavoritesStore {
public:
    static constexpr reactive::PropertyKey longIdsKey{"favoriteItemLongIds"};
    static constexpr reactive::PropertyKey legacyIdsKey{"favoriteItemLegacyIds"};

    const std::vector<std::string>& favoriteItemLongIds() const;
    const std::vector<std::int64_t>& favoriteItemLegacyIds() const;
    void setFavoriteItemLongIds(std::vector<std::string> ids);
    void setFavoriteItemLegacyIds(std::vector<std::int64_t> ids);

    // The long id first, then the legacy one; an item with neither is no favourite.
    bool isFavorite(const LongLegacyItemId& item) const;
    // Every legacy id (without a long id), then every long id (without a legacy id), in order.
    std::vector<LongLegacyItemId> allFavoriteIds() const;

private:
    reactive::ObservationRegistrar registrar_;
    std::vector<std::string> longIds_;
    std::vector<std::int64_t> legacyIds_;
};

template <>
struct LocatorEntry<FavoritesStore> {
    static constexpr std::string_view name = "FavoritesStore";
};

}  // namespace zova
