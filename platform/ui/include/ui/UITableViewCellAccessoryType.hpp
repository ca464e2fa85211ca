#pragma once

namespace ui {

// The standard mark at a cell's trailing edge.
enum class UITableViewCellAccessoryType {
    none,
    disclosureIndicator,
    detailDisclosureButton,
    checkmark,
    detailButton
};

}  // namespace ui
