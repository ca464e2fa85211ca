#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/CGFloat.hpp"
#include "ui/UIFontDescriptor.hpp"
#include "ui/UIFontDesign.hpp"
#include "ui/UIFontTextStyle.hpp"
#include "ui/UIFontWeight.hpp"

namespace ui {

// A font as a value: the system face (Inter, from the system's fonts) at a size and weight,
// optionally italic and with tabular (monospaced) digits. Emoji and scripts Inter lacks come
// from Noto Color Emoji and the system's fallback fonts. Every family name maps to Inter;
// the weight and italic are read from the name ("Inter-SemiBold", "Avenir-HeavyOblique").
// Metrics are in points and do not depend on the display scale.
class UIFont {
public:
    static UIFont systemFont(CGFloat size, UIFontWeight weight = UIFontWeight::regular);
    static UIFont boldSystemFont(CGFloat size) { return systemFont(size, UIFontWeight::bold); }
    static UIFont italicSystemFont(CGFloat size);
    static UIFont monospacedDigitSystemFont(CGFloat size, UIFontWeight weight);
    // The text style's size at the default content size category (body 17, footnote 13 …).
    static UIFont preferredFont(UIFontTextStyle style);
    // UIFont(name:size:); nothing for an empty name. A size of 0 or less means 12.
    static std::optional<UIFont> named(std::string_view name, CGFloat size);
    static CGFloat systemFontSize() { return 17; }
    // UIFont(descriptor:size:); a size of 0 keeps the descriptor's.
    static UIFont withDescriptor(const UIFontDescriptor& descriptor, CGFloat size);
    UIFontDescriptor fontDescriptor() const;

    UIFont withSize(CGFloat size) const;
    UIFont withWeight(UIFontWeight weight) const;
    UIFont withItalic(bool italic) const;
    UIFont withMonospacedDigits(bool monospaced) const;
    // Lower-case (old-style) figures, where the face has them.
    UIFont withLowercaseNumbers(bool lowercase) const;
    // Other designs are drawn with the same face; the design is kept so callers can read it.
    UIFont withDesign(UIFontDesign design) const;

    CGFloat pointSize() const { return size_; }
    UIFontWeight weight() const { return weight_; }
    bool isItalic() const { return italic_; }
    bool hasMonospacedDigits() const { return monospacedDigits_; }
    bool hasLowercaseNumbers() const { return lowercaseNumbers_; }
    UIFontDesign design() const { return design_; }
    std::string familyName() const { return "Inter"; }
    // "Inter-Regular", "Inter-SemiBoldItalic" …
    std::string fontName() const;

    CGFloat ascender() const;
    // Negative: below the baseline.
    CGFloat descender() const;
    CGFloat leading() const;
    CGFloat capHeight() const;
    CGFloat xHeight() const;
    // ascender − descender + leading.
    CGFloat lineHeight() const;

    friend bool operator==(const UIFont&, const UIFont&) = default;

private:
    UIFont(CGFloat size, UIFontWeight weight) : size_(size), weight_(weight) {}
    CGFloat size_ = 17;
    UIFontWeight weight_ = UIFontWeight::regular;
    bool italic_ = false;
    bool monospacedDigits_ = false;
    bool lowercaseNumbers_ = false;
    UIFontDesign design_ = UIFontDesign::defaultDesign;
};

}  // namespace ui

template <>
struct std::hash<ui::UIFont> {
    std::size_t operator()(const ui::UIFont& f) const noexcept {
        return std::hash<double>{}(f.pointSize()) ^ (std::size_t(f.weight()) << 4) ^
               (std::size_t(f.isItalic()) << 8) ^ (std::size_t(f.hasMonospacedDigits()) << 9) ^
               (std::size_t(f.hasLowercaseNumbers()) << 12) ^ (std::size_t(f.design()) << 10);
    }
};
