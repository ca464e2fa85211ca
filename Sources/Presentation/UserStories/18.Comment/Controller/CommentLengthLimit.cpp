#include "Presentation/UserStories/18.Comment/Controller/CommentLengthLimit.hpp"

#include <algorithm>

#include "foundation/UnicodeText.hpp"

namespace zova {
namespace {

// Grapheme clusters may join across the edit's edges (a combining accent typed after a
// letter), so a cut replacement is re-checked a few times before nothing of it is kept.
constexpr int maximumFitTries = 8;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The range clamped to the text and widened to whole UTF-8 sequences.
ui::NSRange clamped(std::string_view text, ui::NSRange range) {
    std::size_t start = std::min(range.location, text.size());
    std::size_t end = std::min(text.size(), start + std::min(range.length, text.size() - start));
    while (start > 0 && start < text.size() && isContinuationByte(text[start])) --start;
    while (end < text.size() && isContinuationByte(text[end])) ++end;
    return {start, end - start};
}

}  // namespace

CommentLengthLimit::Outcome CommentLengthLimit::apply(std::string_view current, ui::NSRange range,
                                                      std::string_view replacement,
                                                      std::optional<std::size_t> limit) {
    if (!limit) return {};
    const auto edit = clamped(current, range);
    const std::string_view before = current.substr(0, edit.location);
    const std::string_view after = current.substr(edit.end());
    auto joined = [&](std::string_view middle) {
        std::string text;
        text.reserve(before.size() + middle.size() + after.size());
        text.append(before).append(middle).append(after);
        return text;
    };
    const std::size_t candidate = foundation::graphemeCount(joined(replacement));
    if (candidate <= *limit || candidate <= foundation::graphemeCount(current)) return {};

    const std::size_t kept = foundation::graphemeCount(joined({}));
    std::size_t budget = kept < *limit ? *limit - kept : 0;
    for (int attempt = 0; attempt < maximumFitTries && budget > 0; ++attempt, --budget) {
        const auto part = foundation::prefixGraphemes(replacement, budget);
        auto text = joined(part);
        if (foundation::graphemeCount(text) <= *limit)
            return {.allowed = false, .text = std::move(text), .caret = before.size() + part.size()};
    }
    // Nothing of the replacement fits: the text stays as it was.
    return {.allowed = false, .text = std::string(current), .caret = edit.location};
}

}  // namespace zova
