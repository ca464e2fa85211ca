#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "foundation/URL.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The round plate of a milestone: the cover filling a circle, a ring of dark blur at its edge
// and a blurred disc in its middle carrying a check mark (a course) or the session count.
// Its sizes are design points scaled to the screen's width (at most 430 points counted).
class PlateEffectView : public ui::UIView {
public:
    static constexpr ui::CGFloat designEdgeSize = 164, designEdgeRadius = 82;
    static constexpr ui::CGFloat designCenterCircleSize = 68, designCenterCircleRadius = 34;
    static constexpr ui::CGFloat designCenterCircleSize2 = 79, designCenterCircleRadius2 = 39.5;
    static constexpr ui::CGFloat ringWidth = 10;
    static constexpr ui::CGFloat blurAlpha = 0.75, shadeAlpha = 0.5;
    static constexpr ui::CGFloat countFontSize = 36;

    // `design` points on a screen `screenWidth` wide: min(width, 430) / 375 x design.
    static ui::CGFloat scaled(ui::CGFloat design, ui::CGFloat screenWidth);

    // Sizes for a screen `screenWidth` wide (use `make`, which builds the plate's layers).
    explicit PlateEffectView(ui::CGFloat screenWidth);
    // A plate sized for the main screen, or for `screenWidth`.
    static std::shared_ptr<PlateEffectView> make();
    static std::shared_ptr<PlateEffectView> make(ui::CGFloat screenWidth);

    // Loads the cover (an absent address leaves the plate without one) and shows a check mark for
    // a course or `count` for sessions, with the middle disc sized for it.
    void configure(const std::optional<foundation::URL>& imageURL, int count, bool isCourse);

    ui::CGSize intrinsicContentSize() const override { return {edgeSize, edgeSize}; }
    void layoutSubviews() override;

    const ui::CGFloat edgeSize, edgeRadius;
    const ui::CGFloat centerCircleSize, centerCircleRadius, centerCircleSize2, centerCircleRadius2;

    const std::shared_ptr<URLImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& label() const { return label_; }
    const std::shared_ptr<ui::UIImageView>& checkMark() const { return checkMark_; }
    const std::shared_ptr<ui::UIView>& centerRoundView() const { return centerRoundView_; }

private:
    std::shared_ptr<URLImageView> imageView_;
    std::shared_ptr<ui::UILabel> label_;
    std::shared_ptr<ui::UIImageView> checkMark_;
    std::shared_ptr<ui::UIView> blurView_;
    std::shared_ptr<ui::UIView> maskRoundView_;
    std::shared_ptr<ui::UIView> bigRoundView_;
    std::shared_ptr<ui::UIView> centerRoundView_;
    ui::CGFloat discSize_;

    void build();
    void placeDisc(ui::CGFloat size, ui::CGFloat radius);
};

}  // namespace zova
