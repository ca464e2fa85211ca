#pragma once

#include <memory>
#include <string>

#include "ui/NSCollectionLayoutItem.hpp"
#include "ui/NSRectAlignment.hpp"

namespace ui {

// A header or footer of a section (or of the whole layout): a supplementary view of
// `elementKind` above or below the content, taking room of its own. Its width is measured
// inside the section's content insets; its index path is item 0 of its section. A pinned one
// stays in view while its section scrolls under it, and never leaves its section.
class NSCollectionLayoutBoundarySupplementaryItem : public NSCollectionLayoutItem {
public:
    NSCollectionLayoutBoundarySupplementaryItem(NSCollectionLayoutSize layoutSize, std::string elementKind,
                                                NSRectAlignment alignment)
        : NSCollectionLayoutItem(layoutSize), elementKind_(std::move(elementKind)), alignment_(alignment) {}

    static std::shared_ptr<NSCollectionLayoutBoundarySupplementaryItem> make(
        NSCollectionLayoutSize layoutSize, std::string elementKind, NSRectAlignment alignment) {
        return std::make_shared<NSCollectionLayoutBoundarySupplementaryItem>(
            layoutSize, std::move(elementKind), alignment);
    }

    const std::string& elementKind() const { return elementKind_; }
    NSRectAlignment alignment() const { return alignment_; }

    bool pinToVisibleBounds = false;
    // Above the cells (zIndex 0) unless changed, so a pinned header covers what scrolls under it.
    long zIndex = 1;

private:
    std::string elementKind_;
    NSRectAlignment alignment_;
};

}  // namespace ui
