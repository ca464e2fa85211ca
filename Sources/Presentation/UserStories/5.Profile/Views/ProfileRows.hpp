#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Theme/TextFonts.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfileSectionData.hpp"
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
    declarative::Font titleFont = TextFonts::regular(15);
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

// The about link under the list.
struct ProfileFooterLink {
    static constexpr ui::CGFloat height = 32;
    ProfileRowModel model;
    std::function<void()> action;
    declarative::View body() const;
};

}  // namespace zova
