#pragma once

#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/CGGeometry.hpp"

namespace zova::MoodTrackerLayout {

// The gap under every row: 20 points on the smallest phones, 30 on middle ones, 40 otherwise.
inline ui::CGFloat rowSpacing() {
    switch (Screen::current()) {
        case Screen::iPhone::iPhone5:
            return 20;
        case Screen::iPhone::iPhone8:
            return 30;
        default:
            return 40;
    }
}
// The space above the first row (under the navigation bar).
inline ui::CGFloat topInset() { return KitDevice::isSystem26OrLater() ? 86 : 72; }
// The save button's distance from the bottom edge.
inline ui::CGFloat bottomInset() { return KitDevice::isPad() ? 80 : 48; }
inline ui::CGFloat keyboardGap() { return KitDevice::isPad() ? 48 : 32; }
inline ui::CGFloat buttonSideInset() { return KitDevice::isPad() ? 124 : 24; }
// The rows' distance from the screen's sides.
inline ui::CGFloat rowSideInset() { return KitDevice::isPad() ? 80 : 24; }

}  // namespace zova::MoodTrackerLayout
