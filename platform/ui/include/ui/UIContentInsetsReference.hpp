#pragma once

namespace ui {

// Which of the collection view's insets the sections of a compositional layout stay inside,
// beyond its content inset: `automatic` is the safe area.
enum class UIContentInsetsReference { automatic, none, safeArea, layoutMargins };

}  // namespace ui
