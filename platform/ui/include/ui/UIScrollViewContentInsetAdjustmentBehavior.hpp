#pragma once

namespace ui {

// Which safe-area insets a scroll view adds to its content inset.
//   automatic:      the top and bottom always, the sides when it scrolls horizontally;
//   scrollableAxes: only along the axes it scrolls in;
//   never:          none;
//   always:         all of them.
enum class UIScrollViewContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

}  // namespace ui
