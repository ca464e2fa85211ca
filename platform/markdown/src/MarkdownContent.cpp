/*
 * Turns markdown text into a flat list of blocks and decides which link and image addresses pass.
 * `parse` cuts the text to the byte limit, feeds it to cmark and hands the finished tree to
 * `Walker`, which counts the open quotes and lists as the iterator enters and leaves them.
 * Headings, paragraphs and table cells have their inline content gathered by `collectSpans`, a
 * recursion with its own bounds on depth and nodes. Blocks read whole then move the iterator past
 * their subtree, so their content is not walked a second time.
 */
#include "markdown/MarkdownContent.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

namespace markdown {
namespace {

// The app's own bundle addresses resolve inside its resources, never on the network.
constexpr std::string_view resourceScheme = "zova-resource";

// `HTTP:x` gives `http`. An address without a colon, such as `notes.md`, gives an empty string, so
// a caller must not compare the result with an empty scheme.
std::string lowerScheme(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(address.substr(0, colon));
    // `tolower` is undefined for negative values, which a plain char above 0x7F may be, hence the
    // cast.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool isWeb(std::string_view address) {
    const auto scheme = lowerScheme(address);
    return scheme == "http" || scheme == "https";
}

struct Parser {
    using Owned = std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)>;
    Owned parser{nullptr, cmark_parser_free};

    Parser() {
        // The lookup below finds registered extensions only, so this has to come first. A name
        // that is not found is skipped and its syntax stays ordinary text.
        cmark_gfm_core_extensions_ensure_registered();
        parser.reset(cmark_parser_new(CMARK_OPT_DEFAULT));
        for (const char* name : {"table", "strikethrough", "autolink"})
            if (auto* extension = cmark_find_syntax_extension(name))
                cmark_parser_attach_syntax_extension(parser.get(), extension);
    }
};

// Extension nodes get their type values at run time, so they cannot be `case` labels and are told
// apart by name.
bool isType(cmark_node* node, const char* name) {
    const char* type = cmark_node_get_type_string(node);
    return type && std::string_view(type) == name;
}

// The inline runs below `node`, styles accumulated; raw HTML dropped.
constexpr int maxInlineDepth = 32;

// Appends runs to `out` in reading order. Style bits add up on the way down: strong text (2)
// inside a link (8) gets 10. `budget` is shared by the whole recursion and counts visited nodes;
// at 0 every level stops. Content nested deeper than `maxInlineDepth` is left out, which bounds
// the stack.
void collectSpans(cmark_node* node, std::uint8_t style, std::optional<std::string> link, Spans& out,
                  std::size_t& budget, int depth = 0) {
    if (depth > maxInlineDepth) return;
    for (auto* child = cmark_node_first_child(node); child && budget; child = cmark_node_next(child)) {
        --budget;
        switch (cmark_node_get_type(child)) {
            case CMARK_NODE_TEXT:
            case CMARK_NODE_CODE: {
                const char* literal = cmark_node_get_literal(child);
                const auto childStyle = static_cast<std::uint8_t>(
                    style | (cmark_node_get_type(child) == CMARK_NODE_CODE ? Span::code : 0));
                // cmark may split one sentence into several text nodes; neighbours with equal
                // style and link are joined, so equal runs do not pile up.
                if (!out.empty() && out.back().style == childStyle && out.back().destination == link)
                    out.back().text += literal ? literal : "";
                else
                    out.push_back({literal ? literal : "", childStyle, link});
                break;
            }
            case CMARK_NODE_SOFTBREAK:
            case CMARK_NODE_LINEBREAK:
                // A break starts a new span, and following text of the same style joins it: "one",
                // soft break, "two" gives the spans "one" and " two".
                out.push_back({cmark_node_get_type(child) == CMARK_NODE_SOFTBREAK ? " " : "\n", style, link});
                break;
            case CMARK_NODE_EMPH:
                collectSpans(child, style | Span::emphasis, link, out, budget, depth + 1);
                break;
            case CMARK_NODE_STRONG:
                collectSpans(child, style | Span::strong, link, out, budget, depth + 1);
                break;
            case CMARK_NODE_LINK: {
                const char* url = cmark_node_get_url(child);
                collectSpans(child, style | Span::link, url ? std::optional<std::string>(url) : std::nullopt,
                             out, budget, depth + 1);
                break;
            }
            case CMARK_NODE_HTML_INLINE:
            // The alternative text is dropped here too; `Walker::images` reads the image node
            // separately.
            case CMARK_NODE_IMAGE:
                break;
            default:
                if (isType(child, "strikethrough"))
                    collectSpans(child, style | Span::strikethrough, link, out, budget, depth + 1);
                break;
        }
    }
}

// True for an empty list as well, as for a paragraph that holds just an image.
bool isBlank(const Spans& spans) {
    for (const auto& span : spans)
        for (const char c : span.text)
            if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Each call has a fresh budget, so one long table cell does not shorten the next.
Spans spansOf(cmark_node* node) {
    Spans spans;
    std::size_t budget = 100000;
    collectSpans(node, Span::plain, std::nullopt, spans, budget);
    return spans;
}

}  // namespace

namespace {

// Walks the tree without recursion, so nesting depth costs no stack; containers deeper than
// the limit are read as if they sat at the limit.
class Walker {
public:
    Walker(const Limits& limits, MarkdownContent& out) : limits_(limits), out_(out) {}

