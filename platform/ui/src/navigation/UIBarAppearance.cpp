/*
 * Fills an appearance with one of three background presets and compares two appearances; each
 * preset assigns all five fields, so nothing from an earlier setting survives it.
 */
#include "ui/UIBarAppearance.hpp"

namespace ui {

void UIBarAppearance::configureWithDefaultBackground() {
    backgroundColor.reset();
    backgroundEffect = UIBlurEffect::Style::systemChromeMaterial;
    backgroundImage.reset();
    shadowColor = UIColor::white(0, 0.3);
    shadowImage.reset();
}

void UIBarAppearance::configureWithOpaqueBackground() {
    backgroundColor = UIColor::systemBackground();
    backgroundEffect.reset();
    backgroundImage.reset();
    shadowColor = UIColor::white(0, 0.3);
    shadowImage.reset();
}

void UIBarAppearance::configureWithTransparentBackground() {
    backgroundColor.reset();
    backgroundEffect.reset();
    backgroundImage.reset();
    shadowColor.reset();
    shadowImage.reset();
}

// Looks just at the five fields the presets set. Anything a derived appearance adds, such as title
// attributes, takes no part.
bool operator==(const UIBarAppearance& a, const UIBarAppearance& b) {
    return a.backgroundColor == b.backgroundColor && a.backgroundEffect == b.backgroundEffect &&
           a.backgroundImage == b.backgroundImage && a.shadowColor == b.shadowColor &&
           a.shadowImage == b.shadowImage;
}

}  // namespace ui
