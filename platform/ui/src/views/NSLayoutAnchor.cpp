/*
 * Builds constraints from pairs of anchors by handing each anchor's item and attribute to
 * NSLayoutConstraint::make. The axis is a template parameter, so an x anchor cannot be compared
 * with a y anchor. The constraints come back without having been passed to the engine; setActive
 * does that.
 */
#include "ui/NSLayoutAnchor.hpp"

#include "ui/NSLayoutConstraint.hpp"

namespace ui {

// This anchor becomes the first item and `other` the second, so the constant is added to the other
// side: a leading anchor equal to another with constant 16 lies 16 points beyond it in x.
template <typename Axis>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Axis>::constraintEqualTo(const NSLayoutAnchor& other,
                                                                            CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::equal, other.item_, other.attribute_,
                                    1, constant);
}

// Reads as this >= other + constant: with the other at 50 and constant 8, this one may be 58 or
// more.
template <typename Axis>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Axis>::constraintGreaterThanOrEqualTo(
    const NSLayoutAnchor& other, CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::greaterThanOrEqual, other.item_,
                                    other.attribute_, 1, constant);
}

// Reads as this <= other + constant, so a negative constant keeps this anchor at least that far
// before the other.
template <typename Axis>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Axis>::constraintLessThanOrEqualTo(
    const NSLayoutAnchor& other, CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::lessThanOrEqual, other.item_,
                                    other.attribute_, 1, constant);
}

// The member bodies live in this file, so the templates must be instantiated here for each axis in
// use; a new axis type needs its own line or its callers fail to link.
template class NSLayoutAnchor<NSLayoutXAxis>;
template class NSLayoutAnchor<NSLayoutYAxis>;
template class NSLayoutAnchor<NSLayoutDimensionAxis>;

// With no second item the right side is the constant alone, and the multiplier of 1 has nothing to
// scale.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::equal, nullptr,
                                    NSLayoutAttribute::notAnAttribute, 1, constant);
}
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToConstant(
    CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::greaterThanOrEqual, nullptr,
                                    NSLayoutAttribute::notAnAttribute, 1, constant);
}
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(
    CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::lessThanOrEqual, nullptr,
                                    NSLayoutAttribute::notAnAttribute, 1, constant);
}
// The multiplier scales the other dimension before the constant is added: half of 200 plus 8 gives
// 108.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualTo(const NSLayoutDimension& other,
                                                                         CGFloat multiplier,
                                                                         CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::equal, other.item_, other.attribute_,
                                    multiplier, constant);
}
// A lower bound with the same right side: at multiplier 0.5 and constant 8, another dimension of
// 200 demands at least 108.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualTo(
    const NSLayoutDimension& other, CGFloat multiplier, CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::greaterThanOrEqual, other.item_,
                                    other.attribute_, multiplier, constant);
}
// The matching upper bound; the multiplier applies to the other dimension and not to this one.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualTo(
    const NSLayoutDimension& other, CGFloat multiplier, CGFloat constant) const {
    return NSLayoutConstraint::make(item_, attribute_, NSLayoutRelation::lessThanOrEqual, other.item_,
                                    other.attribute_, multiplier, constant);
}

}  // namespace ui
