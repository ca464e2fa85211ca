/*
 * Layers, clears and queries a set of optional text attributes, where an empty field means the
 * attribute is not set. Merging works on the fields directly, while removal and lookup reach the
 * same fields through a key. The three lists are kept by hand, so a new attribute needs a line in
 * each: left out, it would be lost in a merge, stay after a removal or be reported as absent.
 */
#include "ui/TextAttributes.hpp"

namespace ui {

// Values in `other` win and gaps in it leave ours alone, so the order of merges matters: the last
// one to set an attribute decides it. Merging can't unset anything; that takes `remove`.
void TextAttributes::merge(const TextAttributes& other) {
    auto take = [](auto& mine, const auto& theirs) {
        // Tests presence, not the value held: a kern of 0 in `other` still replaces a kern of 2
        // here.
        if (theirs) mine = theirs;
    };
    take(font, other.font);
    take(foregroundColor, other.foregroundColor);
    take(backgroundColor, other.backgroundColor);
    take(paragraphStyle, other.paragraphStyle);
    take(kern, other.kern);
    take(strikethroughStyle, other.strikethroughStyle);
    take(strikethroughColor, other.strikethroughColor);
    take(underlineStyle, other.underlineStyle);
    take(underlineColor, other.underlineColor);
    take(baselineOffset, other.baselineOffset);
    take(link, other.link);
}

// Removing an attribute that is not set changes nothing.
void TextAttributes::remove(NSAttributedStringKey key) {
    switch (key) {
        case NSAttributedStringKey::font:
            font.reset();
            break;
        case NSAttributedStringKey::foregroundColor:
            foregroundColor.reset();
            break;
        case NSAttributedStringKey::backgroundColor:
            backgroundColor.reset();
            break;
        case NSAttributedStringKey::paragraphStyle:
            paragraphStyle.reset();
            break;
        case NSAttributedStringKey::kern:
            kern.reset();
            break;
        case NSAttributedStringKey::strikethroughStyle:
            strikethroughStyle.reset();
            break;
        case NSAttributedStringKey::strikethroughColor:
            strikethroughColor.reset();
            break;
        case NSAttributedStringKey::underlineStyle:
            underlineStyle.reset();
            break;
        case NSAttributedStringKey::underlineColor:
            underlineColor.reset();
            break;
        case NSAttributedStringKey::baselineOffset:
            baselineOffset.reset();
            break;
        case NSAttributedStringKey::link:
            link.reset();
            break;
    }
}

bool TextAttributes::has(NSAttributedStringKey key) const {
    switch (key) {
        case NSAttributedStringKey::font:
            return font.has_value();
        case NSAttributedStringKey::foregroundColor:
            return foregroundColor.has_value();
        case NSAttributedStringKey::backgroundColor:
            return backgroundColor.has_value();
        case NSAttributedStringKey::paragraphStyle:
            return paragraphStyle.has_value();
        case NSAttributedStringKey::kern:
            return kern.has_value();
        case NSAttributedStringKey::strikethroughStyle:
            return strikethroughStyle.has_value();
        case NSAttributedStringKey::strikethroughColor:
            return strikethroughColor.has_value();
        case NSAttributedStringKey::underlineStyle:
            return underlineStyle.has_value();
        case NSAttributedStringKey::underlineColor:
            return underlineColor.has_value();
        case NSAttributedStringKey::baselineOffset:
            return baselineOffset.has_value();
        case NSAttributedStringKey::link:
            return link.has_value();
    }
    // Reached only by a key that matches no case, which counts as not set.
    return false;
}

}  // namespace ui
