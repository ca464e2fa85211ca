/*
 * Obtains the theme manager first, ignoring the result, then moves `provider` into the colour.
 */
#include "Core/Theme/DynamicColor.hpp"

#include <utility>

#include "Core/Theme/ThemeManager.hpp"

namespace zova {

ui::UIColor dynamicColor(ui::UIColor::Provider provider) {
    ThemeManager::shared();
    return ui::UIColor::dynamic(std::move(provider));
}

}  // namespace zova
