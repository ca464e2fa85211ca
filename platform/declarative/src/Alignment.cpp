/*
 * Works out where a child starts along one axis and joins both axes into an origin inside a
 * rectangle.
 */
#include "declarative/Alignment.hpp"

namespace declarative {

CGFloat aligned(HorizontalAlignment alignment, CGFloat child, CGFloat start, CGFloat length) {
    switch (alignment) {
        case HorizontalAlignment::leading:
            return start;
        case HorizontalAlignment::center:
            // A child of 40 in a length of 100 starting at 10 lands at 10 + 60 / 2 = 40. A longer
            // child gets a negative offset and overhangs both ends equally.
            return start + (length - child) / 2;
        case HorizontalAlignment::trailing:
            return start + length - child;
    }
    return start;
}

CGFloat aligned(VerticalAlignment alignment, CGFloat child, CGFloat start, CGFloat length) {
    switch (alignment) {
        case VerticalAlignment::top:
            return start;
        case VerticalAlignment::center:
            return start + (length - child) / 2;
        case VerticalAlignment::bottom:
            return start + length - child;
    }
    return start;
}

CGPoint Alignment::place(CGSize child, const CGRect& space) const {
    return {aligned(horizontal, child.width, space.origin.x, space.size.width),
            aligned(vertical, child.height, space.origin.y, space.size.height)};
}

}  // namespace declarative
