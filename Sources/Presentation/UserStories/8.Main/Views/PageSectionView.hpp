#pragma once

#include <functional>
#include <vector>

#include "Presentation/SharedElements/Cards/CardContext.hpp"
#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Presentation/SharedElements/Cards/CardMarks.hpp"
#include "Presentation/UserStories/8.Main/Views/PageSectionMetrics.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Section.hpp"
#include "declarative/View.hpp"

namespace zova {

// The header of a page section: its title and, when it has one, its subtitle; a tap on it
// opens the whole section.
struct PageSectionHeaderView {
    static constexpr ui::CGFloat titleSize = 22;
    static constexpr ui::CGFloat subtitleSize = 15;

    std::string title;
    std::optional<std::string> subtitle;
    ui::CGFloat sideInset = PageSectionMetrics::phoneSideInset;
    std::function<void()> onTap;

    declarative::View body() const;
};

// One section of a page: its header over its cards, laid out by the section's layout (a row
// that scrolls sideways, or rows of cards aligned to their tops).
struct PageSectionView {
    static constexpr ui::CGFloat headerGap = 16;

    AppDomain::Section section;
    std::vector<AppDomain::Card> cards;
    PageSectionMetrics metrics;
    // The marks of a card where it sits (none: plain covers).
    std::function<CardMarks(const AppDomain::Card&, const CardContext&)> marks;
    // A tapped card, with what its view shares with the transition that opens it.
    std::function<void(const AppDomain::Card&, const std::shared_ptr<CardExpandInfo>&)> onCard;
    std::function<void()> onHeader;
    std::optional<AppDomain::PageKey> pageKey{};

    declarative::View body() const;

    // The cards in rows of the layout's column count (one row for sideways rows).
    static std::vector<std::vector<AppDomain::Card>> rows(const std::vector<AppDomain::Card>& cards,
                                                          int columns);

private:
    declarative::View card(const AppDomain::Card& card) const;
};

}  // namespace zova
