#pragma once

#include "Element.hpp"

namespace declarative::detail {

// `rect` (in `view`'s coordinates) grown past the host's safe area on each edge of `edges`
// where it reaches that edge of the safe area.
CGRect extendingIntoUnsafeArea(const Graph& graph, const ui::UIView& view, CGRect rect, EdgeSet edges);

}  // namespace declarative::detail
