#pragma once

#include <string>

#include "ui/UIUserInterfaceIdiom.hpp"

namespace ui {

// The device as the app sees it: its kind, model and system. It reads the main screen's
// configuration, so a test that installs another screen gets a matching device.
class UIDevice {
public:
    static UIDevice& current();

    UIUserInterfaceIdiom userInterfaceIdiom() const;
    std::string systemName() const;
    std::string systemVersion() const;
    // Whether the system's major version (the leading number of `systemVersion`) is at least
    // `major`; false for a version that does not start with a number.
    bool isSystemVersionAtLeast(int major) const;
    // "iPhone" or "iPad", from the idiom.
    std::string model() const;
    std::string name() const { return model(); }

private:
    UIDevice() = default;
};

}  // namespace ui
