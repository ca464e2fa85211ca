#pragma once

#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"

namespace zova {

// Where the main screen's header and the page's dark background stand for a scroll offset
// (how far the page content has moved up).
struct MainHeaderCollapse {
    static constexpr ui::CGFloat phoneBase = 148;
    static constexpr ui::CGFloat padBase = 176;
    static constexpr ui::CGFloat backgroundRise = 30;
    static constexpr ui::CGFloat topBackgroundInset = 6;

    // The gradient container's height constant.
    ui::CGFloat headerContainerHeight = 0;
    // The greeting's alpha; none leaves it as it is (no top inset to measure the fade by).
    std::optional<ui::CGFloat> headerAlpha;
    ui::CGRect backgroundFrame;
    ui::CGRect backgroundTopFrame;

    // `topInset`: the key window's top safe-area inset (none without a key window).
    static MainHeaderCollapse at(ui::CGFloat offset, bool isPad, ui::CGFloat headerHeight,
                                 std::optional<ui::CGFloat> topInset, ui::CGSize rootSize);
};

}  // namespace zova
