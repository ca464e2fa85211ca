#pragma once

#include "Element.hpp"

namespace declarative::detail {

// `rect` (in `view`'s coordinates) grown past the host's safe area on each edge of `edges`
// where it reaches that edge of the safe area.
CGRect extendingIntoUnsafeArea(const Graph& graph, const ui::UIView& view, CGRect rect, EdgeSet edges);
// Whether `element` lies in the content of a scroll view or list, which has no safe area of its
// own (the scroll view insets its content instead).
bool insideScrollContent(const Element& element);

}  // namespace declarative::detail
