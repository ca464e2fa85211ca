#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/CGRect.hpp"
#include "ui/UICollectionLayoutSectionOrthogonalScrollingBehavior.hpp"
#include "ui/UICollectionViewLayout.hpp"

namespace ui::compositional {

using SelfSizingAxes = UICollectionViewLayout::SelfSizingAxes;

// One cell's place; `selfSizing` names the sides that came from an estimate.
struct LaidOutItem {
    CGRect frame = CGRect::null();
    SelfSizingAxes selfSizing;
    bool isPlaced() const { return !frame.isNull(); }
};

// A header or footer. `pinned` ones move with the visible bounds after the solve; `frame` is
// where they rest without pinning.
struct LaidOutSupplementary {
    std::string kind;
    foundation::IndexPath indexPath;
    CGRect frame;
    long zIndex = 0;
    bool pinned = false;
    bool atTop = true;
    SelfSizingAxes selfSizing;
};

struct LaidOutDecoration {
    std::string kind;
    foundation::IndexPath indexPath;
    CGRect frame;
    long zIndex = 0;
};

// The sideways-scrolling row of a section with an orthogonal scrolling behaviour.
struct OrthogonalRow {
    UICollectionLayoutSectionOrthogonalScrollingBehavior behavior =
        UICollectionLayoutSectionOrthogonalScrollingBehavior::none;
    // The strip the row scrolls in: across the whole section, as tall as the row with the
    // section's top and bottom content insets.
    CGRect band;
    // The row's whole width from the band's left edge, the content insets on both sides included.
    CGFloat contentWidth = 0;
    // The section's leading and trailing content insets (where a group's edge rests).
    CGFloat leadingInset = 0;
    CGFloat trailingInset = 0;
    // Each group's left edge (from the band's left edge, at rest) and width.
    std::vector<CGFloat> groupLefts;
    std::vector<CGFloat> groupWidths;
    bool scrolls() const { return behavior != UICollectionLayoutSectionOrthogonalScrollingBehavior::none; }
};

struct SectionGeometry {
    // False when the section provider gave no section: nothing of the section is laid out.
    bool provided = false;
    // From the top of the first header to the bottom of the last footer, across the container.
    CGRect frame;
    // One per item of the section; items the section's groups could not hold stay unplaced.
    std::vector<LaidOutItem> items;
    std::vector<LaidOutSupplementary> supplementaries;
    std::vector<LaidOutDecoration> decorations;
    // For a section that scrolls sideways; the items' frames above are at rest (offset 0).
    OrthogonalRow orthogonal;
};

// Everything a compositional layout places, in content coordinates (the collection view's
// content inset lies outside: the first section starts at y 0).
struct CompositionalLayoutGeometry {
    std::vector<SectionGeometry> sections;
    // Headers and footers of the whole layout.
    std::vector<LaidOutSupplementary> layoutSupplementaries;
    CGSize contentSize;
};

}  // namespace ui::compositional
