#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UICollectionViewLayout.hpp"
#include "ui/UIEdgeInsets.hpp"

namespace zova {

class CollectionViewWaterfallLayout;

inline const std::string CollectionViewWaterfallElementKindSectionHeader =
    "CollectionViewWaterfallElementKindSectionHeader";
inline const std::string CollectionViewWaterfallElementKindSectionFooter =
    "CollectionViewWaterfallElementKindSectionFooter";

// What the waterfall layout asks of the collection view's delegate. Only the item size is
// required (and only its aspect ratio is used); every other answer falls back to the layout's
// own setting when the delegate gives none.
class CollectionViewWaterfallLayoutDelegate {
public:
    virtual ~CollectionViewWaterfallLayoutDelegate() = default;
    virtual ui::CGSize sizeForItemAt(ui::UICollectionView& view, CollectionViewWaterfallLayout& layout,
                                     const foundation::IndexPath& indexPath) = 0;
    virtual std::optional<float> heightForHeaderInSection(ui::UICollectionView&,
                                                          CollectionViewWaterfallLayout&, std::ptrdiff_t) {
        return std::nullopt;
    }
    virtual std::optional<float> heightForFooterInSection(ui::UICollectionView&,
                                                          CollectionViewWaterfallLayout&, std::ptrdiff_t) {
        return std::nullopt;
    }
    virtual std::optional<ui::UIEdgeInsets> insetForSection(ui::UICollectionView&,
                                                            CollectionViewWaterfallLayout&, std::ptrdiff_t) {
        return std::nullopt;
    }
    virtual std::optional<ui::UIEdgeInsets> insetForHeaderInSection(ui::UICollectionView&,
                                                                    CollectionViewWaterfallLayout&,
                                                                    std::ptrdiff_t) {
        return std::nullopt;
    }
    virtual std::optional<ui::UIEdgeInsets> insetForFooterInSection(ui::UICollectionView&,
                                                                    CollectionViewWaterfallLayout&,
                                                                    std::ptrdiff_t) {
        return std::nullopt;
    }
    virtual std::optional<float> minimumInteritemSpacingForSection(ui::UICollectionView&,
                                                                   CollectionViewWaterfallLayout&,
                                                                   std::ptrdiff_t) {
        return std::nullopt;
    }
};

// Columns of equal width for a vertically scrolling collection: each item goes to the bottom
// of the shortest column (the leftmost of equals), its height following its aspect ratio,
// with an optional header and footer per section that span the width. Everything is computed
// once per pass; queries only read it, narrowed by union rectangles of `unionSize` entries.
class CollectionViewWaterfallLayout : public ui::UICollectionViewLayout {
public:
    static constexpr std::ptrdiff_t unionSize = 20;

    std::ptrdiff_t columnCount() const { return columnCount_; }
    void setColumnCount(std::ptrdiff_t count);
    float minimumColumnSpacing() const { return minimumColumnSpacing_; }
    void setMinimumColumnSpacing(float spacing);
    float minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(float spacing);
    float headerHeight() const { return headerHeight_; }
    void setHeaderHeight(float height);
    float footerHeight() const { return footerHeight_; }
    void setFooterHeight(float height);
    ui::UIEdgeInsets headerInset() const { return headerInset_; }
    void setHeaderInset(ui::UIEdgeInsets inset);
    ui::UIEdgeInsets footerInset() const { return footerInset_; }
    void setFooterInset(ui::UIEdgeInsets inset);
    ui::UIEdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(ui::UIEdgeInsets inset);

    // UICollectionViewLayout
    void prepare() override;
    ui::CGSize collectionViewContentSize() const override;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    bool shouldInvalidateLayoutForBoundsChange(const ui::CGRect& newBounds) const override;

private:
    using Attributes = ui::UICollectionViewLayoutAttributes;
    struct SectionMetrics;

    std::ptrdiff_t columnCount_ = 2;
    float minimumColumnSpacing_ = 10;
    float minimumInteritemSpacing_ = 10;
    float headerHeight_ = 0;
    float footerHeight_ = 0;
    ui::UIEdgeInsets headerInset_, footerInset_, sectionInset_;

    std::vector<float> columnHeights_;
    std::vector<std::vector<std::shared_ptr<Attributes>>> sectionItemAttributes_;
    std::vector<std::shared_ptr<Attributes>> allItemAttributes_;
    std::map<std::ptrdiff_t, std::shared_ptr<Attributes>> headersAttribute_;
    std::map<std::ptrdiff_t, std::shared_ptr<Attributes>> footersAttribute_;
    std::vector<ui::CGRect> unionRects_;

    SectionMetrics metrics(ui::UICollectionView& view, CollectionViewWaterfallLayoutDelegate& delegate,
                           std::ptrdiff_t section);
    float layOutSection(ui::UICollectionView& view, CollectionViewWaterfallLayoutDelegate& delegate,
                        std::ptrdiff_t section, float top);
    void layOutItems(ui::UICollectionView& view, CollectionViewWaterfallLayoutDelegate& delegate,
                     std::ptrdiff_t section, const SectionMetrics& m);
    std::shared_ptr<Attributes> supplementary(const std::string& kind, std::ptrdiff_t section, float top,
                                              float width, float height, const ui::UIEdgeInsets& inset);
    template <class T>
    void change(T& field, T value);
};

}  // namespace zova
