/*
 * Maps a blur style to the two numbers a material is made of: how far to blur the backdrop and
 * what translucent tint to lay over it. Both lookups depend on the style alone and keep no other
 * state, so results can be asked for at any time and in any order.
 */
#include "ui/UIBlurEffect.hpp"

namespace ui {
namespace {

constexpr CGFloat kUltraThinRadius = 15;
constexpr CGFloat kThinRadius = 20;
constexpr CGFloat kRegularRadius = 25;
constexpr CGFloat kThickRadius = 30;

UIColor tint(CGFloat white, CGFloat alpha) { return UIColor::white(white, alpha); }

}  // namespace

CGFloat UIBlurEffect::blurRadius() const {
    switch (style_) {
        case Style::systemUltraThinMaterial:
        case Style::systemUltraThinMaterialLight:
        case Style::systemUltraThinMaterialDark:
            return kUltraThinRadius;
        case Style::systemThinMaterial:
        case Style::systemThinMaterialLight:
        case Style::systemThinMaterialDark:
            return kThinRadius;
        case Style::systemThickMaterial:
        case Style::systemThickMaterialLight:
        case Style::systemThickMaterialDark:
        case Style::systemChromeMaterial:
        case Style::systemChromeMaterialLight:
        case Style::systemChromeMaterialDark:
            return kThickRadius;
        default:
            return kRegularRadius;
    }
}

// Adaptive materials pair a near-white tint for light appearance with a near-black one for dark.
// The fixed Light and Dark variants repeat the halves of that pair, for instance 0.8 and 0.73 for
// systemMaterial, so an alpha changed in one place must change in the other too.
UIColor UIBlurEffect::tintColor() const {
    switch (style_) {
        case Style::extraLight:
            return tint(0.97, 0.8);
        case Style::light:
            return tint(1, 0.3);
        case Style::dark:
            return tint(0.11, 0.73);
        case Style::regular:
        case Style::systemMaterial:
            return UIColor::dynamic(tint(0.97, 0.8), tint(0.11, 0.73));
        case Style::prominent:
            return UIColor::dynamic(tint(0.97, 0.9), tint(0.11, 0.82));
        case Style::systemUltraThinMaterial:
            return UIColor::dynamic(tint(0.97, 0.4), tint(0.11, 0.4));
        case Style::systemThinMaterial:
            return UIColor::dynamic(tint(0.97, 0.6), tint(0.11, 0.6));
        case Style::systemThickMaterial:
            return UIColor::dynamic(tint(0.97, 0.9), tint(0.11, 0.9));
        case Style::systemChromeMaterial:
            return UIColor::dynamic(tint(0.97, 0.75), tint(0.11, 0.75));
        case Style::systemUltraThinMaterialLight:
            return tint(0.97, 0.4);
        case Style::systemThinMaterialLight:
            return tint(0.97, 0.6);
        case Style::systemMaterialLight:
            return tint(0.97, 0.8);
        case Style::systemThickMaterialLight:
            return tint(0.97, 0.9);
        case Style::systemChromeMaterialLight:
            return tint(0.97, 0.75);
        case Style::systemUltraThinMaterialDark:
            return tint(0.11, 0.4);
        case Style::systemThinMaterialDark:
            return tint(0.11, 0.6);
        case Style::systemMaterialDark:
            return tint(0.11, 0.73);
        case Style::systemThickMaterialDark:
            return tint(0.11, 0.9);
        case Style::systemChromeMaterialDark:
            return tint(0.11, 0.75);
    }
    // Reached only by a style value that no case names; the switch has no default, which lets
    // compilers warn when a new style is left out.
    return tint(0.5, 0.5);
}

}  // namespace ui
