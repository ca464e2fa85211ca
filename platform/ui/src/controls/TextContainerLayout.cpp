/*
 * Lays out attributed text in a container, around exclusion shapes if it has them, and answers
 * geometry queries about the result. The constructor does all the layout: without shapes, or with
 * an unbounded width, one TextLayout holds the whole text; otherwise one is built per line in a
 * span the shapes leave free. Queries by point or offset find a piece, then convert through its
 * origin and its starting offset. Pieces are stored from top to bottom in text order, which the
 * caret lookup relies on.
 */
#include "TextContainerLayout.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"

namespace ui {
namespace {

// Free spans of [left, right] on a line that runs from `top` to `bottom`, around the shapes.
std::vector<std::pair<CGFloat, CGFloat>> freeSpans(CGFloat left, CGFloat right, CGFloat top, CGFloat bottom,
                                                   const std::vector<CGRect>& shapes) {
    // Each shape that overlaps the line vertically is cut out of the spans left by those before
    // it. On a line from 0 to 300, a shape from 100 to 180 leaves 0 to 100 and 180 to 300; a shape
    // that only touches the line's top or bottom edge cuts nothing.
    std::vector<std::pair<CGFloat, CGFloat>> spans{{left, right}};
    for (const CGRect& shape : shapes) {
        if (shape.maxY() <= top || shape.minY() >= bottom) continue;
        std::vector<std::pair<CGFloat, CGFloat>> next;
        for (auto [a, b] : spans) {
            if (shape.maxX() <= a || shape.minX() >= b) {
                next.emplace_back(a, b);
                continue;
            }
            if (shape.minX() > a) next.emplace_back(a, shape.minX());
            if (shape.maxX() < b) next.emplace_back(shape.maxX(), b);
        }
        spans = std::move(next);
    }
    return spans;
}

// A line never goes narrower than this; narrower gaps beside a shape are skipped.
constexpr CGFloat kMinimumSpanWidth = 20;

}  // namespace

TextContainerLayout::TextContainerLayout(const NSAttributedString& text, const NSTextContainer& container,
                                         CGFloat width)
    : text_(text) {
    const CGFloat padding = container.lineFragmentPadding;
    const CGFloat lineWidth =
        std::isfinite(width) ? std::max<CGFloat>(0, width - 2 * padding) : kCGFloatInfinity;
    std::vector<CGRect> shapes;
    for (const auto& path : container.exclusionPaths) shapes.push_back(path.bounds());

    TextLayout::Options whole;
    whole.width = lineWidth;
    whole.maximumNumberOfLines = container.maximumNumberOfLines;
    if (shapes.empty() || !std::isfinite(width)) {
        TextLayout layout(text, whole);
        size_ = {layout.size().width + 2 * padding, layout.size().height};
        pieces_.push_back({std::move(layout), {padding, 0}, 0});
        return;
    }

    // Around shapes: one line at a time, each in the widest free span at its height.
    std::size_t offset = 0;
    CGFloat y = 0;
    std::size_t lines = 0;
    const std::size_t length = text.length();
    // Empty text is let in for one pass, since the offset test alone would leave it without a
    // piece for the caret.
    while (offset < length || (length == 0 && pieces_.empty())) {
        if (container.maximumNumberOfLines > 0 && lines >= container.maximumNumberOfLines) break;
        const NSAttributedString rest = text.attributedSubstring({offset, length - offset});
        TextLayout::Options probe = whole;
        probe.maximumNumberOfLines = 1;
        // A height is needed to find the free spans before the line's own width is known, so the
        // first line of the rest is measured at full width. The floor of 1 makes y advance past
        // covered lines even when the measured height is 0.
        const CGFloat lineHeight = std::max<CGFloat>(1, TextLayout(rest, probe).size().height);
        auto spans = freeSpans(padding, width - padding, y, y + lineHeight, shapes);
        std::erase_if(spans, [](auto span) { return span.second - span.first < kMinimumSpanWidth; });
        if (spans.empty()) {
            y += lineHeight;  // the whole line is covered: move below
            if (y > 1e6) break;
            continue;
        }
        // Spans run from left to right, so this is the leftmost one wide enough; the others on the
        // line stay empty.
        const auto span = spans.front();
        TextLayout::Options one;
        one.width = span.second - span.first;
        TextLayout layout(rest, one);
        if (layout.lines().empty()) break;
        const NSRange first = layout.lines().front().range;
        // Taking at least one byte guarantees progress when the first line's range is empty; the
        // min with the remaining length keeps that from passing the end of the text.
        const std::size_t taken = std::max<std::size_t>(first.location + first.length, 1);
        TextLayout line(text.attributedSubstring({offset, std::min(taken, length - offset)}), one);
        const CGFloat height = std::max(line.size().height, lineHeight);
        size_.width = std::max(size_.width, span.first + line.size().width + padding);
        pieces_.push_back({std::move(line), {span.first, y}, offset});
        y += height;
        offset += std::min(taken, length - offset);
        ++lines;
        if (length == 0) break;
    }
    size_.height = y;
    size_.width = std::min(size_.width, width);
}

std::size_t TextContainerLayout::lineCount() const {
    std::size_t count = 0;
    for (const auto& piece : pieces_) count += piece.layout.lineCount();
    return count;
}

// Judges by height alone: the horizontal position plays no part. A point above or below the text
// goes to the nearest piece, and on a shared edge the earlier piece wins because the comparison is
// strict. The result points into pieces_ and is null when there are none.
const TextContainerLayout::Piece* TextContainerLayout::pieceAt(CGPoint point) const {
    const Piece* best = nullptr;
    CGFloat bestDistance = kCGFloatInfinity;
    for (const auto& piece : pieces_) {
        const CGFloat top = piece.origin.y;
        const CGFloat bottom = top + piece.layout.size().height;
        const CGFloat distance = point.y < top ? top - point.y : (point.y > bottom ? point.y - bottom : 0);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &piece;
        }
    }
    return best;
}

