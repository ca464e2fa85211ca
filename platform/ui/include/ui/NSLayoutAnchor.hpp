/*
 * Turns an item and one of its attributes into a typed handle that makes constraints. The axis is
 * a template argument, so relating an x anchor to a y anchor fails to compile instead of failing
 * during layout. Size anchors add constants and multipliers on top of the shared relations.
 */
#pragma once

#include <memory>

#include "ui/CGFloat.hpp"
#include "ui/NSLayoutAttribute.hpp"

namespace ui {

class LayoutItem;
class NSLayoutConstraint;

// Empty tags: they carry no data and exist only to make the anchor types distinct.
struct NSLayoutXAxis {};
struct NSLayoutYAxis {};
struct NSLayoutDimensionAxis {};

// One attribute of a layout item. Anchors make constraints between attributes of the same
// kind only (x with x, y with y, sizes with sizes). The constraints come back inactive.
template <typename Axis>
class NSLayoutAnchor {
public:
    // The attribute is not checked against `Axis`, so whoever builds an anchor must pair them
    // correctly. The item is held as a plain pointer, which does not keep it alive.
    NSLayoutAnchor(LayoutItem* item, NSLayoutAttribute attribute) : item_(item), attribute_(attribute) {}

    LayoutItem* item() const { return item_; }
    NSLayoutAttribute attribute() const { return attribute_; }

    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutAnchor& other,
                                                          CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const NSLayoutAnchor& other,
                                                                       CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutAnchor& other,
                                                                    CGFloat constant = 0) const;

protected:
    LayoutItem* item_;
    NSLayoutAttribute attribute_;
};

using NSLayoutXAxisAnchor = NSLayoutAnchor<NSLayoutXAxis>;
using NSLayoutYAxisAnchor = NSLayoutAnchor<NSLayoutYAxis>;

// A width or height: also relates to constants and to other sizes by a multiplier.
class NSLayoutDimension : public NSLayoutAnchor<NSLayoutDimensionAxis> {
public:
    using NSLayoutAnchor::constraintEqualTo;
    using NSLayoutAnchor::constraintGreaterThanOrEqualTo;
    using NSLayoutAnchor::constraintLessThanOrEqualTo;
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const;
    // The constant has no default here, so a call with two arguments picks the inherited overload:
    // (other, 2) adds 2 points, while (other, 2, 0) doubles the other size.
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& other, CGFloat multiplier,
                                                          CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const NSLayoutDimension& other,
                                                                       CGFloat multiplier,
                                                                       CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutDimension& other,
                                                                    CGFloat multiplier,
                                                                    CGFloat constant) const;
};

// These stop each including file from instantiating the members itself; one source file must
// instantiate them explicitly, and a new axis tag needs the same.
extern template class NSLayoutAnchor<NSLayoutXAxis>;
extern template class NSLayoutAnchor<NSLayoutYAxis>;
extern template class NSLayoutAnchor<NSLayoutDimensionAxis>;

}  // namespace ui
