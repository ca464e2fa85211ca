#pragma once

namespace ui {

// Circular corners, or the smoother continuous curve that eases into the straight edge.
enum class CALayerCornerCurve { circular, continuous };

}  // namespace ui
