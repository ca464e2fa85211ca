#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/NSLineBreakMode.hpp"
#include "ui/NSRange.hpp"

namespace ui {

class CGContext;

// One laid-out line: its characters, its box (x from the layout's left edge, y from its top)
// and its baseline.
struct TextLayoutLine {
    NSRange range;
    CGRect rect;
    CGFloat baseline = 0;
    friend bool operator==(const TextLayoutLine&, const TextLayoutLine&) = default;
};

// Lays an attributed string out in lines (Pango), once, for measuring, drawing and hit
// testing: what labels and text views stand on. Colours are resolved against the trait
// collection current when the layout is made, so a layout is remade when traits change.
// Use a layout on one thread at a time.
class TextLayout {
public:
    struct Options {
        // The line width; infinity for no wrapping.
        CGFloat width = kCGFloatInfinity;
        // 0: no limit.
        std::size_t maximumNumberOfLines = 0;
        // A label's mode: lines wrap at words and this mode applies to the last visible line.
        // Without it each paragraph's own style decides (see NSParagraphStyle).
        std::optional<NSLineBreakMode> lineBreakMode{};
    };

    TextLayout(const NSAttributedString& text, const Options& options);
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const NSAttributedString& text() const { return text_; }
    // The used size: the widest line and the height of all lines.
    CGSize size() const { return size_; }
    const std::vector<TextLayoutLine>& lines() const { return lines_; }
    std::size_t lineCount() const { return lines_.size(); }
    // True when lines were dropped or shortened to the limit or width.
    bool isTruncated() const { return truncated_; }
    CGFloat firstBaseline() const;
    CGFloat lastBaseline() const;

    // The character under the point (layout coordinates), when the point is on one.
    std::optional<std::size_t> characterIndex(CGPoint point) const;
    // The caret position nearest to the point: a character boundary 0…length.
    std::size_t closestPosition(CGPoint point) const;
    // The caret before the character at `index` (0…length), one line tall.
    CGRect caretRect(std::size_t index) const;
    // The boxes that cover the characters of `range`, one or more per line (for a selection).
    std::vector<CGRect> selectionRects(NSRange range) const;
    // The link under the point, if any.
    std::optional<std::string> link(CGPoint point) const;

    // Draws with the layout's top-left corner at `origin` (user space of the context).
    void draw(CGContext& context, CGPoint origin) const;

    // Opens `font` and lays out and draws a sample of letters and digits in it at `scale`
    // pixels per point, so the first text set in it later finds its face, its shaping and its
    // common glyphs at that scale ready. On the thread that lays text out (its fonts are its
    // own); false when the sample could not be drawn.
    static bool prepareFont(const UIFont& font, CGFloat scale);

    struct Impl;

private:
    NSAttributedString text_;
    std::unique_ptr<Impl> impl_;
    std::vector<TextLayoutLine> lines_;
    CGSize size_{};
    bool truncated_ = false;
};

}  // namespace ui
