#pragma once

#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/CGGeometry.hpp"

namespace zova::RateLayout {

// The gap under every row: 20 points on the smallest phones, 40 elsewhere.
inline ui::CGFloat rowSpacing() { return KitDevice::isSmallPhone() ? 20 : 40; }
// The space above the first row (under the navigation bar).
inline ui::CGFloat topInset() { return KitDevice::isSystem26OrLater() ? 86 : 72; }
// The top of the comment box while a keyboard is up.
inline ui::CGFloat keyboardCommentTop() { return KitDevice::isSystem26OrLater() ? 110 : 96; }
// The send button's distance from the bottom edge, and from a keyboard's top.
inline ui::CGFloat bottomInset() { return KitDevice::isPad() ? 80 : 48; }
inline ui::CGFloat keyboardGap() { return KitDevice::isPad() ? 48 : 32; }
inline ui::CGFloat buttonSideInset() { return KitDevice::isPad() ? 124 : 24; }
// The most characters (as the user sees them) a comment may hold.
inline constexpr int commentCharactersLimit = 2000;

}  // namespace zova::RateLayout
