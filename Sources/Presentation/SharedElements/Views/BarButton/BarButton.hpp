#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// The round icon button of navigation bars and headers (close, back, forward, calendar,
// profile): a 44-point circle (55 for `dismiss`) on a colour or an ultra-thin dark blur, with a
// template icon tinted `imageColor` (white when none).
class BarButton : public PressStateAnimatableView {
public:
    enum class Style { zova = 0, dismiss = 1, pop = 2, back = 3, forward = 4, calendar = 5, user = 6 };
    static constexpr ui::CGFloat side = 44;
    static constexpr ui::CGFloat dismissSide = 55;
    static constexpr ui::CGFloat dismissSymbolSize = 20;
    static constexpr ui::CGFloat popSymbolSize = 24.444;

    struct Private {};
    BarButton(Private, Style style, std::optional<ui::UIColor> imageColor);
    static std::shared_ptr<BarButton> make(Style style, std::optional<ui::UIColor> imageColor = {},
                                           std::optional<ui::UIColor> backgroundColor = {});

    Style style() const { return style_; }
    const std::optional<ui::UIColor>& imageColor() const { return imageColor_; }
    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UIView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<ui::UIVisualEffectView>& blurView() const { return blurView_; }

    void traitCollectionDidChange(const ui::UITraitCollection& previous) override;
    ui::CGSize intrinsicContentSize() const override;

private:
    Style style_;
    std::optional<ui::UIColor> imageColor_;
    std::shared_ptr<ui::UIView> backgroundView_ = ui::UIView::make();
    std::shared_ptr<ui::UIVisualEffectView> blurView_;
    std::shared_ptr<ui::UIImageView> imageView_ = ui::UIImageView::make();

    void buildBackground(const std::optional<ui::UIColor>& backgroundColor);
    void buildImage();
};

}  // namespace zova
