/*
 * Describes where and how one element is shown. Position is held as centre and size, from which
 * the frame is derived, and the transform is held in 3D with an affine view of it. The factories
 * set the element's identity, and copy() lets callers alter attributes apart from the original.
 */
#include "ui/UICollectionViewLayoutAttributes.hpp"

namespace ui {

// Leaves the category at its default; the other two factories build on this one and then set
// category and kind.
std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::forCell(
    const foundation::IndexPath& indexPath) {
    auto attributes = std::make_shared<UICollectionViewLayoutAttributes>();
    attributes->indexPath = indexPath;
    return attributes;
}

std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::forSupplementaryView(
    const std::string& kind, const foundation::IndexPath& indexPath) {
    auto attributes = forCell(indexPath);
    attributes->representedElementCategory = UICollectionElementCategory::supplementaryView;
    attributes->representedElementKind = kind;
    return attributes;
}

std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::forDecorationView(
    const std::string& kind, const foundation::IndexPath& indexPath) {
    auto attributes = forCell(indexPath);
    attributes->representedElementCategory = UICollectionElementCategory::decorationView;
    attributes->representedElementKind = kind;
    return attributes;
}

// The copy shares nothing with the original's own fields, so changing its alpha or path leaves the
// original as it was.
std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::copy() const {
    return std::shared_ptr<UICollectionViewLayoutAttributes>(new UICollectionViewLayoutAttributes(*this));
}

// Comparing centre and size covers the frame as well.
bool UICollectionViewLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    return center_ == other.center_ && size_ == other.size_ && transform3D == other.transform3D &&
           alpha == other.alpha && zIndex == other.zIndex && isHidden == other.isHidden &&
           indexPath == other.indexPath && representedElementCategory == other.representedElementCategory &&
           representedElementKind == other.representedElementKind;
}

// The transform plays no part here. A centre of (50, 50) with size 20 by 10 gives the origin (40,
// 45).
CGRect UICollectionViewLayoutAttributes::frame() const {
    return {{center_.x - size_.width / 2, center_.y - size_.height / 2}, size_};
}

// Sets size and centre together and leaves the transform as it is.
void UICollectionViewLayoutAttributes::setFrame(const CGRect& frame) {
    size_ = frame.size;
    center_ = {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
}

CGAffineTransform UICollectionViewLayoutAttributes::transform() const {
    return CATransform3DGetAffineTransform(transform3D);
}

// Replaces the whole 3D transform, including any part that an affine one can't express.
void UICollectionViewLayoutAttributes::setTransform(const CGAffineTransform& transform) {
    transform3D = CATransform3DMakeAffineTransform(transform);
}

}  // namespace ui
