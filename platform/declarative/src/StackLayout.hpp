#pragma once

#include <optional>
#include <vector>

#include "Element.hpp"

namespace declarative::detail {

// Stack layout, as the platform's stacks do it: the space along the axis (less the gaps) is
// shared out child by child, the least flexible first, each taking what it needs of an equal
// share of what is left; spacers take what remains. `spacing` nothing: 8 between views and
// none next to a spacer.
std::vector<CGSize> allocateStack(Axis axis, std::optional<CGFloat> spacing,
                                  const std::vector<LayoutChild>& children, ProposedViewSize proposal);
CGSize stackSize(Axis axis, std::optional<CGFloat> spacing, const std::vector<LayoutChild>& children,
                 ProposedViewSize proposal);
void placeStack(Axis axis, Alignment alignment, std::optional<CGFloat> spacing,
                const std::vector<LayoutChild>& children, CGSize size, ProposedViewSize proposal);
// Children on top of one another: as large as the largest, each aligned in the whole.
CGSize overlaySize(const std::vector<LayoutChild>& children, ProposedViewSize proposal);
void placeOverlay(Alignment alignment, const std::vector<LayoutChild>& children, CGSize size);

}  // namespace declarative::detail