    void walk(cmark_node* root) {
        auto* iter = cmark_iter_new(root);
        for (auto event = cmark_iter_next(iter); event != CMARK_EVENT_DONE; event = cmark_iter_next(iter)) {
            if (out_.blocks.size() >= limits_.maxBlocks) {
                out_.truncated = true;
                break;
            }
            auto* node = cmark_iter_get_node(iter);
            if (event == CMARK_EVENT_ENTER)
                enter(iter, node);
            else if (event == CMARK_EVENT_EXIT)
                exit(node);
        }
        cmark_iter_free(iter);
    }

private:
    // Besides clamping, records in the result that the limit was passed.
    int capped(int depth) {
        if (depth <= limits_.maxDepth) return depth;
        out_.truncated = true;
        return limits_.maxDepth;
    }

    // `depth` counts lists alone and `quoteDepth` quotes. With a limit of 12, a block inside 15
    // lists gets depth 12.
    Block block(Block::Kind kind) const {
        Block made;
        made.kind = kind;
        made.depth = std::min(listDepth_, limits_.maxDepth);
        made.quoteDepth = std::min(quoteDepth_, limits_.maxDepth);
        return made;
    }

    // Leaf blocks take their inline content whole; the iterator then skips below them.
    void enter(cmark_iter* iter, cmark_node* node) {
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_BLOCK_QUOTE:
                // Called just to set `truncated`. The counter itself stays uncapped, so that the
                // decrement in `exit` matches it.
                capped(++quoteDepth_);
                return;
            case CMARK_NODE_LIST:
                capped(++listDepth_);
                numbers_.push_back(cmark_node_get_list_type(node) == CMARK_ORDERED_LIST
                                       ? std::optional<int>(cmark_node_get_list_start(node))
                                       : std::nullopt);
                return;
            case CMARK_NODE_ITEM:
                pendingItem_ = true;
                return;
            case CMARK_NODE_HEADING:
            case CMARK_NODE_PARAGRAPH:
                leaf(iter, node);
                return;
            case CMARK_NODE_CODE_BLOCK: {
                auto code = block(Block::Kind::code);
                const char* literal = cmark_node_get_literal(node);
                code.spans.push_back({literal ? literal : "", Span::code, std::nullopt});
                out_.blocks.push_back(std::move(code));
                return;
            }
            case CMARK_NODE_THEMATIC_BREAK:
                out_.blocks.push_back(block(Block::Kind::rule));
                return;
            default:
                if (isType(node, "table")) table(iter, node);
                return;
        }
    }

