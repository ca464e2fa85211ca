#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"

#include <array>
#include <cstdlib>

#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "ui/UIDevice.hpp"

namespace zova {

namespace {
constexpr int glassSystemVersion = 26;
}

bool KitDevice::isPad() {
    return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::pad;
}

bool KitDevice::isSmallPhone() { return Screen::current() == Screen::iPhone::iPhone5; }

bool KitDevice::isLargePhone() {
    constexpr std::array large{Screen::iPhone::iPhonePlus, Screen::iPhone::iPhoneProMax};
    return Screen::isCurrent(large);
}

bool KitDevice::isSystem26OrLater() {
    return std::atoi(ui::UIDevice::current().systemVersion().c_str()) >= glassSystemVersion;
}

}  // namespace zova
