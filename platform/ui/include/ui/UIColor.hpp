#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "ui/CGColor.hpp"
#include "ui/CGFloat.hpp"
#include "ui/UITraitCollection.hpp"

namespace ui {

// A colour: either fixed RGBA (device RGB, 0…1) or dynamic, asked for its concrete value
// against a trait collection whenever it is used. A value type: copies share the provider.
// Two fixed colours are equal when their components are; dynamic ones when they share the
// provider (and alpha override and factor).
class UIColor {
public:
    using Provider = std::function<UIColor(const UITraitCollection&)>;

    // Transparent black, the platform's clear colour.
    UIColor() = default;
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    explicit UIColor(const CGColor& color);

    // UIColor(white:alpha:)
    static UIColor white(CGFloat white, CGFloat alpha);
    // UIColor(hue:saturation:brightness:alpha:), hue 0…1
    static UIColor hsb(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha);
    // UIColor(dynamicProvider:). The provider must return a fixed or dynamic colour; nested
    // dynamic results are resolved with the same traits.
    static UIColor dynamic(Provider provider);
    // Two fixed values for the two interface styles (unspecified counts as light).
    static UIColor dynamic(UIColor light, UIColor dark);
    // Red, green and blue from the bytes of a packed 0xRRGGBB value (higher bits ignored), as
    // 0…255 over 255. Text holding a colour is parsed by the app, in one place.
    static UIColor rgb(std::uint32_t value, CGFloat alpha = 1);

    // Named colours of the platform.
    static UIColor clear();
    static UIColor black();
    static UIColor white();
    static UIColor gray();
    static UIColor darkGray();
    static UIColor lightGray();
    static UIColor red();
    static UIColor green();
    static UIColor blue();
    static UIColor orange();
    static UIColor yellow();
    // Semantic system colours: dynamic, with the platform's light and dark values.
    static UIColor systemGray();
    static UIColor systemBlue();
    static UIColor systemRed();
    static UIColor systemGreen();
    static UIColor systemOrange();
    static UIColor systemYellow();
    static UIColor label();
    static UIColor secondaryLabel();
    static UIColor tertiaryLabel();
    static UIColor placeholderText();
    static UIColor link();
    static UIColor separator();
    static UIColor systemBackground();
    static UIColor secondarySystemBackground();

    bool isDynamic() const { return provider_ != nullptr; }
    // The concrete (fixed) colour under `traits`.
    UIColor resolvedColor(const UITraitCollection& traits) const;
    // The colour with alpha replaced; a dynamic colour stays dynamic.
    UIColor withAlphaComponent(CGFloat alpha) const;
    // The colour with its alpha multiplied by `factor` (clamped to 0…1); a dynamic colour stays
    // dynamic, and one multiplied again by the same factor is equal to it (its provider shared).
    UIColor withAlphaMultiplied(CGFloat factor) const;

    // Resolved against `UITraitCollection::current()`.
    CGColor cgColor() const;
    // getRed(_:green:blue:alpha:): always readable here, so always true.
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    bool getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const;
    bool getWhite(CGFloat* white, CGFloat* alpha) const;

    friend bool operator==(const UIColor& lhs, const UIColor& rhs);
    // Consistent with ==: the provider for dynamic colours, the components for fixed ones.
    std::size_t hashValue() const;

private:
    CGColor rgba_;
    std::shared_ptr<const Provider> provider_;
    std::optional<CGFloat> alphaOverride_;
    CGFloat alphaFactor_ = 1;  // a dynamic colour's, applied after the override
};

}  // namespace ui

template <>
struct std::hash<ui::UIColor> {
    std::size_t operator()(const ui::UIColor& color) const noexcept { return color.hashValue(); }
};
