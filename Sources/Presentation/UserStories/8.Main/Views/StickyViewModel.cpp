/*
 * Turns the two measured frames into the vertical shift of the pinned copy.
 */
#include "Presentation/UserStories/8.Main/Views/StickyViewModel.hpp"

namespace zova {

ui::CGFloat StickyViewModel::stickyOffset() const {
    const auto& place = placeFrame.get();
    const auto& sticky = stickyFrame.get();
    if (!place || !sticky) return 0;
    // Place at 500 and rest position at 700: distance 200, offset -200. Place at 900: distance
    // -200, offset 0.
    const auto distance = sticky->minY() - place->minY();
    return distance >= 0 ? -distance : 0;
}

}  // namespace zova
