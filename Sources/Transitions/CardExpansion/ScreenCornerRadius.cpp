/*
 * Picks one of two display corner radii by comparing the screen's width with a fixed threshold.
 */
#include "Transitions/CardExpansion/ScreenCornerRadius.hpp"

#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat wideScreenWidth = 400;
constexpr ui::CGFloat wideScreenCornerRadius = 56;
constexpr ui::CGFloat narrowScreenCornerRadius = 40;

}  // namespace

ui::CGFloat screenCornerRadius(ui::CGFloat screenWidth) {
    // The comparison is strict: a width of exactly 400 gives 40.
    return screenWidth > wideScreenWidth ? wideScreenCornerRadius : narrowScreenCornerRadius;
}

ui::CGFloat screenCornerRadius() { return screenCornerRadius(ui::UIScreen::main()->bounds().size.width); }

}  // namespace zova
