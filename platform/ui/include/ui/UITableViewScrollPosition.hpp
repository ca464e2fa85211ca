#pragma once

namespace ui {

// Where `scrollToRow` puts the row in the visible area; `none` scrolls the least distance
// that shows it.
enum class UITableViewScrollPosition { none, top, middle, bottom };

}  // namespace ui
