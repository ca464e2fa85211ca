#pragma once

#include <memory>

#include "Presentation/SharedElements/ContainerCells/ContainerCellSetup.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedView.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UICollectionViewCell.hpp"

namespace zova {

// A collection-view cell that hosts one of the app's views, pinned to its content view's
// edges. Configuring the cell configures the view; highlight and selection reach the view
// when it takes them; reuse resets the view (the same instance serves every item).
template <class View>
requires ConfigurableView<View> && ReusableView<View>
class CollectionViewContainerCellBase : public ui::UICollectionViewCell {
public:
    using ConfigurationModel = typename View::ConfigurationModel;

    explicit CollectionViewContainerCellBase(const ui::CGRect& frame = {}) : ui::UICollectionViewCell(frame) {
        ContainerCellSetup::styleCell(*this, *contentView());
        contentView()->addSubview(containedView());
        ContainerCellSetup::pinToEdges(containedView(), contentView());
    }

    const std::shared_ptr<View>& containedView() const { return view_.get(); }
    void configure(const ConfigurationModel& model) { containedView()->configure(model); }

    void setHighlighted(bool highlighted) override {
        ui::UICollectionViewCell::setHighlighted(highlighted);
        view_.forwardHighlight(isHighlighted());
    }
    void setSelected(bool selected) override {
        ui::UICollectionViewCell::setSelected(selected);
        view_.forwardSelection(isSelected());
    }
    void prepareForReuse() override {
        ui::UICollectionViewCell::prepareForReuse();
        containedView()->prepareForReuse();
    }

private:
    HostedView<View> view_;
};

}  // namespace zova
