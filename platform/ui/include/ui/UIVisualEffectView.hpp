#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/UIBlurEffect.hpp"
#include "ui/UIView.hpp"

namespace ui {

// Shows its effect over whatever lies behind it in the window: with a blur effect, the views
// behind it are rendered, box-blurred (three passes, a close match to a Gaussian) and tinted
// with the material. The backdrop is refreshed once per run-loop turn when anything in the
// layer tree changed, unless the view cannot be seen or nothing behind it changed. Put
// content in `contentView`, which lies above the effect.
class UIVisualEffectView : public UIView {
public:
    // Pixels per point of the captured backdrop: a strong blur needs no more.
    static constexpr CGFloat backdropScale = 0.5;

    explicit UIVisualEffectView(std::shared_ptr<UIVisualEffect> effect = nullptr);
    ~UIVisualEffectView() override;
    static std::shared_ptr<UIVisualEffectView> make(std::shared_ptr<UIVisualEffect> effect = nullptr);

    const std::shared_ptr<UIVisualEffect>& effect() const { return effect_; }
    void setEffect(std::shared_ptr<UIVisualEffect> effect);
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // How much of the effect shows, 0 (none) to 1 (all): what an effect animation paused part
    // of the way shows. The blur radius and the tint's opacity are scaled by it.
    CGFloat effectIntensity() const { return intensity_; }
    void setEffectIntensity(CGFloat intensity);

    // Captures and blurs the backdrop now (the per-turn refresh calls this).
    void updateBackdrop();

    void layoutSubviews() override;
    void didMoveToWindow() override;

private:
    std::shared_ptr<UIVisualEffect> effect_;
    CGFloat intensity_ = 1;
    std::shared_ptr<UIView> contentView_ = UIView::make();
    std::size_t observer_ = 0;
    std::uint64_t capturedAt_ = 0;
    bool captured_ = false;
    std::uint64_t lastBehind_ = 0;  // the fingerprint of what lay behind at the last capture
    std::vector<std::uint8_t> lastBackdrop_;
    UIColor lastTint_;

    void refreshIfChanged();
};

}  // namespace ui
