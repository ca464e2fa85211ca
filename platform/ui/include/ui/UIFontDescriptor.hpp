#pragma once

#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/OptionSet.hpp"
#include "ui/UIFontDesign.hpp"
#include "ui/UIFontWeight.hpp"

namespace ui {

enum class UIFontDescriptorSymbolicTraits : unsigned {
    none = 0,
    traitItalic = 1u << 0,
    traitBold = 1u << 1,
    traitMonoSpace = 1u << 10,
};

template <>
struct IsOptionSet<UIFontDescriptorSymbolicTraits> : std::true_type {};

// What a font is made from: the system face's size, weight, style and features. Every design
// and trait exists here, so the `with…` forms always succeed (the platform may answer none).
struct UIFontDescriptor {
    CGFloat pointSize = 17;
    UIFontWeight weight = UIFontWeight::regular;
    bool italic = false;
    bool monospacedDigits = false;
    bool lowercaseNumbers = false;
    UIFontDesign design = UIFontDesign::defaultDesign;

    std::optional<UIFontDescriptor> withDesign(UIFontDesign newDesign) const {
        UIFontDescriptor copy = *this;
        copy.design = newDesign;
        return copy;
    }
    // Adds the traits: bold makes a lighter weight bold, italic slants.
    std::optional<UIFontDescriptor> withSymbolicTraits(UIFontDescriptorSymbolicTraits traits) const {
        UIFontDescriptor copy = *this;
        if (contains(traits, UIFontDescriptorSymbolicTraits::traitBold) && weight < UIFontWeight::bold)
            copy.weight = UIFontWeight::bold;
        if (contains(traits, UIFontDescriptorSymbolicTraits::traitItalic)) copy.italic = true;
        if (contains(traits, UIFontDescriptorSymbolicTraits::traitMonoSpace)) copy.monospacedDigits = true;
        return copy;
    }
    UIFontDescriptorSymbolicTraits symbolicTraits() const {
        auto traits = UIFontDescriptorSymbolicTraits::none;
        if (weight >= UIFontWeight::semibold) traits |= UIFontDescriptorSymbolicTraits::traitBold;
        if (italic) traits |= UIFontDescriptorSymbolicTraits::traitItalic;
        return traits;
    }

    friend bool operator==(const UIFontDescriptor&, const UIFontDescriptor&) = default;
};

}  // namespace ui
