#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "ui/NSCollectionLayoutItem.hpp"
#include "ui/NSCollectionLayoutSpacing.hpp"

namespace ui {

// Items (or groups) side by side in a row or stacked in a column. A group made from a list of
// subitems repeats that list for as long as the next one fits in the group (so items of half
// the width pair up, two to a row); a group of an estimated size along its axis holds the list
// once. A group made with a count holds exactly that many of its one subitem, sized to share
// the group's length evenly. A section repeats its group until the section's items run out.
class NSCollectionLayoutGroup : public NSCollectionLayoutItem {
public:
    enum class Axis { horizontal, vertical };

    NSCollectionLayoutGroup(Axis axis, NSCollectionLayoutSize layoutSize,
                            std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems,
                            std::optional<std::ptrdiff_t> count);

    static std::shared_ptr<NSCollectionLayoutGroup> horizontal(
        NSCollectionLayoutSize layoutSize, std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems);
    static std::shared_ptr<NSCollectionLayoutGroup> horizontal(
        NSCollectionLayoutSize layoutSize, std::shared_ptr<NSCollectionLayoutItem> subitem,
        std::ptrdiff_t count);
    static std::shared_ptr<NSCollectionLayoutGroup> vertical(
        NSCollectionLayoutSize layoutSize, std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems);
    static std::shared_ptr<NSCollectionLayoutGroup> vertical(NSCollectionLayoutSize layoutSize,
                                                             std::shared_ptr<NSCollectionLayoutItem> subitem,
                                                             std::ptrdiff_t count);

    Axis axis() const { return axis_; }
    const std::vector<std::shared_ptr<NSCollectionLayoutItem>>& subitems() const { return subitems_; }
    // The fixed number of repetitions of the one subitem, when the group was made with a count.
    std::optional<std::ptrdiff_t> count() const { return count_; }

    // Space between neighbouring subitems along the axis.
    std::optional<NSCollectionLayoutSpacing> interItemSpacing;

private:
    Axis axis_;
    std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems_;
    std::optional<std::ptrdiff_t> count_;
};

}  // namespace ui
