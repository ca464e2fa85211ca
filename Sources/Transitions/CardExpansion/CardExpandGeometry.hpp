#pragma once

#include "ui/CGAffineTransform.hpp"
#include "ui/CGRect.hpp"

namespace zova {

// Where a card sits and how the full-size screen maps onto it: the card's aspect (height over
// width), the card-to-screen scale and the corner radius the full-size screen needs to read,
// scaled down, as the card's own.
struct CardExpandGeometry {
    // The card's own corner radius, in points on screen.
    static constexpr ui::CGFloat cardCornerRadius = 16;

    ui::CGRect origin;
    ui::CGFloat aspectRatio = 1;
    ui::CGFloat scale = 0;
    ui::CGFloat smallCornerRadius = 0;

    // `origin` is the card's frame in the window; `screenWidth` the main screen's width.
    static CardExpandGeometry make(const ui::CGRect& origin, ui::CGFloat screenWidth);

    // False when the card has no usable place (gone, never laid out, not finite): the screen
    // then fades instead of growing out of, or shrinking onto, a point.
    bool canMorph() const;

    // The opening's start: `finalFrame`'s origin and width, the card's aspect.
    ui::CGRect cardShapedFrame(const ui::CGRect& finalFrame) const;
    // Scales a view whose frame is `frame` by the card's scale and moves its centre onto the
    // card's centre.
    ui::CGAffineTransform transformOntoCard(const ui::CGRect& frame) const;
    // The closing's end for a view with `bounds`: scaled by the card's scale, its card-shaped
    // top (centred horizontally, the scaled view's top edge) moved onto the card.
    ui::CGAffineTransform closingTransform(const ui::CGRect& bounds) const;
};

}  // namespace zova
