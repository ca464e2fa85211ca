/*
 * Represents a colour either as fixed components or as a provider that picks one from the traits.
 * Fixed colours are clamped on construction, while dynamic ones postpone the choice and carry
 * their alpha changes along until resolvedColor runs. The component getters go through cgColor,
 * which resolves against the current traits, so their answers can change with the appearance.
 * Copies of a dynamic colour share one provider, and equality and hashing rest on that shared
 * pointer.
 */
#include "ui/UIColor.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ui {
namespace {

// Anything not finite becomes 0, so positive infinity gives 0 and not 1.
CGFloat clamp01(CGFloat v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

UIColor rgb255(int r, int g, int b, CGFloat a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

}  // namespace

UIColor::UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
    : rgba_{clamp01(red), clamp01(green), clamp01(blue), clamp01(alpha)} {}

UIColor::UIColor(const CGColor& color) : UIColor(color.red, color.green, color.blue, color.alpha) {}

UIColor UIColor::white(CGFloat white, CGFloat alpha) { return {white, white, white, alpha}; }

UIColor UIColor::hsb(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha) {
    // Hue wraps round the colour circle: 1.25 equals 0.25, and -0.25 equals 0.75. The circle is
    // then split into six sectors.
    const CGFloat h = std::isfinite(hue) ? (hue - std::floor(hue)) * 6 : 0;
    const CGFloat s = clamp01(saturation), v = clamp01(brightness);
    // The remainder catches a tiny negative hue whose wrapped value rounds up to exactly 1, which
    // would give sector 6.
    const int sector = static_cast<int>(h) % 6;
    const CGFloat f = h - std::floor(h);
    // Within a sector one channel stays at v, one at p, and the third rises along t or falls along
    // q. Hue 0.5 at full saturation and brightness gives h = 3, f = 0, p = 0 and q = 1, so the
    // result is (0, 1, 1), cyan.
    const CGFloat p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

UIColor UIColor::dynamic(Provider provider) {
    UIColor color;
    // Held by shared pointer, so copies stay equal to each other; each call here makes a new
    // identity, even for the same provider.
    color.provider_ = std::make_shared<const Provider>(std::move(provider));
    return color;
}

UIColor UIColor::dynamic(UIColor light, UIColor dark) {
    return dynamic([light = std::move(light), dark = std::move(dark)](const UITraitCollection& traits) {
        // Any style other than dark, including an unspecified one, gets the light colour.
        return traits.userInterfaceStyle == UIUserInterfaceStyle::dark ? dark : light;
    });
}

UIColor UIColor::rgb(std::uint32_t value, CGFloat alpha) {
    constexpr std::uint32_t byte = 0xFF;
    // Reads 0xRRGGBB and ignores the top byte: 0xFF8000 gives 255, 128, 0.
    return rgb255(int((value >> 16) & byte), int((value >> 8) & byte), int(value & byte), alpha);
}

UIColor UIColor::clear() { return {0, 0, 0, 0}; }
UIColor UIColor::black() { return {0, 0, 0, 1}; }
UIColor UIColor::white() { return {1, 1, 1, 1}; }
UIColor UIColor::gray() { return white(0.5, 1); }
UIColor UIColor::darkGray() { return white(1.0 / 3, 1); }
UIColor UIColor::lightGray() { return white(2.0 / 3, 1); }
UIColor UIColor::red() { return {1, 0, 0, 1}; }
UIColor UIColor::green() { return {0, 1, 0, 1}; }
UIColor UIColor::blue() { return {0, 0, 1, 1}; }
UIColor UIColor::orange() { return {1, 0.5, 0, 1}; }
UIColor UIColor::yellow() { return {1, 1, 0, 1}; }

// The platform's published light and dark values of its semantic colours. Each is made once so
// that every use compares equal to every other.
UIColor UIColor::systemGray() {
    static const UIColor color = dynamic(rgb255(142, 142, 147), rgb255(142, 142, 147));
    return color;
}
UIColor UIColor::systemBlue() {
    static const UIColor color = dynamic(rgb255(0, 122, 255), rgb255(10, 132, 255));
    return color;
}
UIColor UIColor::systemRed() {
    static const UIColor color = dynamic(rgb255(255, 59, 48), rgb255(255, 69, 58));
    return color;
}
UIColor UIColor::systemGreen() {
    static const UIColor color = dynamic(rgb255(52, 199, 89), rgb255(48, 209, 88));
    return color;
}
UIColor UIColor::systemOrange() {
    static const UIColor color = dynamic(rgb255(255, 149, 0), rgb255(255, 159, 10));
    return color;
}
UIColor UIColor::systemYellow() {
    static const UIColor color = dynamic(rgb255(255, 204, 0), rgb255(255, 214, 10));
    return color;
}
UIColor UIColor::label() {
    static const UIColor color = dynamic(black(), white());
    return color;
}
UIColor UIColor::secondaryLabel() {
    static const UIColor color = dynamic(rgb255(60, 60, 67, 0.6), rgb255(235, 235, 245, 0.6));
    return color;
}
UIColor UIColor::tertiaryLabel() {
    static const UIColor color = dynamic(rgb255(60, 60, 67, 0.3), rgb255(235, 235, 245, 0.3));
    return color;
}
UIColor UIColor::placeholderText() {
    static const UIColor color = dynamic(rgb255(60, 60, 67, 0.3), rgb255(235, 235, 245, 0.3));
    return color;
}
UIColor UIColor::link() {
    static const UIColor color = dynamic(rgb255(0, 122, 255), rgb255(9, 132, 255));
    return color;
}
UIColor UIColor::separator() {
    static const UIColor color = dynamic(rgb255(60, 60, 67, 0.29), rgb255(84, 84, 88, 0.6));
    return color;
}
UIColor UIColor::systemBackground() {
    static const UIColor color = dynamic(white(), black());
    return color;
}
UIColor UIColor::secondarySystemBackground() {
    static const UIColor color = dynamic(rgb255(242, 242, 247), rgb255(28, 28, 30));
    return color;
}

UIColor UIColor::resolvedColor(const UITraitCollection& traits) const {
    UIColor resolved = *this;
    // A provider may hand back another dynamic colour; resolve until fixed, with a bound so a
    // provider that returns itself cannot loop for ever.
    for (int depth = 0; resolved.provider_ && depth < 16; ++depth) {
        // Read before the provider's result overwrites them. The override goes first and the
        // factor second, so override 0.8 with factor 0.5 gives 0.4. If the result is dynamic
        // again, it stores both changes for the next pass.
        const std::optional<CGFloat> alpha = resolved.alphaOverride_;
        const CGFloat factor = resolved.alphaFactor_;
        resolved = (*resolved.provider_)(traits);
        if (alpha) resolved = resolved.withAlphaComponent(*alpha);
        if (factor != 1) resolved = resolved.withAlphaMultiplied(factor);
    }
    // Still dynamic after 16 passes: clear is returned, so the result is a fixed colour in every
    // case.
    if (resolved.provider_) return clear();
    return resolved;
}

UIColor UIColor::withAlphaComponent(CGFloat alpha) const {
    UIColor copy = *this;
    if (provider_) {
        // The final colour is not known yet, so the alpha is stored for later. Resetting the
        // factor makes the new alpha replace earlier multiplications.
        copy.alphaOverride_ = clamp01(alpha);
        copy.alphaFactor_ = 1;
    } else {
        copy.rgba_.alpha = clamp01(alpha);
    }
    return copy;
}

UIColor UIColor::withAlphaMultiplied(CGFloat factor) const {
    // Factors build up on a dynamic colour: multiplying by 0.5 twice leaves 0.25 to be applied
    // when it is resolved.
    UIColor copy = *this;
    if (provider_)
        copy.alphaFactor_ *= clamp01(factor);
    else
        copy.rgba_.alpha = clamp01(rgba_.alpha * clamp01(factor));
    return copy;
}

CGColor UIColor::cgColor() const { return resolvedColor(UITraitCollection::current()).rgba_; }

bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
    const CGColor c = cgColor();
    if (red) *red = c.red;
    if (green) *green = c.green;
    if (blue) *blue = c.blue;
    if (alpha) *alpha = c.alpha;
    return true;
}

bool UIColor::getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const {
    const CGColor c = cgColor();
    const CGFloat maxC = std::max({c.red, c.green, c.blue});
    const CGFloat minC = std::min({c.red, c.green, c.blue});
    const CGFloat delta = maxC - minC;
    // Greys have no hue; they report 0, which also avoids dividing by a zero delta.
    CGFloat h = 0;
    if (delta > 0) {
        if (maxC == c.red)
            h = std::fmod((c.green - c.blue) / delta, 6.0);
        else if (maxC == c.green)
            h = (c.blue - c.red) / delta + 2;
        else
            h = (c.red - c.green) / delta + 4;
        h /= 6;
        // Between red and magenta the hue comes out negative. For (1, 0, 0.5) it is -0.5 / 6,
        // about -0.083, and adding 1 gives 0.917.
        if (h < 0) h += 1;
    }
    if (hue) *hue = h;
    if (saturation) *saturation = maxC > 0 ? delta / maxC : 0;
    if (brightness) *brightness = maxC;
    if (alpha) *alpha = c.alpha;
    return true;
}

bool UIColor::getWhite(CGFloat* white, CGFloat* alpha) const {
    const CGColor c = cgColor();
    // Weighted brightness rather than a plain average; the weights add up to 1, so white stays 1,
    // while pure green gives 0.587.
    if (white) *white = 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue;
    if (alpha) *alpha = c.alpha;
    return true;
}

std::size_t UIColor::hashValue() const {
    // Uses the same fields as operator==, so equal colours hash alike. -1 can mark a missing
    // override because real ones lie between 0 and 1.
    if (provider_)
        return std::hash<const void*>{}(provider_.get()) ^ std::hash<double>{}(alphaOverride_.value_or(-1)) ^
               (std::hash<double>{}(alphaFactor_) << 1);
    return std::hash<CGColor>{}(rgba_);
}

bool operator==(const UIColor& lhs, const UIColor& rhs) {
    // Providers are compared by pointer, not by the colours they yield, so two dynamic colours
    // made separately from the same pair differ, and a dynamic colour never equals a fixed one.
    if (lhs.provider_ || rhs.provider_)
        return lhs.provider_ == rhs.provider_ && lhs.alphaOverride_ == rhs.alphaOverride_ &&
               lhs.alphaFactor_ == rhs.alphaFactor_;
    return lhs.rgba_ == rhs.rgba_;
}

}  // namespace ui
