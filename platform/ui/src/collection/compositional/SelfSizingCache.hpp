#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "CompositionalLayoutGeometry.hpp"
#include "LayoutElementKey.hpp"
#include "ui/CGSize.hpp"
#include "ui/UICollectionViewUpdateItem.hpp"

namespace ui::compositional {

// The sizes that self-sizing elements said they fit in, and the size each was proposed at.
// A fitted size holds only while the element is proposed the same length along its fixed
// side (a cell measured at one width says nothing of its height at another). Batch updates
// carry the sizes along with their elements; reloaded and deleted elements lose theirs.
class SelfSizingCache {
public:
    void record(const LayoutElementKey& key, CGSize proposed, CGSize preferred);
    // The size for an element proposed at `proposed` that sizes itself along `axes`.
    std::optional<CGSize> fitted(const LayoutElementKey& key, CGSize proposed, SelfSizingAxes axes) const;
    void applyUpdates(const std::vector<UICollectionViewUpdateItem>& updates);
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        CGSize proposed;
        CGSize preferred;
    };
    std::unordered_map<LayoutElementKey, Entry> entries_;
};

}  // namespace ui::compositional
