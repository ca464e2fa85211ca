#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/UICollectionViewLayoutAttributes.hpp"
#include "ui/UICollectionViewUpdateItem.hpp"

namespace ui {

class UICollectionView;
class UICollectionReusableView;

// Decides where a collection view's cells, supplementary and decoration views go. The
// collection view calls `prepare` before it asks for attributes after every invalidation,
// asks for the elements in the rect it shows, and around batch updates tells the layout what
// changes so appearing and disappearing elements can animate from and to the attributes the
// layout gives. Subclasses override what they lay out; the defaults lay out nothing.
//
// The collection view holds its layout; the layout points back weakly. Main thread only.
class UICollectionViewLayout : public std::enable_shared_from_this<UICollectionViewLayout> {
public:
    UICollectionViewLayout() = default;
    virtual ~UICollectionViewLayout() = default;
    UICollectionViewLayout(const UICollectionViewLayout&) = delete;
    UICollectionViewLayout& operator=(const UICollectionViewLayout&) = delete;

    // The collection view using this layout (absent before it is installed).
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }

    // Called once per invalidation before any attributes are asked for.
    virtual void prepare() {}
    virtual CGSize collectionViewContentSize() const { return {}; }
    virtual std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const CGRect& rect) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForDecorationView(
        const std::string& kind, const foundation::IndexPath& indexPath) const;

    // Self-sizing. The axes along which the element these attributes place sizes itself from
    // an estimate (none by default): after the attributes apply, its view is asked for its
    // preferred attributes, and when `shouldInvalidateLayoutForPreferredLayoutAttributes`
    // answers true the layout hears them in `invalidateLayoutForPreferredLayoutAttributes`
    // (whose default invalidates the layout) and lays out again.
    struct SelfSizingAxes {
        bool width = false;
        bool height = false;
        friend bool operator==(const SelfSizingAxes&, const SelfSizingAxes&) = default;
    };
    virtual SelfSizingAxes selfSizingAxesForAttributes(
        const UICollectionViewLayoutAttributes& /*attributes*/) const {
        return {};
    }
    virtual bool shouldInvalidateLayoutForPreferredLayoutAttributes(
        const UICollectionViewLayoutAttributes& /*preferred*/,
        const UICollectionViewLayoutAttributes& /*original*/) const {
        return false;
    }
    virtual void invalidateLayoutForPreferredLayoutAttributes(
        const UICollectionViewLayoutAttributes& /*preferred*/,
        const UICollectionViewLayoutAttributes& /*original*/) {
        invalidateLayout();
    }

    // Bounds changes (scrolling, resizing): answer true to be invalidated and prepared again.
    // Asked with the new bounds while the collection view still has its old ones. The default
    // invalidates when the size changes, not when only the origin moves.
    virtual bool shouldInvalidateLayoutForBoundsChange(const CGRect& newBounds) const;
    // Marks the layout stale; the collection view prepares it again on its next layout pass.
    virtual void invalidateLayout();

    // Batch updates: told the changes first, then asked for the appearing elements' start and
    // the disappearing elements' end, then finalised.
    virtual void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& /*items*/) {}
    virtual void finalizeCollectionViewUpdates() {}
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingItem(
        const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> finalLayoutAttributesForDisappearingItem(
        const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingSupplementaryElement(const std::string& kind,
                                                            const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingSupplementaryElement(const std::string& kind,
                                                             const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingDecorationElement(const std::string& kind,
                                                         const foundation::IndexPath& indexPath) const;
    virtual std::shared_ptr<UICollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingDecorationElement(const std::string& kind,
                                                          const foundation::IndexPath& indexPath) const;
    virtual std::vector<foundation::IndexPath> indexPathsToInsertForDecorationViewOfKind(
        const std::string& kind) const;
    virtual std::vector<foundation::IndexPath> indexPathsToDeleteForDecorationViewOfKind(
        const std::string& kind) const;

    // Where scrolling that was released towards `proposed` should stop (paging, snapping).
    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint velocity) const;
    // Where the content should be after an update or a layout change (keeps the offset).
    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed) const { return proposed; }

    // Decoration views are made by the collection view from the class registered for a kind.
    using DecorationFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;
    void registerDecorationView(const std::string& kind, DecorationFactory factory);
    const DecorationFactory* decorationFactory(const std::string& kind) const;

    // Whether `invalidateLayout` was called since the last `prepare` (the collection view reads
    // it to know a pass is due).
    bool isInvalidated() const { return invalidated_; }

protected:
    // The layout direction of the collection view's content.
    virtual bool flipsHorizontallyInOppositeLayoutDirection() const { return false; }

private:
    friend class UICollectionView;
    // Set by the collection view when the layout is installed; cleared when replaced.
    void attach(const std::shared_ptr<UICollectionView>& collectionView) { collectionView_ = collectionView; }
    void didPrepare() { invalidated_ = false; }

    std::weak_ptr<UICollectionView> collectionView_;
    std::vector<std::pair<std::string, DecorationFactory>> decorations_;
    bool invalidated_ = true;
};

}  // namespace ui
