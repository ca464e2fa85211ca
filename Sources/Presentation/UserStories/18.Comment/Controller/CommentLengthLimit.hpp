#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/NSRange.hpp"

namespace zova {

// The most characters a comment may hold, counted as a person sees them (grapheme clusters:
// an emoji with its modifiers, a flag, a letter with its accents is one). An edit that fits is
// let through; one that would overflow keeps the text around the edit whole and takes only as
// much of the replacement as fits, never splitting a character; an edit that shortens a text
// already past the limit is let through as well.
struct CommentLengthLimit {
    struct Outcome {
        // The edit may go ahead as typed.
        bool allowed = true;
        // When refused: the text the field shows instead, and where the caret goes (a byte offset).
        std::string text;
        std::size_t caret = 0;
    };

    // `range` is a byte range of `current` (clamped to it and to character boundaries).
    static Outcome apply(std::string_view current, ui::NSRange range, std::string_view replacement,
                         std::optional<std::size_t> limit);
};

}  // namespace zova
