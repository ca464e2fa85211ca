#pragma once

#include <functional>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/CGSize.hpp"

namespace zova {

// One card of a page section: its cover at the section's size with rounded corners, then its
// title and, below it, its subtitle or kind. A tap opens it, handing on the card's expand info:
// the cover's frame in the window, kept current, and the opacity the cover takes from it (none
// while the card's screen is open over it).
struct PageCardView {
    static constexpr ui::CGFloat coverCornerRadius = 16;
    static constexpr ui::CGFloat captionGap = 8;
    static constexpr ui::CGFloat titleSize = 15;
    static constexpr ui::CGFloat subtitleSize = 13;
    // Under the cover: the gap, two title lines and the second line.
    static constexpr ui::CGFloat captionHeight = 64;

    AppDomain::Card card;
    ui::CGSize coverSize;
    // Shows the round new-content marker on the cover's corner.
    bool isNew = false;
    std::function<void(const std::shared_ptr<CardExpandInfo>&)> onTap;
    // Title and second line centred under the cover (the new-content carousel's cards).
    bool centredText = false;
    // What this card shares with the transition that opens it, one per card view.
    declarative::State<std::shared_ptr<CardExpandInfo>> expandInfo{CardExpandInfo::make()};

    declarative::View body() const;
    // The line under the title: the subtitle, else the localised kind.
    static std::string secondLine(const AppDomain::Card& card);
};

// The cover of a card, loaded from its address into an image view (a placeholder colour
// while it loads or when it cannot).
declarative::View CardCoverImage(const std::string& url, ui::CGSize size);

}  // namespace zova
