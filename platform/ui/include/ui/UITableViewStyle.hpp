#pragma once

namespace ui {

// How a table groups its sections: edge to edge with floating headers (plain), as separated
// groups on a grouped background (grouped), or as rounded cards inset from the edges
// (insetGrouped).
enum class UITableViewStyle { plain, grouped, insetGrouped };

}  // namespace ui
