#pragma once

namespace ui {

// How a section of a vertical compositional layout scrolls sideways. `none`: its groups stack
// down the section. Any other: its groups stand in one row that scrolls across the section,
// and the row comes to rest
//   `continuous`: wherever it is left;
//   `continuousGroupLeadingBoundary`: with a group's leading edge at the content inset;
//   `paging`: at a whole page (the section's width);
//   `groupPaging`: one group further, its leading edge at the content inset;
//   `groupPagingCentered`: one group further, that group centred.
enum class UICollectionLayoutSectionOrthogonalScrollingBehavior {
    none,
    continuous,
    continuousGroupLeadingBoundary,
    paging,
    groupPaging,
    groupPagingCentered,
};

}  // namespace ui
