#include "Presentation/SharedElements/Layouts/CollectionViewWaterfallLayout.hpp"

#include <algorithm>
#include <cmath>

#include "ui/UICollectionView.hpp"

namespace zova {

namespace {

// The index of the smallest (or largest) column; the leftmost of equals.
std::size_t extremeColumn(const std::vector<float>& heights, bool largest) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < heights.size(); ++i)
        if (largest ? heights[i] > heights[best] : heights[i] < heights[best]) best = i;
    return best;
}

}  // namespace

struct CollectionViewWaterfallLayout::SectionMetrics {
    float spacing;
    ui::UIEdgeInsets inset;
    float itemWidth;
};

template <class T>
void CollectionViewWaterfallLayout::change(T& field, T value) {
    if (field == value) return;
    field = value;
    invalidateLayout();
}

void CollectionViewWaterfallLayout::setColumnCount(std::ptrdiff_t count) { change(columnCount_, count); }
void CollectionViewWaterfallLayout::setMinimumColumnSpacing(float spacing) {
    change(minimumColumnSpacing_, spacing);
}
void CollectionViewWaterfallLayout::setMinimumInteritemSpacing(float spacing) {
    change(minimumInteritemSpacing_, spacing);
}
void CollectionViewWaterfallLayout::setHeaderHeight(float height) { change(headerHeight_, height); }
void CollectionViewWaterfallLayout::setFooterHeight(float height) { change(footerHeight_, height); }
void CollectionViewWaterfallLayout::setHeaderInset(ui::UIEdgeInsets inset) { change(headerInset_, inset); }
void CollectionViewWaterfallLayout::setFooterInset(ui::UIEdgeInsets inset) { change(footerInset_, inset); }
void CollectionViewWaterfallLayout::setSectionInset(ui::UIEdgeInsets inset) { change(sectionInset_, inset); }

void CollectionViewWaterfallLayout::prepare() {
    UICollectionViewLayout::prepare();
    auto view = collectionView();
    if (!view) return;
    auto delegate = std::dynamic_pointer_cast<CollectionViewWaterfallLayoutDelegate>(view->delegate.lock());
    if (!delegate) return;
    headersAttribute_.clear();
    footersAttribute_.clear();
    unionRects_.clear();
    allItemAttributes_.clear();
    sectionItemAttributes_.clear();
    // Fewer than one column cannot hold an item; one column is laid out instead.
    columnHeights_.assign(std::size_t(std::max<std::ptrdiff_t>(columnCount_, 1)), 0.0f);
    float top = 0;
    for (std::ptrdiff_t section = 0; section < view->numberOfSections(); ++section)
        top = layOutSection(*view, *delegate, section, top);
    for (std::size_t begin = 0; begin < allItemAttributes_.size(); begin += unionSize) {
        auto last = std::min(begin + unionSize, allItemAttributes_.size()) - 1;
        unionRects_.push_back(
            allItemAttributes_[begin]->frame().unionWith(allItemAttributes_[last]->frame()));
    }
}

CollectionViewWaterfallLayout::SectionMetrics CollectionViewWaterfallLayout::metrics(
    ui::UICollectionView& view, CollectionViewWaterfallLayoutDelegate& delegate, std::ptrdiff_t section) {
    auto spacing =
        delegate.minimumInteritemSpacingForSection(view, *this, section).value_or(minimumInteritemSpacing_);
    auto inset = delegate.insetForSection(view, *this, section).value_or(sectionInset_);
    auto columns = float(columnHeights_.size());
    auto available = float(view.frame().width() - inset.left - inset.right);
    auto itemWidth = std::floor((available - minimumColumnSpacing_ * (columns - 1)) / columns);
    return {spacing, inset, itemWidth};
}

// Lays out one section from `top` down and answers where the next one starts.
float CollectionViewWaterfallLayout::layOutSection(ui::UICollectionView& view,
                                                   CollectionViewWaterfallLayoutDelegate& delegate,
                                                   std::ptrdiff_t section, float top) {
    auto m = metrics(view, delegate, section);
    auto width = float(view.frame().width());
    auto headerHeight = delegate.heightForHeaderInSection(view, *this, section).value_or(headerHeight_);
    auto headerInset = delegate.insetForHeaderInSection(view, *this, section).value_or(headerInset_);
    top += float(headerInset.top);
    if (headerHeight > 0) {
        auto header = supplementary(CollectionViewWaterfallElementKindSectionHeader, section, top, width,
                                    headerHeight, headerInset);
        headersAttribute_[section] = header;
        top = float(header->frame().maxY() + headerInset.bottom);
    }
    top += float(m.inset.top);
    std::ranges::fill(columnHeights_, top);
    layOutItems(view, delegate, section, m);
    auto footerHeight = delegate.heightForFooterInSection(view, *this, section).value_or(footerHeight_);
    auto footerInset = delegate.insetForFooterInSection(view, *this, section).value_or(footerInset_);
    auto tallest = columnHeights_[extremeColumn(columnHeights_, true)];
    top = tallest - m.spacing + float(m.inset.bottom) + float(footerInset.top);
    if (footerHeight > 0) {
        auto footer = supplementary(CollectionViewWaterfallElementKindSectionFooter, section, top, width,
                                    footerHeight, footerInset);
        footersAttribute_[section] = footer;
        top = float(footer->frame().maxY() + footerInset.bottom);
    }
    std::ranges::fill(columnHeights_, top);
    return top;
}

