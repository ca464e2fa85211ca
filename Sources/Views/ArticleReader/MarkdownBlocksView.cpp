// The markdown document drawn block by block in the reader's theme: headings, paragraphs, list
// items with their markers, quotes with a bar, code, images through the cover view, tables.
#include <algorithm>
#include <cmath>

#include "Core/Theme/TextFonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Images/URLCoverView.hpp"
#include "Views/ArticleReader/ArticleReaderView.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;
using markdown::Block;
using markdown::Span;

namespace {

constexpr Theme theme = Theme::dark;
// Taken from ArticleReaderView, so text drawn here follows the reader's own size. Level-1 headings
// multiply it by 1.3.
constexpr ui::CGFloat bodySize = ArticleReaderView::bodySize;
constexpr ui::CGFloat firstHeadingScale = 1.3;
constexpr ui::CGFloat indentPerLevel = 20;
constexpr ui::CGFloat quoteBarWidth = 3;
constexpr ui::CGFloat blockBottom = 16;
constexpr ui::CGFloat imageMargin = 28;
constexpr ui::CGFloat cellPadding = 6;
constexpr ui::CGFloat firstHeadingTop = 40;
constexpr ui::CGFloat headingTop = 28;
constexpr ui::CGFloat markerWidth = 24;

Color textColor() { return Color(ThemeManager::listTextColor(theme)); }

// Spans are joined with nothing between them, so spaces between words must already be inside the
// span texts.
std::string textOf(const markdown::Spans& spans) {
    std::string text;
    for (const auto& span : spans) text += span.text;
    return text;
}

// A paragraph is drawn in one style: bold or italic when all of it is.
Text styled(const markdown::Spans& spans, ui::CGFloat size, bool heading) {
    // ANDing the styles keeps just the bits that all spans share. A strong span followed by a
    // strong, emphasised one leaves strong, so the block is bold but not italic; adding one plain
    // span clears everything. With no spans the mask stays 0xff, which styles an empty string and
    // so shows nothing.
    std::uint8_t common = 0xff;
    for (const auto& span : spans) common &= span.style;
    const auto weight = heading || (common & Span::strong) ? Fonts::Weight::bold : Fonts::Weight::regular;
    auto text = Text(textOf(spans))
                    .font((common & Span::code) ? TextFonts::monospaced(size, weight)
                                                : TextFonts::weighted(size, weight));
    if (common & Span::emphasis) text = text.italic();
    if (common & Span::strikethrough) text = text.strikethrough();
    return text.foregroundColor(textColor());
}

// A block has one tap target, so the first destination found stands for the whole block.
std::optional<std::string> firstLink(const markdown::Spans& spans) {
    for (const auto& span : spans)
        if (span.destination) return span.destination;
    return std::nullopt;
}

// An unlimited maximum width makes the view take all the width it is offered, with its content at
// the leading edge. Table cells rely on this to share a row evenly.
View full(View view) {
    return view.frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .alignment = Alignment::leading()});
}

// Level-1 headings get the larger size and a top gap of 40. Deeper levels keep the body size and
// stand out by bold weight and a gap of 28.
View textBlock(const Block& block, const std::shared_ptr<ArticleReaderViewModel>& owner) {
    const bool heading = block.kind == Block::Kind::heading;
    const auto size = heading && block.level == 1 ? bodySize * firstHeadingScale : bodySize;
    View text = full(styled(block.spans, size, heading));
    if (block.kind == Block::Kind::listItem) {
        // A numbered item such as 3 gets "3.", and an item without a number gets a bullet.
        const auto marker = block.number ? std::to_string(*block.number) + "." : std::string("•");
        // The marker's minimum width lines up the text of neighbouring items: markers up to 24
        // wide put it 24 + 8 = 32 points in, and a wider marker pushes its own text further.
        text = HStack(VerticalAlignment::top, 8,
                      {Text(marker)
                           .font(TextFonts::regular(bodySize))
                           .foregroundColor(textColor())
                           .frame(FlexibleFrame{.minWidth = markerWidth, .alignment = Alignment::leading()}),
                       std::move(text)});
    }
    // Applied after the marker is joined on, so a tap on the marker opens the link too. The
    // closure holds its own copy of the link and a weak model, so a tap that comes after the model
    // is gone does nothing.
    if (auto link = firstLink(block.spans)) {
        std::weak_ptr<ArticleReaderViewModel> weak = owner;
        text = text.foregroundColor(Color(ThemeManager::setReviewColor(theme)))
                   .onTapGesture([weak, link = *link] {
                       if (auto model = weak.lock()) model->open(link);
                   });
    }
    const auto top = heading ? (block.level == 1 ? firstHeadingTop : headingTop) : 0;
    return text.padding(EdgeInsets{ui::CGFloat(top), 0, blockBottom, 0});
}