std::size_t TextContainerLayout::closestPosition(CGPoint point) const {
    const Piece* piece = pieceAt(point);
    if (!piece) return 0;
    return piece->offset +
           piece->layout.closestPosition({point.x - piece->origin.x, point.y - piece->origin.y});
}

CGRect TextContainerLayout::caretRect(std::size_t offset) const {
    const Piece* found = nullptr;
    for (const auto& piece : pieces_) {
        // An offset where one piece ends and the next begins matches both; the loop goes on, so
        // the later piece wins and the caret shows on the new line. With pieces covering 0 to 10
        // and 10 to 18, offset 10 lands in the second.
        if (offset >= piece.offset && offset <= piece.offset + piece.layout.text().length()) found = &piece;
        if (found && offset < piece.offset + piece.layout.text().length()) break;
    }
    if (!found) return {};
    return found->layout.caretRect(offset - found->offset).offsetBy(found->origin.x, found->origin.y);
}

std::vector<CGRect> TextContainerLayout::selectionRects(NSRange range) const {
    std::vector<CGRect> rects;
    for (const auto& piece : pieces_) {
        const std::size_t start = std::max(range.location, piece.offset);
        const std::size_t end =
            std::min(range.location + range.length, piece.offset + piece.layout.text().length());
        if (start >= end) continue;
        for (const CGRect& rect : piece.layout.selectionRects({start - piece.offset, end - start}))
            rects.push_back(rect.offsetBy(piece.origin.x, piece.origin.y));
    }
    return rects;
}

std::optional<std::string> TextContainerLayout::link(CGPoint point) const {
    const Piece* piece = pieceAt(point);
    if (!piece) return std::nullopt;
    return piece->layout.link({point.x - piece->origin.x, point.y - piece->origin.y});
}

std::optional<NSRange> TextContainerLayout::linkRange(CGPoint point) const {
    const Piece* piece = pieceAt(point);
    if (!piece) return std::nullopt;
    const CGPoint local{point.x - piece->origin.x, point.y - piece->origin.y};
    if (!piece->layout.link(local)) return std::nullopt;
    const auto index = piece->layout.characterIndex(local);
    if (!index) return std::nullopt;
    // The attributes are looked up in the whole text, so the range needs no shift and is not cut
    // at the piece's edges.
    NSRange effective{};
    text_.attributes(piece->offset + *index, &effective);
    return effective;
}

void TextContainerLayout::draw(CGContext& context, CGPoint origin) const {
    for (const auto& piece : pieces_)
        piece.layout.draw(context, {origin.x + piece.origin.x, origin.y + piece.origin.y});
}

}  // namespace ui
