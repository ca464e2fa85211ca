#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/5.Profile/Presenter/ProfileSectionData.hpp"
#include "Services/UserAccountService/AccountStore.hpp"
#include "declarative/Font.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// A row's icon: 18 points square, in the rows' tint (pictures in their own colours keep them).
struct ProfileRowIcon {
    static constexpr ui::CGFloat side = 18;
    std::string image;
    ProfileRowModel::ImageRendering rendering = ProfileRowModel::ImageRendering::template_;
    declarative::View body() const;
};

// A tappable row: icon and title with the subtitle under them, the description and a chevron
// at the trailing edge.
struct ProfileChevronRow {
    ProfileRowModel model;
    declarative::Font titleFont = declarative::Font::system(15);
    ui::UIColor subtitleColor;
    std::function<void()> action;
    declarative::View body() const;
};

// The health-store switch; the user's flip is told through `action`, never the first showing.
struct ProfileToggleRow {
    ProfileSwitchModel model;
    declarative::State<bool> isOn{false};
    declarative::View body() const;
};

// One statistics card: the award picture, the figure and its label.
struct ProfileStatCard {
    AccountStore::AwardStatsModel model;
    declarative::View body() const;
};

// The statistics cards side by side, snapping card by card, with page dots under them (none
// lit before the first scroll).
struct ProfileStatsPager {
    static constexpr ui::CGFloat dotSide = 6;
    static constexpr ui::CGFloat dotSpacing = 12;
    static constexpr double dotAnimation = 0.2;
    std::vector<AccountStore::AwardStatsModel> items;
    ui::CGFloat screenWidth = 390;
    declarative::State<std::optional<int>> currentIndex{std::nullopt};
    declarative::View body() const;
    static bool isDotLit(std::optional<int> current, int index) { return current == index; }
};

// The about link under the list.
struct ProfileFooterLink {
    static constexpr ui::CGFloat height = 32;
    ProfileRowModel model;
    std::function<void()> action;
    declarative::View body() const;
};

}  // namespace zova
