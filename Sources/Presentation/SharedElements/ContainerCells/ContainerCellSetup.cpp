/*
 * Gives a container cell its see-through look and ties the hosted view to the cell's content view.
 * Both functions are stateless and work only on the views passed in.
 */
#include "Presentation/SharedElements/ContainerCells/ContainerCellSetup.hpp"

#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIColor.hpp"

namespace zova {

void ContainerCellSetup::styleCell(ui::UIView& cell, ui::UIView& contentView) {
    cell.setBackgroundColor(ui::UIColor::clear());
    contentView.setBackgroundColor(ui::UIColor::clear());
    contentView.tag = contentViewTag;
}

// Add `view` to `container` first: Auto Layout needs a common ancestor when the constraints are
// activated.
void ContainerCellSetup::pinToEdges(const std::shared_ptr<ui::UIView>& view,
                                    const std::shared_ptr<ui::UIView>& container) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({
        view->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
        view->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        view->topAnchor().constraintEqualTo(container->topAnchor()),
        view->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
    });
}

}  // namespace zova
