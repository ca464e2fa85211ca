#pragma once

#include <optional>
#include <vector>

#include "declarative/View.hpp"

namespace declarative {

// The space between two children of a stack when none is given.
inline constexpr CGFloat defaultStackSpacing = 8;

// Children in a column, aligned across it; space is shared out so the least flexible children
// are sized first, as the platform does.
View VStack(std::vector<View> children);
View VStack(CGFloat spacing, std::vector<View> children);
View VStack(HorizontalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> children);
// Children in a row.
View HStack(std::vector<View> children);
View HStack(CGFloat spacing, std::vector<View> children);
View HStack(VerticalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> children);
// Children on top of one another, later ones in front; as large as the largest.
View ZStack(std::vector<View> children);
View ZStack(Alignment alignment, std::vector<View> children);
// Flexible space along the enclosing stack's axis (at least `minLength`).
View Spacer(std::optional<CGFloat> minLength = std::nullopt);
// A thin separator line across the enclosing stack.
View Divider();

}  // namespace declarative
