#pragma once

#include "ui/CGFloat.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIUserInterfaceLayoutDirection.hpp"

namespace ui {

// Insets whose sides follow the reading direction: leading is left in left-to-right text.
struct NSDirectionalEdgeInsets {
    CGFloat top = 0;
    CGFloat leading = 0;
    CGFloat bottom = 0;
    CGFloat trailing = 0;

    static constexpr NSDirectionalEdgeInsets zero() { return {}; }

    constexpr UIEdgeInsets resolved(UIUserInterfaceLayoutDirection direction) const {
        return direction == UIUserInterfaceLayoutDirection::leftToRight
                   ? UIEdgeInsets{top, leading, bottom, trailing}
                   : UIEdgeInsets{top, trailing, bottom, leading};
    }

    friend constexpr bool operator==(NSDirectionalEdgeInsets, NSDirectionalEdgeInsets) = default;
};

}  // namespace ui
