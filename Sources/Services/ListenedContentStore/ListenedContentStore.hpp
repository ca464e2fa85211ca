#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/CourseItem.hpp"
#include "Services/ContentStore/LongLegacyItemId.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

// The items the account has listened to, by long and by legacy id, as the account store hands
// them over (taken as given, duplicates and all). Every question tries the long id first and
// falls back to the legacy one. Observable; main thread.
class ListenedContentStore {
public:
    static constexpr reactive::PropertyKey longIdsKey{"listenedItemLongIds"};
    static constexpr reactive::PropertyKey legacyIdsKey{"listenedItemLegacyIds"};

    const std::vector<std::string>& listenedItemLongIds() const;
    const std::vector<std::int64_t>& listenedItemLegacyIds() const;
    void setListenedItemLongIds(std::vector<std::string> ids);
    void setListenedItemLegacyIds(std::vector<std::int64_t> ids);

    bool isListened(const std::optional<LongLegacyItemId>& item) const;
    // Sessions and articles of a course that are listened (unknown items count for nothing).
    std::int64_t listenedCount(const std::vector<AppDomain::CourseItem>& items) const;
    // Every item of the set card listened; a card without items counts as listened in full.
    bool isEveryItemListened(const AppDomain::Card& setCard) const;

private:
    reactive::ObservationRegistrar registrar_;
    std::vector<std::string> longIds_;
    std::vector<std::int64_t> legacyIds_;
};

template <>
struct LocatorEntry<ListenedContentStore> {
    static constexpr std::string_view name = "ListenedContentStore";
};

}  // namespace zova
