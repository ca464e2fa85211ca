#pragma once

#include <string>
#include <string_view>

#include "ui/NSAttributedString.hpp"

namespace ui {

class NSMutableAttributedString : public NSAttributedString {
public:
    NSMutableAttributedString() = default;
    explicit NSMutableAttributedString(std::string string, const TextAttributes& attributes = {})
        : NSAttributedString(std::move(string), attributes) {}
    explicit NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}

    // Replaces all attributes over `range`.
    void setAttributes(const TextAttributes& attributes, NSRange range);
    // Adds (overrides) the given attributes over `range`, keeping the others.
    void addAttributes(const TextAttributes& attributes, NSRange range);
    void removeAttribute(NSAttributedStringKey key, NSRange range);

    // New text takes the attributes of the first replaced character; an insertion takes those
    // of the character before it (or after it, at the start).
    void replaceCharacters(NSRange range, std::string_view text);
    void replaceCharacters(NSRange range, const NSAttributedString& text);
    void insert(const NSAttributedString& text, std::size_t index);
    void append(const NSAttributedString& text);
    void deleteCharacters(NSRange range);
    // mutableString.replaceOccurrences(of:with:options:range:); returns how many were replaced.
    std::size_t replaceOccurrences(std::string_view target, std::string_view replacement,
                                   NSStringCompareOptions options, NSRange searchRange);
};

}  // namespace ui
