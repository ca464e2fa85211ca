/*
 * Turns a dimension into points, where a fraction names the container side it refers to and an
 * estimate counts as its stored value.
 */
#include "ui/NSCollectionLayoutDimension.hpp"

#include <cmath>

namespace ui {

CGFloat NSCollectionLayoutDimension::resolved(CGSize container) const {
    CGFloat points = 0;
    switch (kind_) {
        case Kind::fractionalWidth:
            points = dimension_ * container.width;
            break;
        case Kind::fractionalHeight:
            points = dimension_ * container.height;
            break;
        case Kind::absolute:
        case Kind::estimated:
            points = dimension_;
            break;
    }
    // NaN, infinite and negative results become 0.
    return std::isfinite(points) && points > 0 ? points : 0;
}

}  // namespace ui
