#pragma once

#include <memory>
#include <optional>

#include "ui/UIColor.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// A visual effect view that shows its effect at a chosen strength between none (0) and full
// (1). The bottom call-to-action button puts one behind its content.
class CustomIntensityVisualEffectView : public ui::UIVisualEffectView {
public:
    CustomIntensityVisualEffectView(std::shared_ptr<ui::UIVisualEffect> effect, ui::CGFloat intensity,
                                    std::optional<ui::UIColor> blendColor);
    static std::shared_ptr<CustomIntensityVisualEffectView> make(std::shared_ptr<ui::UIVisualEffect> effect,
                                                                 ui::CGFloat intensity,
                                                                 std::optional<ui::UIColor> blendColor = {});

    const std::shared_ptr<ui::UIVisualEffect>& theEffect() const { return theEffect_; }
    ui::CGFloat customIntensity() const { return customIntensity_; }
    const std::optional<ui::UIColor>& blendColor() const { return blendColor_; }
    // Replaces what differs (the effect by identity) and asks for a redraw; the blend colour
    // is only stored: the colour given at creation stays the background.
    void update(std::shared_ptr<ui::UIVisualEffect> effect, std::optional<ui::CGFloat> intensity,
                std::optional<ui::UIColor> blendColor);
    // How many times the strength was applied (each redraw applies it once).
    int applications() const { return applications_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::UIVisualEffect> theEffect_;
    ui::CGFloat customIntensity_;
    std::optional<ui::UIColor> blendColor_;
    bool needsApply_ = true;
    int applications_ = 0;

    void applyIntensity();
};

}  // namespace zova
