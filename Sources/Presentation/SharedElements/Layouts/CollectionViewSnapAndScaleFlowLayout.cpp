#include "Presentation/SharedElements/Layouts/CollectionViewSnapAndScaleFlowLayout.hpp"

#include <cmath>
#include <limits>

#include "foundation/FatalError.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

namespace {

constexpr long topmost = std::numeric_limits<long>::max();

}  // namespace

// The one-time set-up comes before the flow's own pass, so the first pass is already horizontal.
void CollectionViewSnapAndScaleFlowLayout::prepare() {
    if (!firstSetupDone_) {
        setScrollDirection(ui::UICollectionViewScrollDirection::horizontal);
        if (auto view = collectionView()) view->decelerationRate = ui::UIScrollViewDecelerationRate::normal;
        firstSetupDone_ = true;
    }
    UICollectionViewFlowLayout::prepare();
}

bool CollectionViewSnapAndScaleFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::CGRect&) const {
    return true;
}

std::optional<foundation::IndexPath> CollectionViewSnapAndScaleFlowLayout::indexPath(
    ui::CGFloat offset) const {
    auto view = collectionView();
    if (!view || !(slot() > 0)) return std::nullopt;
    auto position = std::floor(std::round(view->contentInset().left) + offset) / slot();
    return foundation::IndexPath(std::ptrdiff_t(std::round(position)), 0);
}

ui::CGPoint CollectionViewSnapAndScaleFlowLayout::targetContentOffsetForProposedContentOffset(
    ui::CGPoint proposed, ui::CGPoint velocity) const {
    auto view = collectionView();
    if (!isPagingEnabled || !view || !(slot() > 0))
        return UICollectionViewFlowLayout::targetContentOffsetForProposedContentOffset(proposed, velocity);
    auto inset = view->contentInset().left;
    auto position = std::floor(std::round(inset) + proposed.x) / slot();
    auto page = velocity.x == 0  ? std::round(position)
                : velocity.x < 0 ? std::floor(position)
                                 : std::ceil(position);
    return {slot() * page - inset, proposed.y};
}

std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>>
CollectionViewSnapAndScaleFlowLayout::layoutAttributesForElementsInRect(const ui::CGRect& rect) const {
    auto elements = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    if (elements.empty()) return elements;
    auto first = elements.front()->size();
    if (first.width != first.height)
        foundation::fatalError(
            "this layout is not intended to be used for non-square cells, please, layout your collection "
            "view "
            "appropriately first");
    cellSide_ = first.width;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> scaled;
    scaled.reserve(elements.size());
    for (const auto& element : elements) {
        auto copy = element->copy();
        scale(*copy);
        scaled.push_back(std::move(copy));
    }
    return scaled;
}

// Full `scaleRatio` for the element whose left edge is at the snap position, falling linearly
// to 1 one slot away on either side; the enlarged element lies on top.
void CollectionViewSnapAndScaleFlowLayout::scale(ui::UICollectionViewLayoutAttributes& attributes) const {
    auto view = collectionView();
    if (!view || cellSide_ == 0) return;
    auto snap = std::floor(view->bounds().minX() + std::round(view->contentInset().left));
    auto x = attributes.frame().minX(), length = slot();
    auto factor = identityScaleRatio;
    if (x - length < snap && snap < x)
        factor = scaleRatio - (scaleRatio - 1) * std::abs((x - std::abs(snap)) / length);
    else if (x <= snap && snap <= x + length)
        factor = (scaleRatio - 1) * std::abs(((x + length) - std::abs(snap)) / length) + 1;
    attributes.setTransform(ui::CGAffineTransform::scale(factor, factor));
    bool enlarged = factor >= 1 + (scaleRatio - 1) / 2;
    attributes.zIndex = enlarged ? topmost : topmost - long(attributes.indexPath.item);
}

}  // namespace zova
