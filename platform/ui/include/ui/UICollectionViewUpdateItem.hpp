#pragma once

#include <optional>

#include "foundation/IndexPath.hpp"

namespace ui {

// One change of a batch update as the layout hears of it in `prepareForCollectionViewUpdates`.
// A whole section is addressed by an index path whose item is `NSNotFound`-like: `isSection`.
class UICollectionViewUpdateItem {
public:
    enum class Action { insert, remove, reload, move, none };

    Action updateAction = Action::none;
    // Absent for inserts (before) and deletes (after).
    std::optional<foundation::IndexPath> indexPathBeforeUpdate;
    std::optional<foundation::IndexPath> indexPathAfterUpdate;
    // The change concerns a whole section (the paths' items are then meaningless).
    bool isSection = false;
};

}  // namespace ui
