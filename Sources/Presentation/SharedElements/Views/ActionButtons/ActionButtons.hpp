#pragma once

#include <functional>
#include <optional>
#include <string>

#include "declarative/View.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// The filled accent button of a section or popup: accent (or white) backing, a 15-point bold
// title with an optional icon, 48 points high, hugging its label or stretched to the width
// offered. A disabled one is drawn at half opacity and ignores taps.
struct PurpleActionButton {
    static constexpr ui::CGFloat height = 48;
    static constexpr ui::CGFloat sidePadding = 24;
    static constexpr ui::CGFloat cornerRadius = 24;
    static constexpr ui::CGFloat fontSize = 15;
    static constexpr double pressDuration = 0.2;

    std::string title;
    bool isDisabled = false;
    bool isStretched = false;
    bool isWhite = false;
    std::optional<ui::UIImage> image;
    // A system symbol; it wins over `image`.
    std::optional<std::string> sfImageName;
    std::function<void()> action;

    declarative::View body() const;
    // The icon shown beside the title: the symbol, else the image, else none.
    declarative::View icon() const;
};

// The plain text button beside it: the title in a muted colour, always as wide as offered
// and 48 points high, on a clear backing.
struct SecondaryActionButton {
    std::string title;
    std::optional<ui::UIImage> icon;
    std::function<void()> action;

    declarative::View body() const;
};

}  // namespace zova
