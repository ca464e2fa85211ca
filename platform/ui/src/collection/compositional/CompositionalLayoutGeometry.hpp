#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/CGRect.hpp"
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

struct SectionGeometry {
    // False when the section provider gave no section: nothing of the section is laid out.
    bool provided = false;
    // From the top of the first header to the bottom of the last footer, across the container.
    CGRect frame;
    // One per item of the section; items the section's groups could not hold stay unplaced.
    std::vector<LaidOutItem> items;
    std::vector<LaidOutSupplementary> supplementaries;
    std::vector<LaidOutDecoration> decorations;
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
