/*
 * Answers questions about the device and its system from the configuration of the main UIScreen,
 * read anew on each call, so a replaced main screen changes the answers too.
 */
#include "ui/UIDevice.hpp"

#include <charconv>

#include "ui/UIScreen.hpp"

namespace ui {

UIDevice& UIDevice::current() {
    static UIDevice device;
    return device;
}

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const { return UIScreen::main()->configuration().idiom; }
std::string UIDevice::systemName() const { return UIScreen::main()->configuration().systemName; }
std::string UIDevice::systemVersion() const { return UIScreen::main()->configuration().systemVersion; }

bool UIDevice::isSystemVersionAtLeast(int major) const {
    const std::string version = systemVersion();
    int found = 0;
    // Reads the leading integer and stops at the first other character: "17.4" gives 17, so asking
    // for 17 is true and 18 false. Text that does not start with a number gives false.
    const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), found);
    return error == std::errc{} && end != version.data() && found >= major;
}

std::string UIDevice::model() const {
    return userInterfaceIdiom() == UIUserInterfaceIdiom::pad ? "iPad" : "iPhone";
}

}  // namespace ui
