/*
 * Supplies the star rating's default colours, border width and font, each worked out on the first
 * call and kept for the life of the process.
 */
#include "Presentation/SharedElements/Views/Rating/RatingViewSettings.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

const ui::UIColor& ratingDefaultStarColor() {
    static const ui::UIColor color = Palette::fixed(Palette::star());
    return color;
}

double ratingDefaultBorderWidth() {
    // A scale of 2 gives 0.5 points, a scale of 3 about 0.33; later calls do not read the screen
    // again.
    static const double width = 1.0 / ui::UIScreen::main()->scale();
    return width;
}

const ui::UIColor& ratingDefaultEmptyColor() {
    static const ui::UIColor color = ui::UIColor::clear();
    return color;
}

const ui::UIColor& ratingDefaultTextColor() {
    static const ui::UIColor color(127 / 255.0, 127 / 255.0, 127 / 255.0, 1);
    return color;
}

const ui::UIFont& ratingDefaultTextFont() {
    static const ui::UIFont font = Fonts::footnote();
    return font;
}

}  // namespace zova
