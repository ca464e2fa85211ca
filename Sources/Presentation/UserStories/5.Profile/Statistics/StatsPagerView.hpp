#pragma once

#include <optional>
#include <vector>

#include "Presentation/UserStories/5.Profile/Statistics/AwardStatsModel.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// One award card: the award picture at its own size with the figure and its caption over it.
struct StatCardView {
    static constexpr ui::CGFloat scoreSize = 32;
    static constexpr ui::CGFloat labelSize = 15;
    static constexpr ui::CGFloat textSpacing = 2;
    static constexpr ui::CGFloat textTop = 18;
    // A caption wraps inside the award's inner circle rather than running over its leaves.
    static constexpr ui::CGFloat labelMaxWidth = 140;
    AwardStatsModel model;
    declarative::View body() const;
};

// The award cards side by side, snapping card by card, with one page dot per card under them.
// No dot is lit before the row first settles on a card.
struct StatsPagerView {
    static constexpr ui::CGFloat dotSide = 6;
    static constexpr ui::CGFloat dotSpacing = 12;
    static constexpr ui::CGFloat spacing = 16;
    static constexpr double dotAnimation = 0.2;
    // The width of the award picture; the side margins take a quarter of what it leaves.
    static constexpr ui::CGFloat cardWidth = 206;
    static constexpr ui::CGFloat marginShare = 0.25;

    std::vector<AwardStatsModel> items;
    // The main screen's width, which the side margins follow.
    ui::CGFloat screenWidth = 390;
    declarative::State<std::optional<int>> currentIndex{std::nullopt};

    declarative::View body() const;
    ui::CGFloat contentMargin() const;
    static ui::UIColor dotColor(std::optional<int> current, int index);
};

}  // namespace zova
