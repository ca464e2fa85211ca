#pragma once

namespace ui {

// When dragging a scroll view resigns the first responder (and so hides the keyboard):
// never, as soon as a drag begins, or when the finger drags down into the keyboard.
enum class UIScrollViewKeyboardDismissMode { none, onDrag, interactive };

}  // namespace ui
