#pragma once

#include <functional>
#include <string>

#include "foundation/IndexPath.hpp"
#include "ui/UICollectionElementCategory.hpp"

namespace ui::compositional {

// Names one element of a layout: a cell by its index path, a supplementary or decoration view
// by its kind and index path.
struct LayoutElementKey {
    UICollectionElementCategory category = UICollectionElementCategory::cell;
    std::string kind;
    foundation::IndexPath indexPath;

    static LayoutElementKey cell(const foundation::IndexPath& indexPath) {
        return {UICollectionElementCategory::cell, {}, indexPath};
    }
    static LayoutElementKey supplementary(std::string kind, const foundation::IndexPath& indexPath) {
        return {UICollectionElementCategory::supplementaryView, std::move(kind), indexPath};
    }

    friend bool operator==(const LayoutElementKey&, const LayoutElementKey&) = default;
};

}  // namespace ui::compositional

template <>
struct std::hash<ui::compositional::LayoutElementKey> {
    std::size_t operator()(const ui::compositional::LayoutElementKey& key) const noexcept {
        std::size_t h = std::hash<foundation::IndexPath>{}(key.indexPath);
        h ^= std::hash<std::string>{}(key.kind) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h ^ (static_cast<std::size_t>(key.category) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
