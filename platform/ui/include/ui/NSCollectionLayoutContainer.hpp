#pragma once

#include "ui/CGSize.hpp"
#include "ui/NSDirectionalEdgeInsets.hpp"

namespace ui {

// The room a compositional layout's sections are laid out in: the collection view's size
// inside its content inset, and the insets that the content-insets reference adds (the safe
// area at the sides, by default).
struct NSCollectionLayoutContainer {
    CGSize contentSize;
    NSDirectionalEdgeInsets contentInsets;

    // The size inside `contentInsets` (never negative).
    CGSize effectiveContentSize() const;
    NSDirectionalEdgeInsets effectiveContentInsets() const { return contentInsets; }

    friend bool operator==(const NSCollectionLayoutContainer&, const NSCollectionLayoutContainer&) = default;
};

}  // namespace ui
