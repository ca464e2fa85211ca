/*
 * Solves pending constraints before reporting a guide's frame, and ends its constraints on
 * destruction.
 */
#include "ui/UILayoutGuide.hpp"

#include "LayoutEngine.hpp"
#include "ui/UIView.hpp"

namespace ui {

UILayoutGuide::~UILayoutGuide() { endConstraints(); }

CGRect UILayoutGuide::layoutFrame() const {
    LayoutEngine::shared().solveIfNeeded();
    return engineFrame();
}

}  // namespace ui
