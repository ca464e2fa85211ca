#pragma once

#include "ui/CGFloat.hpp"
#include "ui/NSLineBreakMode.hpp"
#include "ui/NSTextAlignment.hpp"

namespace ui {

// How paragraphs are laid out. A value type, so the platform's mutable form is the same type.
// A line is the fonts' natural height × lineHeightMultiple (when > 0), kept within the
// minimum and maximum (when > 0); lineSpacing goes between the lines of a paragraph and
// paragraphSpacing after it. A truncating or clipping line break mode keeps each paragraph to
// one line, as the platform's string drawing does (labels apply their mode to the last line).
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;
    CGFloat lineSpacing = 0;
    CGFloat lineHeightMultiple = 0;
    CGFloat minimumLineHeight = 0;
    CGFloat maximumLineHeight = 0;
    CGFloat paragraphSpacing = 0;
    CGFloat paragraphSpacingBefore = 0;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    CGFloat firstLineHeadIndent = 0;
    CGFloat headIndent = 0;

    static NSParagraphStyle defaultStyle() { return {}; }

    friend bool operator==(const NSParagraphStyle&, const NSParagraphStyle&) = default;
};

using NSMutableParagraphStyle = NSParagraphStyle;

}  // namespace ui