    // Undoes what `enter` counted. Nodes read by `leaf` and `table` do not arrive here, as the
    // iterator is already past their exit.
    void exit(cmark_node* node) {
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_BLOCK_QUOTE:
                --quoteDepth_;
                return;
            case CMARK_NODE_LIST:
                --listDepth_;
                if (!numbers_.empty()) numbers_.pop_back();
                return;
            case CMARK_NODE_ITEM:
                pendingItem_ = false;
                // Nested lists have been popped by now, so the back is this item's own list. A
                // list starting at 3 numbers its items 3, 4, 5; a bullet list has no number to
                // raise.
                if (!numbers_.empty() && numbers_.back()) ++*numbers_.back();
                return;
            default:
                return;
        }
    }

    void leaf(cmark_iter* iter, cmark_node* node) {
        const bool heading = cmark_node_get_type(node) == CMARK_NODE_HEADING;
        auto made = block(heading        ? Block::Kind::heading
                          : pendingItem_ ? Block::Kind::listItem
                                         : Block::Kind::paragraph);
        if (heading) made.level = cmark_node_get_heading_level(node);
        if (made.kind == Block::Kind::listItem && !numbers_.empty()) made.number = numbers_.back();
        // The marker belongs to the item's first paragraph; a second one becomes a plain paragraph
        // at the same depth.
        pendingItem_ = false;
        made.spans = spansOf(node);
        const auto depth = made.depth;
        if (!isBlank(made.spans)) out_.blocks.push_back(std::move(made));
        images(node, depth);
        // Makes the node's exit the current event, so the next step of the walk goes to what
        // follows the node.
        cmark_iter_reset(iter, node, CMARK_EVENT_EXIT);
    }

    // Images of a paragraph become blocks of their own after it.
    void images(cmark_node* node, int depth) {
        // Looks at direct children only. An address that is refused leaves no block and does not
        // set `truncated`.
        for (auto* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
            if (cmark_node_get_type(child) != CMARK_NODE_IMAGE) continue;
            const char* url = cmark_node_get_url(child);
            if (!url || !isLoadableImage(url)) continue;
            auto image = block(Block::Kind::image);
            image.depth = depth;
            image.imageURL = url;
            out_.blocks.push_back(std::move(image));
        }
    }

    void table(cmark_iter* iter, cmark_node* node) {
        auto made = block(Block::Kind::table);
        for (auto* row = cmark_node_first_child(node); row; row = cmark_node_next(row)) {
            std::vector<Spans> cells;
            for (auto* cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell)) {
                // Extra cells are cut from each row separately; the remaining rows are still read.
                if (cells.size() >= limits_.maxColumns) {
                    out_.truncated = true;
                    break;
                }
                cells.push_back(spansOf(cell));
            }
            made.rows.push_back(std::move(cells));
        }
        out_.blocks.push_back(std::move(made));
        cmark_iter_reset(iter, node, CMARK_EVENT_EXIT);
    }

    // Both references must outlive the walker; `parse` uses it within a single statement.
    const Limits& limits_;
    MarkdownContent& out_;
    int quoteDepth_ = 0;
    int listDepth_ = 0;
    // Set on entering an item, until a heading or paragraph uses it up or the item ends.
    bool pendingItem_ = false;
    // One entry per open list, innermost last: the next item's number, or nothing for bullets.
    std::vector<std::optional<int>> numbers_;
};

}  // namespace

MarkdownContent MarkdownContent::parse(std::string_view text, const Limits& limits) {
    MarkdownContent content;
    if (text.size() > limits.maxBytes) {
        text = text.substr(0, limits.maxBytes);
        content.truncated = true;
    }
    Parser parser;
    cmark_parser_feed(parser.parser.get(), text.data(), text.size());
    std::unique_ptr<cmark_node, decltype(&cmark_node_free)> root(cmark_parser_finish(parser.parser.get()),
                                                                 cmark_node_free);
    // Without a tree the result simply has no blocks.
    if (root) Walker(limits, content).walk(root.get());
    return content;
}

// The scheme is lowercased before comparing, so `appScheme` must be given in lower case. Without
// the empty check, a relative address such as `notes.md` would match an empty `appScheme`.
bool isOpenableLink(std::string_view destination, std::string_view appScheme) {
    return isWeb(destination) || (!appScheme.empty() && lowerScheme(destination) == appScheme);
}

bool isLoadableImage(std::string_view address) {
    return isWeb(address) || lowerScheme(address) == resourceScheme;
}

}  // namespace markdown
