#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace markdown {

// A run of inline text with one style. A link keeps its address; `isOpenableLink` decides
// whether a tap may open it.
struct Span {
    enum Style : std::uint8_t { plain = 0, emphasis = 1, strong = 2, code = 4, link = 8, strikethrough = 16 };
    std::string text;
    std::uint8_t style = plain;
    std::optional<std::string> destination;
    friend bool operator==(const Span&, const Span&) = default;
};

using Spans = std::vector<Span>;

// One block of the document, in reading order. Nested containers are flattened: `depth` says
// how deep a paragraph, list item or quote sits (quotes and lists count; capped at the limit).
struct Block {
    enum class Kind { heading, paragraph, listItem, code, image, table, rule };
    Kind kind = Kind::paragraph;
    // Heading level 1…6; for other blocks 0.
    int level = 0;
    int depth = 0;
    int quoteDepth = 0;
    // A list item's marker: its number in an ordered list, none in a bullet list.
    std::optional<int> number;
    Spans spans;
    // An image's address, kept only when `isLoadableImage` allows it.
    std::optional<std::string> imageURL;
    // A table: its rows (the header first), each a list of cells.
    std::vector<std::vector<Spans>> rows;
    friend bool operator==(const Block&, const Block&) = default;
};

// What parsing bounds, so hostile text renders in bounded time and memory.
struct Limits {
    std::size_t maxBytes = 2 * 1024 * 1024;
    int maxDepth = 12;
    std::size_t maxColumns = 32;
    std::size_t maxBlocks = 4000;
};

// The parsed document. `truncated` is true when a limit cut something off.
struct MarkdownContent {
    std::vector<Block> blocks;
    bool truncated = false;

    // Parses markdown with tables and strikethrough. Raw HTML is never kept: its blocks and
    // inline tags are dropped.
    static MarkdownContent parse(std::string_view text, const Limits& limits = {});
};

// Whether a link may be opened: http(s), or the app's own scheme.
bool isOpenableLink(std::string_view destination, std::string_view appScheme);
// Whether an image address may be loaded: http(s), or an address inside the app's own bundle.
bool isLoadableImage(std::string_view address);

}  // namespace markdown
