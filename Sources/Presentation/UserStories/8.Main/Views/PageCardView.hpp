#pragma once

#include <functional>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Presentation/SharedElements/Cards/CardMarks.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/CGSize.hpp"

namespace zova {

// One card of a page section: its cover at the section's size with rounded corners and its
// marks (status and novelty badges, a course's progress, the coming-soon veil), then its title
// and, below it, its subtitle or kind. A tap opens it, handing on the card's expand info: the
// cover's frame in the window, kept current, and the opacity the cover takes from it (none while
// the card's screen is open over it); a coming-soon card that is not a set cannot be opened.
struct PageCardView {
    static constexpr ui::CGFloat coverCornerRadius = 16;
    static constexpr ui::CGFloat captionGap = 8;
    static constexpr ui::CGFloat titleSize = 15;
    static constexpr ui::CGFloat subtitleSize = 13;
    // Under the cover: the gap, two title lines and the second line.
    static constexpr ui::CGFloat captionHeight = 64;
    static constexpr ui::CGFloat statusPadding = 8;
    static constexpr ui::CGFloat noveltyPadding = 12;

    AppDomain::Card card;
    ui::CGSize coverSize;
    // The badges and the narrator's name (none: a plain cover).
    CardMarks marks{};
    std::function<void(const std::shared_ptr<CardExpandInfo>&)> onTap;
    // Title and second line centred under the cover (the new-content carousel's cards).
    bool centredText = false;
    // What this card shares with the transition that opens it, one per card view.
    declarative::State<std::shared_ptr<CardExpandInfo>> expandInfo{CardExpandInfo::make()};

    declarative::View body() const;
    // The line under the title: the narrator, else the subtitle (none while coming soon), else
    // the localised kind.
    static std::string secondLine(const AppDomain::Card& card, const CardMarks& marks = {});
    // Whether a tap opens the card: not while coming soon, unless it is a course or sound set.
    static bool isOpenable(const AppDomain::Card& card);

private:
    declarative::View cover() const;
};

// The cover of a card, loaded from its address into an image view (a placeholder colour
// while it loads or when it cannot).
declarative::View CardCoverImage(const std::string& url, ui::CGSize size);

}  // namespace zova
