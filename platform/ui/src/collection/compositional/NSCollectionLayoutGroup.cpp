/*
 * Builds groups from an axis, a size, a list of subitems and an optional count. The factories all
 * lead to one constructor, which checks the rules the group solver relies on when it walks the
 * subitems.
 */
#include "ui/NSCollectionLayoutGroup.hpp"

#include <algorithm>

#include "foundation/FatalError.hpp"

namespace ui {

NSCollectionLayoutGroup::NSCollectionLayoutGroup(
    Axis axis, NSCollectionLayoutSize layoutSize,
    std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems, std::optional<std::ptrdiff_t> count)
    : NSCollectionLayoutItem(layoutSize), axis_(axis), subitems_(std::move(subitems)), count_(count) {
    // The solver reads the front subitem or picks one by `k % subitems.size()`, so an empty list
    // would leave it nothing to read. The checks use the member because the argument has been
    // moved from.
    foundation::precondition(!subitems_.empty(), "a layout group needs at least one subitem");
    foundation::precondition(
        std::none_of(subitems_.begin(), subitems_.end(), [](const auto& item) { return !item; }),
        "a layout group's subitems must not be null");
    // The solver divides the group's length by the count.
    foundation::precondition(!count_ || *count_ >= 1, "a layout group's count must be at least 1");
}

std::shared_ptr<NSCollectionLayoutGroup> NSCollectionLayoutGroup::horizontal(
    NSCollectionLayoutSize layoutSize, std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems) {
    // Without a count the subitems repeat in turn while they fit, or are laid once along an
    // estimated width.
    return std::make_shared<NSCollectionLayoutGroup>(Axis::horizontal, layoutSize, std::move(subitems),
                                                     std::nullopt);
}

std::shared_ptr<NSCollectionLayoutGroup> NSCollectionLayoutGroup::horizontal(
    NSCollectionLayoutSize layoutSize, std::shared_ptr<NSCollectionLayoutItem> subitem,
    std::ptrdiff_t count) {
    // With a count the single subitem is repeated, and the repetitions share the group's width
    // evenly.
    return std::make_shared<NSCollectionLayoutGroup>(
        Axis::horizontal, layoutSize,
        std::vector<std::shared_ptr<NSCollectionLayoutItem>>{std::move(subitem)}, count);
}

std::shared_ptr<NSCollectionLayoutGroup> NSCollectionLayoutGroup::vertical(
    NSCollectionLayoutSize layoutSize, std::vector<std::shared_ptr<NSCollectionLayoutItem>> subitems) {
    return std::make_shared<NSCollectionLayoutGroup>(Axis::vertical, layoutSize, std::move(subitems),
                                                     std::nullopt);
}

std::shared_ptr<NSCollectionLayoutGroup> NSCollectionLayoutGroup::vertical(
    NSCollectionLayoutSize layoutSize, std::shared_ptr<NSCollectionLayoutItem> subitem,
    std::ptrdiff_t count) {
    return std::make_shared<NSCollectionLayoutGroup>(
        Axis::vertical, layoutSize, std::vector<std::shared_ptr<NSCollectionLayoutItem>>{std::move(subitem)},
        count);
}

}  // namespace ui
