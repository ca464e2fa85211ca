#include "ui/UIDevice.hpp"

#include "ui/UIScreen.hpp"

namespace ui {

UIDevice& UIDevice::current() {
    static UIDevice device;
    return device;
}

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const { return UIScreen::main()->configuration().idiom; }
std::string UIDevice::systemName() const { return UIScreen::main()->configuration().systemName; }
std::string UIDevice::systemVersion() const { return UIScreen::main()->configuration().systemVersion; }

std::string UIDevice::model() const {
    return userInterfaceIdiom() == UIUserInterfaceIdiom::pad ? "iPad" : "iPhone";
}

}  // namespace ui
