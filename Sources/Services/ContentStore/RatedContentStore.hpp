#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class UserSettings;

// The sessions the user rated, each once, in the order rated; kept across restarts under
// "ratedMeditationLongIDs". Observable; main thread.
class RatedContentStore {
public:
    static constexpr reactive::PropertyKey longIdsKey{"ratedItemLongIds"};

    explicit RatedContentStore(std::shared_ptr<UserSettings> settings);

    const std::vector<std::string>& ratedItemLongIds() const;
    // Notifies only when different; every write is kept.
    void setRatedItemLongIds(std::vector<std::string> ids);
    // Appends a long id not yet listed; nothing without one (the legacy id is not kept).
    void markRated(const std::optional<std::string>& longId,
                   std::optional<std::int64_t> legacyId = std::nullopt);
    void addRatedItem(const std::optional<std::string>& longId) { markRated(longId); }

private:
    std::shared_ptr<UserSettings> settings_;
    reactive::ObservationRegistrar registrar_;
    std::vector<std::string> ids_;
};

template <>
struct LocatorEntry<RatedContentStore> {
    static constexpr std::string_view name = "RatedContentStore";
};

}  // namespace zova
