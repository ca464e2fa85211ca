#pragma once

#include <cstdint>

namespace ui {

// Counts changes of the model geometry of any layer (bounds, position, anchor point,
// transforms): what a view's safe area is worked out from. Animations in flight do not count;
// they leave the model as it is.
std::uint64_t layerGeometryChangeCount();

}  // namespace ui
