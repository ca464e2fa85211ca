/*
 * Takes the insets off the container's size on both axes, stopping at 0 when they exceed it.
 */
#include "ui/NSCollectionLayoutContainer.hpp"

#include <algorithm>

namespace ui {

CGSize NSCollectionLayoutContainer::effectiveContentSize() const {
    return {std::max<CGFloat>(0, contentSize.width - contentInsets.leading - contentInsets.trailing),
            std::max<CGFloat>(0, contentSize.height - contentInsets.top - contentInsets.bottom)};
}

}  // namespace ui
