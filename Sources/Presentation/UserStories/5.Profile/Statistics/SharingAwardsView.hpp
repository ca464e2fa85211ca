#pragma once

#include <vector>

#include "Presentation/UserStories/5.Profile/Statistics/AwardStatsModel.hpp"
#include "declarative/View.hpp"

namespace zova {

// The picture of every award that the statistics share card draws: the first award as the
// headline between two laurels, the others in one row under it. An empty list draws nothing.
struct SharingAwardsView {
    static constexpr ui::CGFloat headlineScoreSize = 44;
    static constexpr ui::CGFloat headlineScoreMinWidth = 48;
    static constexpr ui::CGFloat headlineSpacing = 8;
    static constexpr ui::CGFloat headlineLineSpacing = 4;
    static constexpr ui::CGFloat headlineLabelSize = 15;
    static constexpr ui::CGFloat rowSpacing = 32;
    static constexpr ui::CGFloat scoreSize = 25;
    static constexpr ui::CGFloat labelSize = 12;
    static constexpr ui::CGFloat textSpacing = 2;
    static constexpr ui::CGFloat awardWidth = 67;
    // Between the headline and the row of the other awards.
    static constexpr ui::CGFloat sectionSpacing = 24;

    std::vector<AwardStatsModel> models;

    // The view for a share card to host, given the account's awards.
    static declarative::View make(std::vector<AwardStatsModel> models) {
        return declarative::View(SharingAwardsView{std::move(models)});
    }

    declarative::View body() const;
};

}  // namespace zova
