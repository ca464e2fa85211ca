// Markdown becomes blocks and styled runs: headings, emphasis, lists, quotes, links, images and
// tables as articles use them; raw HTML never survives; hostile input stays bounded.
#include <gtest/gtest.h>

#include <string>

#include "markdown/MarkdownContent.hpp"

namespace markdown {
namespace {

using Kind = Block::Kind;

// Joins the runs without their styles and links, so a block can be compared with the plain text a
// reader sees.
std::string textOf(const Spans& spans) {
    std::string text;
    for (const auto& span : spans) text += span.text;
    return text;
}

TEST(MarkdownContent, AnArticleReadsAsItsBlocksInOrder) {
    const auto content = MarkdownContent::parse(
        "# Calm\n\nBreathe *slowly* and **deeply**, see [the study](https://example.org/s).\n\n"
        "## Steps\n\n1. Sit\n2. Rest\n\n- one\n  - nested\n\n> A quote\n\n"
        "![pattern](https://example.org/p.png)\n\n| a | b |\n|---|---|\n| 1 | 2 |\n");
    // `level` is set for headings only and `number` for ordered items only. `depth` counts list
    // nesting from 1, and a quote is no block of its own but a paragraph with a `quoteDepth`.
    const struct {
        Kind kind;
        std::string text;
        int level, depth, quoteDepth;
        std::optional<int> number;
    } expected[] = {
        {Kind::heading, "Calm", 1, 0, 0, std::nullopt},
        {Kind::paragraph, "Breathe slowly and deeply, see the study.", 0, 0, 0, std::nullopt},
        {Kind::heading, "Steps", 2, 0, 0, std::nullopt},
        {Kind::listItem, "Sit", 0, 1, 0, 1},
        {Kind::listItem, "Rest", 0, 1, 0, 2},
        {Kind::listItem, "one", 0, 1, 0, std::nullopt},
        {Kind::listItem, "nested", 0, 2, 0, std::nullopt},
        {Kind::paragraph, "A quote", 0, 0, 1, std::nullopt},
        {Kind::image, "", 0, 0, 0, std::nullopt},
        {Kind::table, "", 0, 0, 0, std::nullopt},
    };
    // Stops the test on a different count, since the loop indexes both sequences with the same
    // `i`.
    ASSERT_EQ(content.blocks.size(), std::size(expected));
    for (std::size_t i = 0; i < content.blocks.size(); ++i) {
        const auto& block = content.blocks[i];
        EXPECT_EQ(block.kind, expected[i].kind) << i;
        EXPECT_EQ(textOf(block.spans), expected[i].text) << i;
        EXPECT_EQ(block.level, expected[i].level) << i;
        EXPECT_EQ(block.depth, expected[i].depth) << i;
        EXPECT_EQ(block.quoteDepth, expected[i].quoteDepth) << i;
        EXPECT_EQ(block.number, expected[i].number) << i;
    }
    // Plain text between styled parts forms runs too: 0 is "Breathe ", 1 "slowly", 2 " and ", 3
    // "deeply", 4 ", see " and 5 the link, hence the odd indexes.
    const auto& spans = content.blocks[1].spans;
    EXPECT_EQ(spans[1].text, "slowly");
    EXPECT_EQ(spans[1].style, Span::emphasis);
    EXPECT_EQ(spans[3].style, Span::strong);
    EXPECT_EQ(spans[5].destination, std::optional<std::string>("https://example.org/s"));
    EXPECT_EQ(content.blocks[8].imageURL, std::optional<std::string>("https://example.org/p.png"));
    // The header counts as a row and the line of dashes does not, so `rows[1][1]` is the second
    // cell of the body row.
    ASSERT_EQ(content.blocks[9].rows.size(), 2u);
    EXPECT_EQ(textOf(content.blocks[9].rows[1][1]), "2");
    EXPECT_FALSE(content.truncated);
}

TEST(MarkdownContent, RawHtmlIsDroppedAndOnlySafeAddressesAreKept) {
    const auto content = MarkdownContent::parse(
        "<script>alert(1)</script>\n\nHello <b>bold</b> world\n\n"
        "![local](file:///etc/passwd) ![bundle](zova-resource:///catalogue/images/a.svg)\n");
    ASSERT_EQ(content.blocks.size(), 2u) << "the script block is gone, the file image too";
    // Inline tags vanish but the words between them stay, whereas the script above was dropped
    // together with its content.
    EXPECT_EQ(textOf(content.blocks[0].spans), "Hello bold world");
    EXPECT_EQ(content.blocks[1].kind, Kind::image);
    EXPECT_EQ(content.blocks[1].imageURL,
              std::optional<std::string>("zova-resource:///catalogue/images/a.svg"));

    // Links and images are judged by separate rules: the app's own scheme, passed as the second
    // argument, can be opened but not loaded as an image, and the resource scheme is the other way
    // round. The upper-case entry shows that letter case in the scheme does not matter.
    const struct {
        std::string_view address;
        bool link, image;
    } cases[] = {
        {"https://example.org", true, true},  {"HTTP://example.org", true, true},
        {"zova://open/item", true, false},    {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false}, {"zova-resource:///a.png", false, true},
        {"no-scheme", false, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(isOpenableLink(each.address, "zova"), each.link) << each.address;
        EXPECT_EQ(isLoadableImage(each.address), each.image) << each.address;
    }
}

TEST(MarkdownContent, HostileInputIsBoundedAndMarkedTruncated) {
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"nested quotes", std::string(10000, '>') + " deep"},
        {"nested lists",
         [] {
             std::string text;
             // The indent grows by two spaces per item up to 398 and starts over every 200 items,
             // so the list keeps climbing to great depth and falling back.
             for (int i = 0; i < 10000; ++i) text += std::string(std::size_t(i % 200) * 2, ' ') + "- item\n";
             return text;
         }()},
        {"wide table",
         [] {
             std::string head = "|", rule = "|";
             // The comma joins both appends into the loop body, so the header and the dashes get
             // the same 10000 cells; a table is recognised only when the two agree.
             for (int i = 0; i < 10000; ++i) head += " c |", rule += "---|";
             return head + "\n" + rule + "\n" + head + "\n";
         }()},
        {"five megabytes", std::string(5 * 1024 * 1024, 'a')},
        {"many paragraphs",
         [] {
             std::string text;
             for (int i = 0; i < 20000; ++i) text += "p\n\n";
             return text;
         }()},
        {"deep emphasis", std::string(5000, '*') + "x" + std::string(5000, '*')},
    };
    // Default limits, the same object for parsing and for the checks, so the bounds follow if the
    // defaults change.
    const Limits limits;
    for (const auto& each : cases) {
        const auto content = MarkdownContent::parse(each.text, limits);
        EXPECT_LE(content.blocks.size(), limits.maxBlocks) << each.name;
        for (const auto& block : content.blocks) {
            // Asserting inside the loops ends the test at the first block out of bounds instead of
            // reporting thousands of them.
            ASSERT_LE(block.depth, limits.maxDepth) << each.name;
            ASSERT_LE(block.quoteDepth, limits.maxDepth) << each.name;
            for (const auto& row : block.rows) ASSERT_LE(row.size(), limits.maxColumns) << each.name;
        }
    }
    // The indexes pick the nested quotes, the wide table and the five megabytes, so a case
    // inserted before them shifts what is checked here. The other three cases are held to the
    // bounds only.
    EXPECT_TRUE(MarkdownContent::parse(cases[0].text).truncated);
    EXPECT_TRUE(MarkdownContent::parse(cases[2].text).truncated);
    EXPECT_TRUE(MarkdownContent::parse(cases[3].text).truncated);
}

}  // namespace
}  // namespace markdown
