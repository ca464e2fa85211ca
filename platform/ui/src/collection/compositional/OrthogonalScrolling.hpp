#pragma once

#include "CompositionalLayoutGeometry.hpp"

namespace ui::compositional {

// How far a row can scroll: its width beyond the band's (0 when it fits).
CGFloat maximumOffset(const OrthogonalRow& row);

// Where a row comes to rest after a scroll from `start` that reached `proposed` (see
// `UICollectionViewCompositionalLayout::orthogonalRestingOffset`).
CGFloat restingOffset(const OrthogonalRow& row, CGFloat start, CGFloat proposed);

// Moves the section's items `offset` to the left, as its row shows them scrolled.
void scrollRow(SectionGeometry& section, CGFloat offset);

}  // namespace ui::compositional
