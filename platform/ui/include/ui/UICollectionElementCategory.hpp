#pragma once

#include <string>

namespace ui {

// What a piece of a collection view's layout is: a cell, a supplementary view (headers,
// footers: named by a kind) or a decoration view (backgrounds: named by a kind).
enum class UICollectionElementCategory { cell, supplementaryView, decorationView };

// The kinds the flow layout's headers and footers use.
inline const std::string UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

}  // namespace ui
