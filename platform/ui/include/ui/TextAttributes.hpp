#pragma once

#include <optional>
#include <string>

#include "ui/CGFloat.hpp"
#include "ui/NSParagraphStyle.hpp"
#include "ui/NSUnderlineStyle.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"

namespace ui {

enum class NSAttributedStringKey {
    font,
    foregroundColor,
    backgroundColor,
    paragraphStyle,
    kern,
    strikethroughStyle,
    strikethroughColor,
    underlineStyle,
    underlineColor,
    baselineOffset,
    link,
};

// The attributes of a run of text (the platform's attribute dictionary, typed). An absent
// attribute takes its default when drawn: the system font at 12 points (as the platform's
// string drawing), black, the default paragraph style, no kern, no lines, baseline 0.
struct TextAttributes {
    std::optional<UIFont> font{};
    std::optional<UIColor> foregroundColor{};
    std::optional<UIColor> backgroundColor{};
    std::optional<NSParagraphStyle> paragraphStyle{};
    std::optional<CGFloat> kern{};
    std::optional<NSUnderlineStyle> strikethroughStyle{};
    std::optional<UIColor> strikethroughColor{};
    std::optional<NSUnderlineStyle> underlineStyle{};
    std::optional<UIColor> underlineColor{};
    std::optional<CGFloat> baselineOffset{};
    // A link's address, as text.
    std::optional<std::string> link{};

    // Sets every attribute `other` has, keeping the rest.
    void merge(const TextAttributes& other);
    void remove(NSAttributedStringKey key);
    bool has(NSAttributedStringKey key) const;
    bool isEmpty() const { return *this == TextAttributes{}; }

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

inline constexpr CGFloat kDefaultTextFontSize = 12;

}  // namespace ui
