/*
 * Two independent helpers: one scatters a point by random whole steps, the other checks an index
 * path against the collection view's current counts before scrolling.
 */
#include "Core/SmoothScroll/ScrollingHelpers.hpp"

#include <cmath>
#include <random>

#include "foundation/FatalError.hpp"

namespace zova {

ui::CGPoint randomPointNear(ui::CGFloat x, ui::CGFloat y, ui::CGFloat maxOffset) {
    foundation::precondition(std::isfinite(maxOffset), "randomPointNear needs a finite offset");
    const auto whole = static_cast<long long>(std::trunc(maxOffset));
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    // The distribution needs its lower bound first, so min and max order the ends: 3.7 gives 0 to
    // 3, -2.5 gives -2 to 0.
    std::uniform_int_distribution<long long> offset(std::min(0LL, whole), std::max(0LL, whole));
    return ui::CGPoint{x + static_cast<ui::CGFloat>(offset(generator)),
                       y + static_cast<ui::CGFloat>(offset(generator))};
}

void safeScrollToItem(ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath,
                      ui::UICollectionViewScrollPosition position, bool animated) {
    if (indexPath.section < 0 || indexPath.item < 0) return;
    // The section is checked before its item count is asked for; an index equal to the count is
    // already out of range.
    if (indexPath.section >= collectionView.numberOfSections()) return;
    if (indexPath.item >= collectionView.numberOfItemsInSection(indexPath.section)) return;
    collectionView.scrollToItem(indexPath, position, animated);
}

}  // namespace zova
