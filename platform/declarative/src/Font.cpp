/*
 * Builds the text styles through `system`, each from a fixed point size that nothing here scales
 * with the user's content size.
 */
#include "declarative/Font.hpp"

namespace declarative {

// The text styles' sizes and weights at the default content size.
Font Font::system(CGFloat size, Weight weight, Design design) {
    return Font(ui::UIFont::systemFont(size, weight).withDesign(design));
}
Font Font::largeTitle() { return system(34); }
Font Font::title() { return system(28); }
Font Font::title2() { return system(22); }
Font Font::title3() { return system(20); }
// Shares its 17 points with `body`, so the explicit weight is what sets it apart.
Font Font::headline() { return system(17, Weight::semibold); }
Font Font::subheadline() { return system(15); }
Font Font::body() { return system(17); }
Font Font::callout() { return system(16); }
Font Font::footnote() { return system(13); }
Font Font::caption() { return system(12); }
Font Font::caption2() { return system(11); }

}  // namespace declarative
