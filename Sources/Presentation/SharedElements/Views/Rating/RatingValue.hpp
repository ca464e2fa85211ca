#pragma once

#include <string>

#include "Presentation/SharedElements/Views/Rating/RatingViewSettings.hpp"

namespace zova {

// The star rating's arithmetic: rounding to the fill mode, the rating under a finger, and what
// assistive technologies read and step by. All pure; non-finite input gives 0 or "0".
namespace RatingValue {

// floor(value) plus its fraction rounded by the mode (half away from zero to whole stars, to
// the nearest half, or kept), kept within 0 and `maximum`.
double rounded(double value, StarFillMode mode, int maximum);

}  // namespace RatingValue

// The rating a touch at `x` points from the stars' start selects (at least `minTouchRating`).
double ratingForTouch(double x, const RatingViewSettings& settings);

// "3" for a whole rating, "3.5" otherwise, after rounding by the fill mode.
std::string ratingAccessibilityValue(double rating, const RatingViewSettings& settings);
// How much one accessibility step up (to the next whole or half star) or down adds or takes.
double ratingAccessibilityIncrement(double rating, const RatingViewSettings& settings);
double ratingAccessibilityDecrement(double rating, const RatingViewSettings& settings);

// The word for a rating in the user's first preferred language that has one; English otherwise.
std::string localizedRatingWord();

}  // namespace zova
