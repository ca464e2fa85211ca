#pragma once

#include <memory>

#include "Presentation/SharedElements/ContainerCells/ContainerCellSetup.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedView.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UICollectionViewCell.hpp"

namespace zova {

// A collection-view cell whose one hosted view fills its content view by frame rather than by
// constraints: the calendar's day cells and history rows come and go on every page and scroll,
// and setting a frame is far cheaper than solving four constraints per cell.
template <class View>
requires ConfigurableView<View> && ReusableView<View>
class FramedContainerCell : public ui::UICollectionViewCell {
public:
    using ConfigurationModel = typename View::ConfigurationModel;

    explicit FramedContainerCell(const ui::CGRect& frame = {}) : ui::UICollectionViewCell(frame) {
        ContainerCellSetup::styleCell(*this, *contentView());
        contentView()->addSubview(containedView());
    }

    const std::shared_ptr<View>& containedView() const { return view_.get(); }
    void configure(const ConfigurationModel& model) { containedView()->configure(model); }

    void layoutSubviews() override {
        ui::UICollectionViewCell::layoutSubviews();
        containedView()->setFrame(contentView()->bounds());
    }
    void prepareForReuse() override {
        ui::UICollectionViewCell::prepareForReuse();
        containedView()->prepareForReuse();
    }

private:
    HostedView<View> view_;
};

}  // namespace zova
