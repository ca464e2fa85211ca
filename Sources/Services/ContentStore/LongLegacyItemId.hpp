#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"

namespace zova {

// The pair of identifiers by which an item is recognised outside the catalogue: the long text
// id and the older numeric id. `==` compares both members (and agrees with the hash); whether
// two pairs name the same item is `isSameItem`.
struct LongLegacyItemId {
    std::optional<std::string> longId;
    std::optional<std::int64_t> legacyId;

    friend bool operator==(const LongLegacyItemId&, const LongLegacyItemId&) = default;
};

// Same item by either identifier: equal long ids when both have one, else equal legacy ids when
// both have one. A pair with neither is the same item as nothing, not even itself.
bool isSameItem(const LongLegacyItemId& lhs, const LongLegacyItemId& rhs);
// Whether `id` is listed: its long id in `longIds`, else its legacy id in `legacyIds`.
bool isListed(const LongLegacyItemId& id, const std::vector<std::string>& longIds,
              const std::vector<std::int64_t>& legacyIds);

}  // namespace zova

template <>
struct std::hash<zova::LongLegacyItemId> {
    std::size_t operator()(const zova::LongLegacyItemId& id) const noexcept {
        return zova::AppDomain::HashBuilder().add(id.longId).add(id.legacyId).value();
    }
};
