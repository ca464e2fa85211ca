#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace zova {

// What every container cell does to itself and its content view as it is made.
struct ContainerCellSetup {
    ContainerCellSetup() = delete;

    // The tag of every container cell's content view.
    static constexpr int contentViewTag = 103103;

    // Clear backgrounds for the cell and its content view, and the content view's tag.
    static void styleCell(ui::UIView& cell, ui::UIView& contentView);
    // Pins `view` to the four edges of `container` with no insets, at required priority.
    static void pinToEdges(const std::shared_ptr<ui::UIView>& view,
                           const std::shared_ptr<ui::UIView>& container);
};

}  // namespace zova
