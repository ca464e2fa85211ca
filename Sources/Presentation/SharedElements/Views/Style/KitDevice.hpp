#pragma once

namespace zova {

// What the kit's views ask of the device, read on every call (tests install other screens).
struct KitDevice {
    static bool isPad();
    // The smallest phone class (320 × 568 points).
    static bool isSmallPhone();
    static bool isLargePhone();
    // iOS 26 and later draw round bar buttons as glass buttons.
    static bool isSystem26OrLater();
};

}  // namespace zova
