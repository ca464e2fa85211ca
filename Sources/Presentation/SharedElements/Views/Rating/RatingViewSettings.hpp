#pragma once

#include <optional>
#include <vector>

#include "ui/CGPoint.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// How stars fill: whole stars, halves, or any fraction.
enum class StarFillMode { full = 0, half = 1, precise = 2 };

// The star rating's shared defaults, each made once on first use.
const ui::UIColor& ratingDefaultStarColor();   // the palette's star
double ratingDefaultBorderWidth();             // one physical pixel of the main screen
const ui::UIColor& ratingDefaultEmptyColor();  // clear
const ui::UIColor& ratingDefaultTextColor();   // grey 127/255
const ui::UIFont& ratingDefaultTextFont();     // the preferred footnote font

// Everything the star rating draws and how it answers touches.
struct RatingViewSettings {
    ui::UIColor emptyBorderColor = ratingDefaultStarColor();
    double emptyBorderWidth = ratingDefaultBorderWidth();
    ui::UIColor filledBorderColor = ratingDefaultStarColor();
    double filledBorderWidth = ratingDefaultBorderWidth();
    ui::UIColor emptyColor = ratingDefaultEmptyColor();
    ui::UIColor filledColor = ratingDefaultStarColor();
    StarFillMode fillMode = StarFillMode::full;
    double starMargin = 5;
    // The ten corners of a five-pointed star on a 100 × 100 square, in drawing order.
    std::vector<ui::CGPoint> starPoints{{50, 0},  {67, 32}, {98, 36}, {77, 62}, {81, 94},
                                        {50, 81}, {19, 94}, {23, 62}, {2, 36},  {33, 32}};
    double starSize = 20;
    int totalStars = 5;
    std::optional<ui::UIImage> filledImage;
    std::optional<ui::UIImage> emptyImage;
    ui::UIColor textColor = ratingDefaultTextColor();
    ui::UIFont textFont = ratingDefaultTextFont();
    double textMargin = 5;
    double minTouchRating = 1;
    bool passTouchesToSuperview = true;
    bool updateOnTouch = true;
    bool disablePanGestures = false;
};

}  // namespace zova
