#pragma once

#include <memory>
#include <string>

#include "ui/UICollectionViewLayoutAttributes.hpp"
#include "ui/UIView.hpp"

namespace ui {

class UICollectionView;

// A view a collection view places from layout attributes and reuses: headers, footers,
// decoration views, and (as `UICollectionViewCell`) cells. The collection view makes it from a
// registered factory, applies the attributes the layout gives, asks it for its preferred
// attributes (self-sizing), and hands it out again after `prepareForReuse` once it leaves the
// visible rect. Main thread only; always held by `std::shared_ptr`.
class UICollectionReusableView : public UIView {
public:
    explicit UICollectionReusableView(const CGRect& frame = {});
    ~UICollectionReusableView() override;

    // The identifier it was registered and dequeued under (empty for decoration views made
    // outside a registration).
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    // Called before the view is handed out again by a dequeue. Subclasses reset what the
    // previous element set; they call the base.
    virtual void prepareForReuse() {}

    // The attributes the layout gave, already applied to frame, alpha, transform, hidden and
    // z order. Subclasses read their own attribute subclasses here.
    virtual void applyLayoutAttributes(const UICollectionViewLayoutAttributes& /*attributes*/) {}

    // Self-sizing: the attributes the view would like, given those the layout proposes. By
    // default, when the layout sizes this element from an estimate, the Auto Layout size of
    // the view at the proposed size along the layout's fixed axis (both axes free for an
    // estimate in both); otherwise the proposed attributes unchanged.
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
        const std::shared_ptr<UICollectionViewLayoutAttributes>& attributes);

    // Which axes the layout wants this view to size along, set by the collection view before it
    // asks for preferred attributes (none outside a self-sizing layout).
    bool selfSizesWidth() const { return selfSizesWidth_; }
    bool selfSizesHeight() const { return selfSizesHeight_; }

protected:
    // The view whose Auto Layout size self-sizing measures (a cell measures its content view).
    virtual const UIView& sizingView() const { return *this; }

private:
    friend class UICollectionView;
    std::string reuseIdentifier_;
    bool selfSizesWidth_ = false;
    bool selfSizesHeight_ = false;
};

}  // namespace ui
