#pragma once

#include <memory>

#include "Presentation/SharedElements/ContainerCells/ContainerCellSetup.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedView.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UICollectionViewCell.hpp"

namespace zova {

// How a container cell's hosted view follows the cell's content view.
enum class HostedViewFit {
    // Pinned to the content view's edges by constraints.
    pinnedToEdges,
    // Given the content view's bounds on every layout: for cells that come and go on every page
    // and scroll, where setting a frame is far cheaper than solving four constraints per cell.
    framed,
};

// A collection-view cell that hosts one of the app's views, pinned to its content view's
// edges (or, for a subclass that asks, framed to them). Configuring the cell configures the
// view; highlight and selection reach the view when it takes them; reuse resets the view (the
// same instance serves every item).
template <class View>
requires ConfigurableView<View> && ReusableView<View>
class CollectionViewContainerCellBase : public ui::UICollectionViewCell {
public:
    using ConfigurationModel = typename View::ConfigurationModel;

    explicit CollectionViewContainerCellBase(const ui::CGRect& frame = {})
        : CollectionViewContainerCellBase(frame, HostedViewFit::pinnedToEdges) {}

    const std::shared_ptr<View>& containedView() const { return view_.get(); }
    void configure(const ConfigurationModel& model) { containedView()->configure(model); }

    void layoutSubviews() override {
        ui::UICollectionViewCell::layoutSubviews();
        if (fit_ == HostedViewFit::framed) containedView()->setFrame(contentView()->bounds());
    }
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

protected:
    CollectionViewContainerCellBase(const ui::CGRect& frame, HostedViewFit fit)
        : ui::UICollectionViewCell(frame), fit_(fit) {
        ContainerCellSetup::styleCell(*this, *contentView());
        contentView()->addSubview(containedView());
        if (fit_ == HostedViewFit::pinnedToEdges)
            ContainerCellSetup::pinToEdges(containedView(), contentView());
    }

private:
    HostedViewFit fit_;
    HostedView<View> view_;
};

}  // namespace zova
