#pragma once

#include <memory>
#include <string>

#include "foundation/IndexPath.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/CGRect.hpp"
#include "ui/UICollectionElementCategory.hpp"

namespace ui {

// Where one element of a collection view sits and how it looks: a value a layout hands out
// and the collection view applies to the element's view. Setting the frame sets the centre and
// size; the bounds' origin is always zero. `copy()` keeps the dynamic type, so a layout's
// subclass of attributes survives copying.
class UICollectionViewLayoutAttributes {
public:
    UICollectionViewLayoutAttributes() = default;
    virtual ~UICollectionViewLayoutAttributes() = default;

    static std::shared_ptr<UICollectionViewLayoutAttributes> forCell(const foundation::IndexPath& indexPath);
    static std::shared_ptr<UICollectionViewLayoutAttributes> forSupplementaryView(
        const std::string& kind, const foundation::IndexPath& indexPath);
    static std::shared_ptr<UICollectionViewLayoutAttributes> forDecorationView(
        const std::string& kind, const foundation::IndexPath& indexPath);

    virtual std::shared_ptr<UICollectionViewLayoutAttributes> copy() const;
    // Equal when every property is (what the collection view uses to skip re-applying).
    virtual bool isEqual(const UICollectionViewLayoutAttributes& other) const;

    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGPoint center() const { return center_; }
    void setCenter(CGPoint center) { center_ = center; }
    CGSize size() const { return size_; }
    void setSize(CGSize size) { size_ = size; }
    CGRect bounds() const { return {{0, 0}, size_}; }
    void setBounds(const CGRect& bounds) { size_ = bounds.size; }

    CATransform3D transform3D = CATransform3DIdentity;
    // The 2D form of `transform3D` (reading an affine transform of a 3D one drops its depth).
    CGAffineTransform transform() const;
    void setTransform(const CGAffineTransform& transform);
    CGFloat alpha = 1;
    long zIndex = 0;
    bool isHidden = false;

    foundation::IndexPath indexPath;
    UICollectionElementCategory representedElementCategory = UICollectionElementCategory::cell;
    // Empty for cells.
    std::string representedElementKind;

protected:
    UICollectionViewLayoutAttributes(const UICollectionViewLayoutAttributes&) = default;
    UICollectionViewLayoutAttributes& operator=(const UICollectionViewLayoutAttributes&) = default;

private:
    CGPoint center_;
    CGSize size_;
};

}  // namespace ui
