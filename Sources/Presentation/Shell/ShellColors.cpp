/*
 * Hands out the shell's fixed colours, each built on first use and shared afterwards.
 */
#include "Presentation/Shell/ShellColors.hpp"

#include "Core/Drawing/HexColor.hpp"

namespace zova {
namespace {

// The provider ignores the traits it is given, so light and dark mode get the same colour.
ui::UIColor sameInEveryAppearance(const char* hex) {
    const ui::UIColor color = colorWithHex(hex);
    return ui::UIColor::dynamic([color](const ui::UITraitCollection&) { return color; });
}

}  // namespace

ui::UIColor stackBackgroundColor() {
    static const ui::UIColor color = sameInEveryAppearance("172042");
    return color;
}

ui::UIColor navigationBarTintColor() {
    static const ui::UIColor color = sameInEveryAppearance("F1F1F1");
    return color;
}

}  // namespace zova
