#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/OptionSet.hpp"
#include "foundation/StringSearch.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/NSRange.hpp"
#include "ui/NSStringDrawingOptions.hpp"
#include "ui/OptionSet.hpp"
#include "ui/TextAttributes.hpp"

namespace ui {

class CGContext;

// Search options are foundation's: case-insensitive (every script), backwards, anchored.
using NSStringCompareOptions = foundation::OptionSet<foundation::StringCompareOptions>;

// Text (UTF-8) with attributes on runs of it. Ranges are UTF-8 byte ranges (see NSRange).
// A range outside the string is a programming error (the platform raises); a range that
// cuts a character is widened to whole characters.
class NSAttributedString {
public:
    struct Run {
        NSRange range;
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string string, const TextAttributes& attributes = {});

    const std::string& string() const { return string_; }
    std::size_t length() const { return string_.size(); }
    // Runs in order, covering the whole string; neighbours always differ.
    const std::vector<Run>& runs() const { return runs_; }

    // The attributes at a byte index, and the run they hold over.
    TextAttributes attributes(std::size_t index, NSRange* effectiveRange = nullptr) const;
    // Calls `body` for each run that meets `range`, clipped to it.
    void enumerateAttributes(NSRange range,
                             const std::function<void(const TextAttributes&, NSRange)>& body) const;
    NSAttributedString attributedSubstring(NSRange range) const;

    // The first (or, backwards, the last) occurrence of `text` within `searchRange`.
    NSRange range(std::string_view text, NSStringCompareOptions options = {}) const;
    NSRange range(std::string_view text, NSStringCompareOptions options, NSRange searchRange) const;

    // boundingRect(with:options:context:)
    CGRect boundingRect(
        CGSize size, NSStringDrawingOptions options = NSStringDrawingOptions::usesLineFragmentOrigin) const;
    // size(): one line per paragraph, no width limit.
    CGSize size() const;
    // Draws into the current context: at a point (no width limit) or wrapped in a rectangle.
    void draw(CGPoint point) const;
    void draw(const CGRect& rect) const;
    void draw(CGContext& context, const CGRect& rect,
              NSStringDrawingOptions options = NSStringDrawingOptions::usesLineFragmentOrigin) const;

    friend bool operator==(const NSAttributedString&, const NSAttributedString&) = default;

protected:
    NSRange checkedRange(NSRange range) const;
    void coalesce();

    std::string string_;
    std::vector<Run> runs_;
};

// NSString.size(withAttributes:) and boundingRect(with:options:attributes:context:).
CGSize sizeWithAttributes(std::string_view text, const TextAttributes& attributes);
CGRect boundingRect(std::string_view text, CGSize size, NSStringDrawingOptions options,
                    const TextAttributes& attributes);

}  // namespace ui