void CollectionViewWaterfallLayout::layOutItems(ui::UICollectionView& view,
                                                CollectionViewWaterfallLayoutDelegate& delegate,
                                                std::ptrdiff_t section, const SectionMetrics& m) {
    std::vector<std::shared_ptr<Attributes>> items;
    for (std::ptrdiff_t item = 0, count = view.numberOfItemsInSection(section); item < count; ++item) {
        auto column = extremeColumn(columnHeights_, false);
        auto x = float(m.inset.left) + (m.itemWidth + minimumColumnSpacing_) * float(column);
        auto y = columnHeights_[column];
        foundation::IndexPath path(item, section);
        auto size = delegate.sizeForItemAt(view, *this, path);
        float height = 0;
        if (size.width > 0 && size.height > 0) height = m.itemWidth * float(size.height) / float(size.width);
        auto attributes = Attributes::forCell(path);
        attributes->setFrame({{x, y}, {m.itemWidth, height}});
        items.push_back(attributes);
        allItemAttributes_.push_back(attributes);
        columnHeights_[column] = float(attributes->frame().maxY()) + m.spacing;
    }
    sectionItemAttributes_.push_back(std::move(items));
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes> CollectionViewWaterfallLayout::supplementary(
    const std::string& kind, std::ptrdiff_t section, float top, float width, float height,
    const ui::UIEdgeInsets& inset) {
    auto attributes = Attributes::forSupplementaryView(kind, foundation::IndexPath(0, section));
    attributes->setFrame({{inset.left, top}, {width - (inset.left + inset.right), height}});
    allItemAttributes_.push_back(attributes);
    return attributes;
}

ui::CGSize CollectionViewWaterfallLayout::collectionViewContentSize() const {
    auto view = collectionView();
    if (!view || view->numberOfSections() == 0 || columnHeights_.empty()) return {};
    return {view->bounds().width(), columnHeights_.front()};
}

std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>>
CollectionViewWaterfallLayout::layoutAttributesForElementsInRect(const ui::CGRect& rect) const {
    std::optional<std::size_t> first, last;
    for (std::size_t i = 0; i < unionRects_.size(); ++i) {
        if (!rect.intersects(unionRects_[i])) continue;
        if (!first) first = i;
        last = i;
    }
    auto begin = first ? *first * unionSize : 0;
    auto end = last ? std::min((*last + 1) * unionSize, allItemAttributes_.size()) : unionRects_.size();
    std::vector<std::shared_ptr<Attributes>> found;
    for (auto i = begin; i < end; ++i)
        if (rect.intersects(allItemAttributes_[i]->frame())) found.push_back(allItemAttributes_[i]);
    return found;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes> CollectionViewWaterfallLayout::layoutAttributesForItem(
    const foundation::IndexPath& indexPath) const {
    if (indexPath.section < 0 || std::size_t(indexPath.section) >= sectionItemAttributes_.size())
        return nullptr;
    const auto& items = sectionItemAttributes_[std::size_t(indexPath.section)];
    if (indexPath.item < 0 || std::size_t(indexPath.item) >= items.size()) return nullptr;
    return items[std::size_t(indexPath.item)];
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
CollectionViewWaterfallLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, const foundation::IndexPath& indexPath) const {
    const std::map<std::ptrdiff_t, std::shared_ptr<Attributes>>* table = nullptr;
    if (kind == CollectionViewWaterfallElementKindSectionHeader) table = &headersAttribute_;
    if (kind == CollectionViewWaterfallElementKindSectionFooter) table = &footersAttribute_;
    if (!table) return nullptr;
    auto found = table->find(indexPath.section);
    return found == table->end() ? nullptr : found->second;
}

bool CollectionViewWaterfallLayout::shouldInvalidateLayoutForBoundsChange(const ui::CGRect& newBounds) const {
    auto view = collectionView();
    return !view || newBounds.width() != view->bounds().width();
}

}  // namespace zova
