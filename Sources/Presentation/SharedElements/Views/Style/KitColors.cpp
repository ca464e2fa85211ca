#include "Presentation/SharedElements/Views/Style/KitColors.hpp"

#include "Core/Drawing/HexColor.hpp"
#include "Core/Theme/DynamicColor.hpp"

namespace zova {

ui::UIColor KitColors::fixed(std::string_view hex, ui::CGFloat alpha) {
    const auto color = colorWithHex(hex).withAlphaComponent(alpha);
    return dynamicColor([color](const ui::UITraitCollection&) { return color; });
}

}  // namespace zova
