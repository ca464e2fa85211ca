#pragma once

#include <optional>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"

namespace zova {

struct PlayerItem;

// Holds the open listening record of the item being played. Main thread only.
class IListenedActivityService {
public:
    virtual ~IListenedActivityService() = default;

    // The open record; none before the item's first stretch or completion mark.
    virtual std::optional<ListenedActivityModel>& listenedActivityModel() = 0;
    // The session of `item` ended: counts it and the day streak (unless it is music), hands the
    // record to the durable store and forgets it. A commit with no open record counts nothing.
    virtual void commitListenedActivity(const PlayerItem& item) = 0;
};

template <>
struct LocatorEntry<IListenedActivityService> {
    static constexpr std::string_view name = "IListenedActivityService";
};

}  // namespace zova
