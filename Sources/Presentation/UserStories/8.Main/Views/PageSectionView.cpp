/*
 * Builds one section of a page: a header row over its cards. The cards pass through rows(), which
 * splits them by the metrics' column count, and the same count then decides between a sideways
 * scrolling row and stacked rows. card() makes the cell in both cases, so marks and taps work
 * alike in either layout. The callbacks may be empty, so they are checked before they are called.
 */
#include "Presentation/UserStories/8.Main/Views/PageSectionView.hpp"

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/UserStories/8.Main/Views/PageCardView.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

View PageSectionHeaderView::body() const {
    std::vector<View> lines{
        Text(title).font(TextFonts::bold(titleSize)).foregroundColor(Color::white()).lineLimit(2)};
    if (subtitle && !subtitle->empty())
        lines.push_back(Text(*subtitle)
                            .font(TextFonts::regular(subtitleSize))
                            .foregroundColor(Color(Palette::link()))
                            .lineLimit(2));
    // The tap closure keeps its own copy of the callback, so it does not depend on this header
    // value still existing when the tap comes.
    auto action = onTap;
    // The spacer pushes the chevron to the far edge, and the rectangular content shape lets the
    // empty stretch between them take the tap as well.
    return HStack(VerticalAlignment::center, 8,
                  {VStack(HorizontalAlignment::leading, 4, std::move(lines)), Spacer(),
                   Image::system("chevron.right")
                       .font(TextFonts::semibold(15))
                       .foregroundColor(Color(Palette::link()))})
        .padding(EdgeSet::horizontal, sideInset)
        .contentShape(Rectangle())
        .onTapGesture([action] {
            if (action) action();
        });
}

// Five cards in 2 columns give rows of 2, 2 and 1; in 0 columns they give one row of 5. No cards
// give no rows in either case, so a caller must check before taking the first row.
std::vector<std::vector<AppDomain::Card>> PageSectionView::rows(const std::vector<AppDomain::Card>& cards,
                                                                int columns) {
    std::vector<std::vector<AppDomain::Card>> result;
    if (columns <= 0) {
        if (!cards.empty()) result.push_back(cards);
        return result;
    }
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Index 0 is a multiple of any count, so the first pass opens a row and back() is valid on
        // the next line.
        if (index % static_cast<std::size_t>(columns) == 0) result.emplace_back();
        result.back().push_back(cards[index]);
    }
    return result;
}

View PageSectionView::card(const AppDomain::Card& card) const {
    auto open = onCard;
    const CardContext context{.pageKey = pageKey, .sectionSpecial = section.special};
    // Without a marks callback the card gets default marks. The tap closure copies both the
    // callback and the card, and passes on the expand info it receives from the card view.
    return PageCardView{card, metrics.coverSize, marks ? marks(card, context) : CardMarks{},
                        [open, card](const std::shared_ptr<CardExpandInfo>& info) {
                            if (open) open(card, info);
                        }};
}

View PageSectionView::body() const {
    const auto header = View(
        PageSectionHeaderView{section.title.value_or(""), section.subtitle, metrics.sideInset, onHeader});
    const auto cardRows = rows(cards, metrics.columns);
    View content;
    if (metrics.scrollsSideways()) {
        // An empty section has no first row to refer to. The conditional yields a temporary
        // vector, a copy when there are cards, and the const reference keeps it alive to the end
        // of this block.
        const auto& row = cardRows.empty() ? std::vector<AppDomain::Card>{} : cardRows.front();
        content =
            ScrollView(AxisSet::horizontal, false,
                       HStack(VerticalAlignment::top, metrics.gap,
                              {ForEach(
                                  row, [](const AppDomain::Card& item) { return item.documentId; },
                                  [this](const AppDomain::Card& item) { return card(item); })})
                           .padding(EdgeSet::horizontal, metrics.sideInset))
                // As tall as its tallest card, and never less than a card with a two-line
                // title: lines of some scripts (Japanese) are taller than the reserve.
                .fixedSize(false, true)
                .frame(FlexibleFrame{.minHeight = metrics.coverSize.height + PageCardView::captionHeight,
                                     .alignment = Alignment::top()});
    } else {
        std::vector<View> lines;
        for (const auto& row : cardRows) {
            std::vector<View> cells;
            for (const auto& item : row) cells.push_back(card(item));
            // Filling the width with leading alignment keeps a short last row under the first
            // columns; otherwise the surrounding layout would decide where it sits.
            lines.push_back(HStack(VerticalAlignment::top, metrics.gap, std::move(cells))
                                .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY),
                                                     .alignment = Alignment::topLeading()}));
        }
        content = VStack(HorizontalAlignment::leading, metrics.gap, std::move(lines))
                      .padding(EdgeSet::horizontal, metrics.sideInset);
    }
    // A section without a title (the one of a section's own screen) has no header to open it.
    if (!section.title || section.title->empty())
        return content.frame(
            FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .alignment = Alignment::topLeading()});
    return VStack(HorizontalAlignment::leading, headerGap, {header, content})
        .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .alignment = Alignment::topLeading()});
}

}  // namespace zova
