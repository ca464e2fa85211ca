#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/NSAttributedString.hpp"
#include "ui/NSDirectionalEdgeInsets.hpp"
#include "ui/TextAttributes.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// UIButton.Configuration: what a button shows and how, by style. A value; the button derives
// its look for each state from it (dimmed while highlighted, greyed while disabled).
struct UIButtonConfiguration {
    enum class Style {
        plain,
        tinted,
        gray,
        filled,
        borderless,
        bordered,
        borderedTinted,
        borderedProminent,
        glass,
        clearGlass
    };
    enum class CornerStyle { fixed, dynamic, small, medium, large, capsule };
    enum class Size { mini, small, medium, large };
    enum class ImagePlacement { leading, trailing, top, bottom };

    // The background: colour, corner radius (for the fixed corner style) and stroke.
    struct Background {
        std::optional<UIColor> backgroundColor;
        CGFloat cornerRadius = 0;
        std::optional<UIColor> strokeColor;
        CGFloat strokeWidth = 0;
        friend bool operator==(const Background&, const Background&) = default;
    };

    static UIButtonConfiguration plain() { return make(Style::plain); }
    static UIButtonConfiguration tinted() { return make(Style::tinted); }
    static UIButtonConfiguration gray() { return make(Style::gray); }
    static UIButtonConfiguration filled() { return make(Style::filled); }
    static UIButtonConfiguration borderless() { return make(Style::borderless); }
    static UIButtonConfiguration bordered() { return make(Style::bordered); }
    static UIButtonConfiguration borderedTinted() { return make(Style::borderedTinted); }
    static UIButtonConfiguration borderedProminent() { return make(Style::borderedProminent); }
    static UIButtonConfiguration glass() { return make(Style::glass); }
    static UIButtonConfiguration clearGlass() { return make(Style::clearGlass); }

    Style style = Style::plain;
    std::optional<std::string> title;
    std::optional<NSAttributedString> attributedTitle;
    std::optional<std::string> subtitle;
    std::optional<NSAttributedString> attributedSubtitle;
    std::optional<UIImage> image;
    std::optional<UIColor> baseForegroundColor;
    std::optional<UIColor> baseBackgroundColor;
    Background background;
    CornerStyle cornerStyle = CornerStyle::dynamic;
    Size buttonSize = Size::medium;
    NSDirectionalEdgeInsets contentInsets;
    CGFloat imagePadding = 0;
    CGFloat titlePadding = 0;
    ImagePlacement imagePlacement = ImagePlacement::leading;
    NSTextAlignment titleAlignment = NSTextAlignment::center;
    // Adjusts the title's attributes (its font, most often) before they are used.
    std::function<TextAttributes(TextAttributes)> titleTextAttributesTransformer;

    // The corner radius the style gives a button of `height`.
    CGFloat cornerRadius(CGFloat height) const;

private:
    static UIButtonConfiguration make(Style style);
};

}  // namespace ui
