#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace foundation {

// A place in a list of sections: a section and the item (or row) inside it. Tables and
// collection views address their cells with it. Orders section first, then item.
struct IndexPath {
    std::ptrdiff_t section = 0;
    std::ptrdiff_t item = 0;

    constexpr IndexPath() = default;
    constexpr IndexPath(std::ptrdiff_t item, std::ptrdiff_t section) : section(section), item(item) {}
    static constexpr IndexPath forRow(std::ptrdiff_t row, std::ptrdiff_t section) { return {row, section}; }
    static constexpr IndexPath forItem(std::ptrdiff_t item, std::ptrdiff_t section) {
        return {item, section};
    }

    // Tables call the item a row.
    constexpr std::ptrdiff_t row() const { return item; }

    friend constexpr bool operator==(const IndexPath&, const IndexPath&) = default;
    friend constexpr auto operator<=>(const IndexPath& a, const IndexPath& b) {
        if (auto c = a.section <=> b.section; c != 0) return c;
        return a.item <=> b.item;
    }
};

}  // namespace foundation

template <>
struct std::hash<foundation::IndexPath> {
    std::size_t operator()(const foundation::IndexPath& path) const noexcept {
        const auto s = std::hash<std::ptrdiff_t>{}(path.section);
        return s ^ (std::hash<std::ptrdiff_t>{}(path.item) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2));
    }
};
