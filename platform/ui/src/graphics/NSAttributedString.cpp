/*
 * Holds UTF-8 text with its attributes, and measures and draws it through `TextLayout`. Offsets
 * and lengths count bytes. The attributes lie in `runs_`, which is sorted, starts at 0 and covers
 * the text without gaps or overlaps; lookup, enumeration and substrings all rely on that. Ranges
 * from callers pass through `checkedRange` first, so that a cut does not split a character.
 */
#include "ui/NSAttributedString.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/FatalError.hpp"
#include "ui/CGContext.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

NSAttributedString::NSAttributedString(std::string string, const TextAttributes& attributes)
    : string_(std::move(string)) {
    // Empty text gets no run, so the attributes passed with it are dropped.
    if (!string_.empty()) runs_.push_back({{0, string_.size()}, attributes});
}

NSRange NSAttributedString::checkedRange(NSRange range) const {
    // Comparing the length with what remains after the location avoids adding the two, which could
    // overflow.
    foundation::precondition(
        range.location <= string_.size() && range.length <= string_.size() - range.location,
        "attributed string range out of bounds");
    // Both ends move outwards to character boundaries. In "aé" (bytes 61 C3 A9) the range {2, 1}
    // becomes {1, 2}, and {0, 2} becomes {0, 3}.
    std::size_t start = range.location, end = range.end();
    while (start > 0 && start < string_.size() && isContinuationByte(string_[start])) --start;
    while (end < string_.size() && isContinuationByte(string_[end])) ++end;
    return {start, end - start};
}

// Drops empty runs and joins neighbours with equal attributes. Only the length is extended, so the
// runs must already be in order and touch one another.
void NSAttributedString::coalesce() {
    std::vector<Run> merged;
    for (Run& run : runs_) {
        if (run.range.length == 0) continue;
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().range.length += run.range.length;
        } else {
            merged.push_back(std::move(run));
        }
    }
    runs_ = std::move(merged);
}

TextAttributes NSAttributedString::attributes(std::size_t index, NSRange* effectiveRange) const {
    foundation::precondition(index < string_.size(), "attributed string index out of bounds");
    // Finds the first run that starts after `index`; the one before it holds the index. With runs
    // {0, 3} and {3, 4}, index 2 gives the first and index 3 the second. There is a run before it
    // because the first starts at 0.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                               [](std::size_t i, const Run& run) { return i < run.range.location; });
    const Run& run = *std::prev(it);
    if (effectiveRange) *effectiveRange = run.range;
    return run.attributes;
}

// `body` gets each run clipped to the range, in this string's own offsets, and is not called for
// an empty range. It must not edit the string, since that would replace the runs being walked.
void NSAttributedString::enumerateAttributes(
    NSRange range, const std::function<void(const TextAttributes&, NSRange)>& body) const {
    range = checkedRange(range);
    for (const Run& run : runs_) {
        const std::size_t start = std::max(run.range.location, range.location);
        const std::size_t end = std::min(run.range.end(), range.end());
        if (start < end) body(run.attributes, {start, end - start});
    }
}

NSAttributedString NSAttributedString::attributedSubstring(NSRange range) const {
    range = checkedRange(range);
    NSAttributedString result;
    result.string_ = string_.substr(range.location, range.length);
    enumerateAttributes(range, [&](const TextAttributes& attributes, NSRange part) {
        // Shifted so that the substring starts at 0: with runs {0, 3} and {3, 4}, the range {2, 3}
        // gives {0, 1} and {1, 2}. Neighbours still differ, so no `coalesce` is needed.
        result.runs_.push_back({{part.location - range.location, part.length}, attributes});
    });
    return result;
}

NSRange NSAttributedString::range(std::string_view text, NSStringCompareOptions options) const {
    return range(text, options, {0, string_.size()});
}

NSRange NSAttributedString::range(std::string_view text, NSStringCompareOptions options,
                                  NSRange searchRange) const {
    return foundation::rangeOfString(string_, text, options, checkedRange(searchRange));
}

CGRect NSAttributedString::boundingRect(CGSize size, NSStringDrawingOptions options) const {
    TextLayout::Options layoutOptions;
    const bool lines = contains(options, NSStringDrawingOptions::usesLineFragmentOrigin);
    // A zero, negative or infinite width leaves the layout's default. The height of `size` plays
    // no part, so the box can come out taller.
    if (lines && size.width > 0 && std::isfinite(size.width)) layoutOptions.width = size.width;
    const TextLayout layout(*this, layoutOptions);
    // With a first baseline at 12 and a height of 15, the box runs from -12 to 3 without line
    // fragments, and from 0 to 15 with them.
    const CGSize used = layout.size();
    // Without line fragments the text is measured from its baseline, so the box starts above it.
    return {0, lines ? 0 : -layout.firstBaseline(), used.width, used.height};
}

CGSize NSAttributedString::size() const { return TextLayout(*this, {}).size(); }

// Does nothing when there is no current context.
void NSAttributedString::draw(CGPoint point) const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) TextLayout(*this, {}).draw(*context, point);
}

void NSAttributedString::draw(const CGRect& rect) const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) draw(*context, rect);
}

void NSAttributedString::draw(CGContext& context, const CGRect& rect, NSStringDrawingOptions options) const {
    if (rect.isNull()) return;
    TextLayout::Options layoutOptions;
    if (contains(options, NSStringDrawingOptions::usesLineFragmentOrigin) && rect.width() > 0)
        layoutOptions.width = rect.width();
    const TextLayout layout(*this, layoutOptions);
    // Taken before the clip, so that the state it holds does not include the clip.
    auto saved = context.savedGState();
    // A height of zero or less means no clip. The clip does not depend on the options: text that
    // was not wrapped is cut at the rect's edge too.
    if (rect.height() > 0) context.clip(rect);
    layout.draw(context, rect.origin);
}

CGSize sizeWithAttributes(std::string_view text, const TextAttributes& attributes) {
    return NSAttributedString(std::string(text), attributes).size();
}

CGRect boundingRect(std::string_view text, CGSize size, NSStringDrawingOptions options,
                    const TextAttributes& attributes) {
    return NSAttributedString(std::string(text), attributes).boundingRect(size, options);
}

}  // namespace ui
