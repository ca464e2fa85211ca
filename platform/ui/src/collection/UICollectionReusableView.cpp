/*
 * Works out the size a reusable view would like, starting from the attributes a layout proposes
 * and changing only the axes marked as self-sizing.
 */
#include "ui/UICollectionReusableView.hpp"

#include "ui/UILayoutPriority.hpp"

namespace ui {

UICollectionReusableView::UICollectionReusableView(const CGRect& frame) : UIView(frame) {}

UICollectionReusableView::~UICollectionReusableView() = default;

std::shared_ptr<UICollectionViewLayoutAttributes>
UICollectionReusableView::preferredLayoutAttributesFittingAttributes(
    const std::shared_ptr<UICollectionViewLayoutAttributes>& attributes) {
    // With null attributes or no self-sizing axis, the same object comes back and nothing is
    // measured.
    if (!attributes || (!selfSizesWidth_ && !selfSizesHeight_)) return attributes;
    const CGSize proposed = attributes->size();
    const UILayoutPriority horizontal =
        selfSizesWidth_ ? layoutPriority::fittingSizeLevel : layoutPriority::required;
    const UILayoutPriority vertical =
        selfSizesHeight_ ? layoutPriority::fittingSizeLevel : layoutPriority::required;
    CGSize fitting = sizingView().systemLayoutSizeFitting(proposed, horizontal, vertical);
    // A fixed axis keeps its proposed length whatever was measured: 100 x 44 proposed and 98 x 70
    // measured, with only the height self-sizing, gives 100 x 70.
    if (!selfSizesWidth_) fitting.width = proposed.width;
    if (!selfSizesHeight_) fitting.height = proposed.height;
    // The size goes on a copy, so the caller's attributes keep their proposed size.
    auto preferred = attributes->copy();
    preferred->setSize(fitting);
    return preferred;
}

}  // namespace ui
