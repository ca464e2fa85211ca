#pragma once

#include <memory>

#include "ui/UIColor.hpp"
#include "ui/UIVisualEffect.hpp"

namespace ui {

// A blur of what lies behind a visual-effect view, with the tint of a material. Raw values
// are the platform's.
class UIBlurEffect : public UIVisualEffect {
public:
    enum class Style {
        extraLight = 0,
        light = 1,
        dark = 2,
        regular = 4,
        prominent = 5,
        systemUltraThinMaterial = 6,
        systemThinMaterial = 7,
        systemMaterial = 8,
        systemThickMaterial = 9,
        systemChromeMaterial = 10,
        systemUltraThinMaterialLight = 11,
        systemThinMaterialLight = 12,
        systemMaterialLight = 13,
        systemThickMaterialLight = 14,
        systemChromeMaterialLight = 15,
        systemUltraThinMaterialDark = 16,
        systemThinMaterialDark = 17,
        systemMaterialDark = 18,
        systemThickMaterialDark = 19,
        systemChromeMaterialDark = 20,
    };

    explicit UIBlurEffect(Style style) : style_(style) {}
    static std::shared_ptr<UIBlurEffect> make(Style style) { return std::make_shared<UIBlurEffect>(style); }

    Style style() const { return style_; }
    // The blur's radius in points and the material's tint laid over it (adapting to light and
    // dark for the styles without a fixed appearance).
    CGFloat blurRadius() const;
    UIColor tintColor() const;

private:
    Style style_;
};

}  // namespace ui
