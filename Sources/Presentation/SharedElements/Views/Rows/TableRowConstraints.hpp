#pragma once

#include <memory>
#include <vector>

#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The title and right-hand control of the stepper and picker rows: the title 16 points in,
// centred with at least 11 points above and below, reaching up to 4 points past the control's
// leading edge; the control 16 points from the end, on the title's centre line, at least 6
// points from the top and bottom; the row at least 47 high.
std::vector<std::shared_ptr<ui::NSLayoutConstraint>> tableRowControlConstraints(ui::UIView& row,
                                                                                ui::UIView& title,
                                                                                ui::UIView& control);

}  // namespace zova
