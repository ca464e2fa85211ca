#include "Presentation/UserStories/8.Main/Controller/MainHeaderCollapse.hpp"

#include <algorithm>

namespace zova {

MainHeaderCollapse MainHeaderCollapse::at(ui::CGFloat offset, bool isPad, ui::CGFloat headerHeight,
                                          std::optional<ui::CGFloat> topInset, ui::CGSize rootSize) {
    const auto distance = offset - (isPad ? padBase : phoneBase);
    MainHeaderCollapse result;
    result.headerContainerHeight = -distance;
    // The greeting fades over the height of the status area; with no such height to divide
    // by, it keeps its alpha.
    if (topInset && *topInset > 0) {
        const auto fraction =
            std::clamp((distance + headerHeight) / *topInset, ui::CGFloat(0), ui::CGFloat(1));
        result.headerAlpha = 1 - fraction;
    }
    result.backgroundFrame = {{0, -backgroundRise - distance}, rootSize};
    result.backgroundTopFrame = {result.backgroundFrame.origin,
                                 {rootSize.width - topBackgroundInset, backgroundRise}};
    return result;
}

}  // namespace zova
