#pragma once

#include <memory>
#include <vector>

#include "Services/ContentAPI/Domain/Person.hpp"
#include "Views/CardSetViews/CardSetContentViewModel.hpp"
#include "declarative/View.hpp"

namespace zova {

// The opened set: the cover on top, then one scrolling column with the title block and the big
// play button, the "about" block with the description and the narrators, the programme's title
// and one numbered row per entry. Every decision and action is the model's.
struct CardSetContentView {
    static constexpr ui::CGFloat sectionsSpacing = 40;
    static constexpr ui::CGFloat phoneInset = 24;
    static constexpr ui::CGFloat padInset = 36;
    static constexpr ui::CGFloat topSpacing = 16;
    static constexpr ui::CGFloat titleSize = 32;
    static constexpr ui::CGFloat sectionTitleSize = 22;
    static constexpr ui::CGFloat bodySize = 17;
    static constexpr ui::CGFloat descriptionSize = 15;
    static constexpr ui::CGFloat smallSize = 13;
    static constexpr ui::CGFloat numberBadgeSide = 28;
    static constexpr ui::CGFloat rowSpacing = 24;
    static constexpr ui::CGFloat rowVerticalInset = 16;
    static constexpr ui::CGFloat heartSize = 21;
    static constexpr ui::CGFloat heartSide = 44;
    static constexpr ui::CGFloat avatarSide = 48;
    static constexpr ui::CGFloat narratorTopPadding = 28;
    static constexpr ui::CGFloat coverShade = 0.15;
    // How far the cover follows an upward scroll.
    static constexpr ui::CGFloat coverParallax = 0.8;
    static constexpr ui::CGFloat phoneBottomPadding = 48;
    static constexpr ui::CGFloat padBottomPadding = 80;

    std::shared_ptr<CardSetContentViewModel> viewModel;
    // The narrators of the set, in order (unknown ids left out).
    std::vector<AppDomain::Person> narrators;
    ui::CGFloat coverWidth = 0;

    declarative::View body() const;

private:
    declarative::View cover() const;
    declarative::View topSection() const;
    declarative::View aboutSection() const;
    declarative::View tracksTitle() const;
    declarative::View trackRow(const SetItem& item, std::size_t index) const;
    declarative::View narratorRow(const AppDomain::Person& person) const;
    // Course under way: the programme before the about block.
    bool isAboutFirst() const;
};

}  // namespace zova
