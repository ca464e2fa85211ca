/*
 * Supplies the default self-sizing answer: width stays as the layout proposed, height comes from
 * the view's constraints.
 */
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"

#include "ui/UILayoutPriority.hpp"
#include "ui/UIView.hpp"

namespace zova {

std::shared_ptr<ui::UICollectionViewLayoutAttributes> AutoSizedView::preferredLayoutAttributesFitting(
    const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) {
    // A cross-cast to a sibling base; when it fails, the proposal goes back unchanged.
    auto* view = dynamic_cast<ui::UIView*>(this);
    if (!attributes || !view) return attributes;
    const ui::CGRect frame = attributes->frame();
    const ui::CGSize fitted = view->systemLayoutSizeFitting(
        {frame.size.width, 0}, ui::layoutPriority::required, ui::layoutPriority::fittingSizeLevel);
    attributes->setFrame({frame.origin, fitted});
    return attributes;
}

}  // namespace zova
