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
    // Hands the open record on for `item` (counting the session unless it is music) and forgets
    // it; nothing when no record is open.
    virtual void syncSession(const PlayerItem& item) = 0;
};

template <>
struct LocatorEntry<IListenedActivityService> {
    static constexpr std::string_view name = "IListenedActivityService";
};

}  // namespace zova
