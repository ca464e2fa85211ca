/*
 * Asks the main bundle for the localized form of an English string.
 */
#include "ui/SystemText.hpp"

#include "foundation/Bundle.hpp"

namespace ui {

std::string systemText(std::string_view english) {
    return foundation::Bundle::main()->localizedString(english, english, "System");
}

}  // namespace ui
