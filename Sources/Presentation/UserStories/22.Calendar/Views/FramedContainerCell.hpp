#pragma once

#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"

namespace zova {

// A container cell whose one hosted view fills its content view by frame rather than by
// constraints: the calendar's day cells and history rows come and go on every page and scroll,
// and setting a frame is far cheaper than solving four constraints per cell.
template <class View>
requires ConfigurableView<View> && ReusableView<View>
class FramedContainerCell : public CollectionViewContainerCellBase<View> {
public:
    explicit FramedContainerCell(const ui::CGRect& frame = {})
        : CollectionViewContainerCellBase<View>(frame, HostedViewFit::framed) {}
};

}  // namespace zova
