/*
 * Builds font values and derives their names and line metrics from them. The factories go through
 * systemFont, which makes the size usable, and then add traits with the with... methods; these
 * change a copy, so an existing font keeps its values. A font can be taken apart into a descriptor
 * and rebuilt from one, or written as a name that named can parse. Metrics are looked up per em by
 * weight and slant, then scaled by the point size.
 */
#include "ui/UIFont.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "PangoSupport.hpp"

namespace ui {
namespace {

// NaN, infinite, zero and negative sizes become 12, and large ones are capped, so 5000 gives 4096.
// Metrics multiply by this value, so it has to stay finite and positive.
CGFloat usableSize(CGFloat size) { return std::isfinite(size) && size > 0 ? std::min(size, 4096.0) : 12; }

std::string lowercase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

UIFont UIFont::systemFont(CGFloat size, UIFontWeight weight) { return UIFont(usableSize(size), weight); }

UIFont UIFont::italicSystemFont(CGFloat size) { return systemFont(size).withItalic(true); }

UIFont UIFont::monospacedDigitSystemFont(CGFloat size, UIFontWeight weight) {
    return systemFont(size, weight).withMonospacedDigits(true);
}

UIFont UIFont::preferredFont(UIFontTextStyle style) {
    switch (style) {
        case UIFontTextStyle::largeTitle:
            return systemFont(34);
        case UIFontTextStyle::title1:
            return systemFont(28);
        case UIFontTextStyle::title2:
            return systemFont(22);
        case UIFontTextStyle::title3:
            return systemFont(20);
        case UIFontTextStyle::headline:
            return systemFont(17, UIFontWeight::semibold);
        case UIFontTextStyle::body:
            return systemFont(17);
        case UIFontTextStyle::callout:
            return systemFont(16);
        case UIFontTextStyle::subheadline:
            return systemFont(15);
        case UIFontTextStyle::footnote:
            return systemFont(13);
        case UIFontTextStyle::caption1:
            return systemFont(12);
        case UIFontTextStyle::caption2:
            return systemFont(11);
    }
    // Reached only by a value that is none of the enumerators above; it gets the body size.
    return systemFont(17);
}

// The family part is not looked up: only the style words decide the result, and an unknown style
// gives a regular upright font. Just an empty name fails.
std::optional<UIFont> UIFont::named(std::string_view name, CGFloat size) {
    if (name.empty()) return std::nullopt;
    // The style is what follows the last '-' ("Family-SemiBoldItalic"); a name without one is regular.
    const std::string lower = lowercase(name);
    const auto dash = lower.rfind('-');
    const std::string style = dash == std::string::npos ? "" : lower.substr(dash + 1);
    // The first word found inside the style wins, so order matters: "semibold" and "extrabold"
    // must come before "bold", and "ultralight" before "light". With "bold" first,
    // "SemiBoldItalic" would turn out bold.
    static const std::array<std::pair<const char*, UIFontWeight>, 14> kWeights{{
        {"ultralight", UIFontWeight::ultraLight},
        {"extralight", UIFontWeight::thin},
        {"hairline", UIFontWeight::ultraLight},
        {"thin", UIFontWeight::thin},
        {"light", UIFontWeight::light},
        {"semibold", UIFontWeight::semibold},
        {"demibold", UIFontWeight::semibold},
        {"extrabold", UIFontWeight::heavy},
        {"ultrabold", UIFontWeight::heavy},
        {"bold", UIFontWeight::bold},
        {"medium", UIFontWeight::medium},
        {"heavy", UIFontWeight::heavy},
        {"black", UIFontWeight::black},
        {"regular", UIFontWeight::regular},
    }};
    UIFontWeight weight = UIFontWeight::regular;
    for (const auto& [word, value] : kWeights) {
        if (style.find(word) != std::string::npos) {
            weight = value;
            break;
        }
    }
    // Searched apart from the weight, since one style can hold both: "mediumitalic" gives medium
    // and italic.
    const bool italic =
        style.find("italic") != std::string::npos || style.find("oblique") != std::string::npos;
    return systemFont(size, weight).withItalic(italic);
}

UIFont UIFont::withDescriptor(const UIFontDescriptor& descriptor, CGFloat size) {
    // A zero, negative or NaN size falls back to the descriptor's own. An infinite one passes this
    // test and becomes 12 in systemFont.
    UIFont font = systemFont(size > 0 ? size : descriptor.pointSize, descriptor.weight);
    font.italic_ = descriptor.italic;
    font.monospacedDigits_ = descriptor.monospacedDigits;
    font.lowercaseNumbers_ = descriptor.lowercaseNumbers;
    font.design_ = descriptor.design;
    return font;
}

UIFontDescriptor UIFont::fontDescriptor() const {
    // The values are matched by position, so their order must follow the descriptor's declaration.
    return {size_, weight_, italic_, monospacedDigits_, lowercaseNumbers_, design_};
}

UIFont UIFont::withSize(CGFloat size) const {
    UIFont copy = *this;
    // The size is checked again here because this path does not go through systemFont.
    copy.size_ = usableSize(size);
    return copy;
}

UIFont UIFont::withWeight(UIFontWeight weight) const {
    UIFont copy = *this;
    copy.weight_ = weight;
    return copy;
}

UIFont UIFont::withItalic(bool italic) const {
    UIFont copy = *this;
    copy.italic_ = italic;
    return copy;
}

UIFont UIFont::withMonospacedDigits(bool monospaced) const {
    UIFont copy = *this;
    copy.monospacedDigits_ = monospaced;
    return copy;
}

UIFont UIFont::withLowercaseNumbers(bool lowercase) const {
    UIFont copy = *this;
    copy.lowercaseNumbers_ = lowercase;
    return copy;
}

UIFont UIFont::withDesign(UIFontDesign design) const {
    UIFont copy = *this;
    copy.design_ = design;
    return copy;
}

std::string UIFont::fontName() const {
    // Names that `named` reads back as the same weight.
    static constexpr const char* kNames[] = {"UltraLight", "ExtraLight", "Light",     "Regular", "Medium",
                                             "SemiBold",   "Bold",       "ExtraBold", "Black"};
    // The weight's numeric value is the index, so the enumerators must run from 0 to 8 in the
    // order of the table.
    std::string style = kNames[static_cast<int>(weight_)];
    // Regular italic is plain "Italic": named finds no weight word in it, keeps regular and sets
    // italic. Size, design and digit settings are not part of the name.
    if (italic_) style = style == "Regular" ? "Italic" : style + "Italic";
    return "Inter-" + style;
}

CGFloat UIFont::ascender() const { return fontMetricsPerEm(weight_, italic_).ascent * size_; }
// Negative, as it lies below the baseline, so lineHeight subtracts it to add its depth: an
// ascender of 19 and a descender of -5 make a line of 24.
CGFloat UIFont::descender() const { return -fontMetricsPerEm(weight_, italic_).descent * size_; }
CGFloat UIFont::leading() const { return 0; }
CGFloat UIFont::capHeight() const { return fontMetricsPerEm(weight_, italic_).capHeight * size_; }
CGFloat UIFont::xHeight() const { return fontMetricsPerEm(weight_, italic_).xHeight * size_; }
CGFloat UIFont::lineHeight() const { return ascender() - descender() + leading(); }

}  // namespace ui
