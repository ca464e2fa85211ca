/*
 * Shows a visual effect at partial strength, applying it during layout. Creation and update() only
 * record values and leave a flag raised; the next layout pass applies them and lowers it. Several
 * updates before one pass therefore cost a single application.
 */
#include "Presentation/SharedElements/Views/Blur/CustomIntensityVisualEffectView.hpp"

namespace zova {

// The base gets the effect at once only at strength 1; otherwise it starts with none, so full
// strength doesn't show before the first layout.
CustomIntensityVisualEffectView::CustomIntensityVisualEffectView(std::shared_ptr<ui::UIVisualEffect> effect,
                                                                 ui::CGFloat intensity,
                                                                 std::optional<ui::UIColor> blendColor)
    : UIVisualEffectView(intensity == 1 ? effect : nullptr),
      theEffect_(std::move(effect)),
      customIntensity_(intensity),
      blendColor_(std::move(blendColor)) {
    setBackgroundColor(blendColor_);
}

std::shared_ptr<CustomIntensityVisualEffectView> CustomIntensityVisualEffectView::make(
    std::shared_ptr<ui::UIVisualEffect> effect, ui::CGFloat intensity,
    std::optional<ui::UIColor> blendColor) {
    return std::make_shared<CustomIntensityVisualEffectView>(std::move(effect), intensity,
                                                             std::move(blendColor));
}

// A null effect or an absent value means keep the current one, so this can't remove an effect.
void CustomIntensityVisualEffectView::update(std::shared_ptr<ui::UIVisualEffect> effect,
                                             std::optional<ui::CGFloat> intensity,
                                             std::optional<ui::UIColor> blendColor) {
    bool changed = false;
    if (effect && effect != theEffect_) {
        theEffect_ = std::move(effect);
        changed = true;
    }
    if (intensity && *intensity != customIntensity_) {
        customIntensity_ = *intensity;
        changed = true;
    }
    if (blendColor && (!blendColor_ || !(*blendColor == *blendColor_))) {
        blendColor_ = std::move(blendColor);
        changed = true;
    }
    if (!changed) return;
    needsApply_ = true;
    setNeedsLayout();
}

// The effect at full strength, or the effect shown part of the way (what a paused animation
// from no effect to the effect shows at that fraction).
void CustomIntensityVisualEffectView::applyIntensity() {
    needsApply_ = false;
    ++applications_;
    // The effect goes in first, so the strength is set with the current effect in place.
    setEffect(theEffect_);
    setEffectIntensity(customIntensity_);
}

void CustomIntensityVisualEffectView::layoutSubviews() {
    UIVisualEffectView::layoutSubviews();
    // Passes caused by a mere resize skip this.
    if (needsApply_) applyIntensity();
}

}  // namespace zova
