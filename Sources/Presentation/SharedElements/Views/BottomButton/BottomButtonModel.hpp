#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Presentation/SharedElements/Views/Blur/BlurOptions.hpp"
#include "foundation/URL.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIVisualEffect.hpp"

namespace zova {

// The size class of a bottom button.
struct BottomButtonState {
    enum class Kind { regular, mini, custom };
    Kind kind = Kind::regular;
    ui::CGFloat height = 0;            // custom only
    std::optional<ui::CGFloat> width;  // custom only

    static BottomButtonState regular() { return {}; }
    static BottomButtonState mini() { return {.kind = Kind::mini, .height = 0, .width = std::nullopt}; }
    static BottomButtonState custom(ui::CGFloat height, std::optional<ui::CGFloat> width = std::nullopt) {
        return {.kind = Kind::custom, .height = height, .width = width};
    }
    friend bool operator==(const BottomButtonState&, const BottomButtonState&) = default;
};

// A blurred background instead of a colour: the platform's effect at an intensity, or the
// app's own live blur.
struct BottomButtonBlur {
    struct AppleBlur {
        std::shared_ptr<ui::UIVisualEffect> effect;
        ui::CGFloat intensity = 1;
        std::optional<ui::UIColor> backgroundColor;
        friend bool operator==(const AppleBlur&, const AppleBlur&) = default;
    };
    struct CustomBlur {
        ui::CGFloat blurRadius = 0;
        BlurRendering rendering = BlurRendering::firstSuperview;
        BlurTrackingMode trackingMode = BlurTrackingMode::none;
        std::optional<ui::UIColor> blendColor;
        friend bool operator==(const CustomBlur&, const CustomBlur&) = default;
    };
    std::variant<AppleBlur, CustomBlur> style;
    ui::CGFloat alpha = 1;  // the blur view's opacity while enabled
    friend bool operator==(const BottomButtonBlur&, const BottomButtonBlur&) = default;
};

// Everything a bottom button shows, applied in one pass by `BottomButton::configure`.
struct BottomButtonModel {
    BottomButtonState state;
    std::optional<std::string> text;
    std::optional<ui::NSAttributedString> attributedText;  // wins over `text`
    std::optional<ui::UIImage> image;                      // wins over `imageURL`
    std::optional<ui::UIFont> font;
    std::optional<foundation::URL> imageURL;
    std::optional<ui::CGFloat> imageSide;
    std::optional<BottomButtonBlur> blurred;
    ui::UIColor backgroundColor = ui::UIColor::clear();
    ui::UIColor borderColor = ui::UIColor::clear();
    ui::CGFloat borderWidth = 0;
    ui::UIColor textColor = ui::UIColor::white();
    std::optional<ui::UIColor> imageColor;
    std::optional<ui::UIActivityIndicatorViewStyle> loaderStyle;
    bool showOnlyUntilSpacing = false;
    std::optional<ui::CGFloat> minScale;  // kept for callers; the button does not read it
    std::optional<float> progress;
    std::optional<bool> isInteractionEnabled;
    std::optional<ui::UIColor> disabledColor;
    std::optional<ui::UIColor> disabledTextColor;

    friend bool operator==(const BottomButtonModel&, const BottomButtonModel&) = default;

    // The size the model needs within `width`: always 48 high.
    ui::CGSize size(ui::CGFloat fittingWidth) const;
};

}  // namespace zova
