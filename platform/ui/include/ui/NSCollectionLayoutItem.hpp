#pragma once

#include <memory>
#include <optional>

#include "ui/NSCollectionLayoutEdgeSpacing.hpp"
#include "ui/NSCollectionLayoutSize.hpp"
#include "ui/NSDirectionalEdgeInsets.hpp"

namespace ui {

// The smallest piece of a compositional layout: one cell's size inside its group. The content
// insets shrink the frame the cell gets without changing the room the item takes in its group
// (except along a side sized from an estimate, where the cell takes all the room it fits in);
// edge spacing keeps room free around it.
class NSCollectionLayoutItem {
public:
    explicit NSCollectionLayoutItem(NSCollectionLayoutSize layoutSize) : layoutSize_(layoutSize) {}
    virtual ~NSCollectionLayoutItem() = default;
    NSCollectionLayoutItem(const NSCollectionLayoutItem&) = delete;
    NSCollectionLayoutItem& operator=(const NSCollectionLayoutItem&) = delete;

    static std::shared_ptr<NSCollectionLayoutItem> make(NSCollectionLayoutSize layoutSize) {
        return std::make_shared<NSCollectionLayoutItem>(layoutSize);
    }

    const NSCollectionLayoutSize& layoutSize() const { return layoutSize_; }

    NSDirectionalEdgeInsets contentInsets;
    std::optional<NSCollectionLayoutEdgeSpacing> edgeSpacing;

private:
    NSCollectionLayoutSize layoutSize_;
};

}  // namespace ui