// Row 0 is the header and is drawn bold. Columns line up between rows that have the same number of
// cells, because the cells of a row split its width equally.
View tableBlock(const Block& block) {
    std::vector<View> rows;
    for (std::size_t row = 0; row < block.rows.size(); ++row) {
        std::vector<View> cells;
        for (const auto& cell : block.rows[row])
            cells.push_back(
                full(styled(cell, ArticleReaderView::referenceSize, row == 0)).padding(cellPadding));
        rows.push_back(HStack(VerticalAlignment::top, 0, std::move(cells)));
    }
    // The tint goes on before the bottom padding, so the gap below the table stays untinted.
    return VStack(HorizontalAlignment::leading, 0, std::move(rows))
        .background(Color(ThemeManager::setSecondaryBackgroundColor(theme)).opacity(0.3))
        .padding(EdgeInsets{0, 0, blockBottom, 0});
}

View blockView(const Block& block, const std::shared_ptr<ArticleReaderViewModel>& owner) {
    switch (block.kind) {
        case Block::Kind::image:
            // Precondition: an image block has its imageURL set.
            return full(View(URLCoverView{foundation::URL::make(*block.imageURL)}).scaledToFit())
                .padding(EdgeInsets{imageMargin, 0, imageMargin, 0});
        case Block::Kind::table:
            return tableBlock(block);
        case Block::Kind::rule:
            return Rectangle()
                .fill(textColor().opacity(0.2))
                .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .minHeight = 1, .maxHeight = 1})
                .padding(EdgeInsets{0, 0, blockBottom, 0});
        // These kinds are listed instead of using a default, so a compiler that checks switches
        // over enums can point out a newly added kind. A code block gets its monospaced font from
        // Span::code on its spans, since styled never sees the kind.
        case Block::Kind::code:
        case Block::Kind::heading:
        case Block::Kind::paragraph:
        case Block::Kind::listItem:
            break;
    }
    return textBlock(block, owner);
}

}  // namespace

View markdownView(const ArticleReaderViewModel& model, const std::shared_ptr<ArticleReaderViewModel>& owner) {
    std::vector<View> views;
    const auto& blocks = model.markdownContent().blocks;
    // The model's count may be larger than the document: 50 shown of 30 blocks draws 30, and 50 of
    // 120 draws the first 50.
    const auto shown = std::min(blocks.size(), model.shownBlockCount.get());
    for (std::size_t index = 0; index < shown; ++index) {
        const auto& block = blocks[index];
        auto view = blockView(block, owner);
        // Depths 0 and 1 both sit at the margin. Depth 3 inside one quote gives (2 + 1) * 20 = 60
        // points.
        const auto indent = indentPerLevel * ui::CGFloat(std::max(0, block.depth - 1) + block.quoteDepth);
        // The block already includes its bottom gap and the outer stack adds no spacing, so the
        // bars of consecutive blocks at one indent meet in a single line. One bar is drawn
        // whatever the quote depth; deeper quotes differ by indent.
        if (block.quoteDepth > 0)
            view = HStack(VerticalAlignment::top, 12,
                          {Rectangle()
                               .fill(Color(ThemeManager::imageBackgroundColor(theme)))
                               .frame(FlexibleFrame{.minWidth = quoteBarWidth, .maxWidth = quoteBarWidth}),
                           std::move(view)});
        views.push_back(view.padding(EdgeInsets{0, indent, 0, 0}));
    }
    return VStack(HorizontalAlignment::leading, 0, std::move(views));
}

}  // namespace zova
