/*
 * Maps tabs to page keys and back by position in one table. The table's order must match the
 * enumerators of PageTab, since casts between index and tab rely on it.
 */
#include "Presentation/UserStories/8.Main/Views/PageTab.hpp"

#include <array>

namespace zova {
namespace {

constexpr std::array<std::string_view, 7> kKeys{"home",    "sounds",  "sleep",   "library",
                                                "alcohol", "smoking", "gambling"};

}  // namespace

std::string_view pageTabKey(PageTab tab) {
    // `none` has index 7, one past the table, so it gives an empty key.
    const auto index = static_cast<std::size_t>(tab);
    return index < kKeys.size() ? kKeys[index] : std::string_view{};
}

PageTab pageTabFromKey(std::string_view key) {
    for (std::size_t index = 0; index < kKeys.size(); ++index)
        if (kKeys[index] == key) return static_cast<PageTab>(index);
    return PageTab::none;
}

std::optional<PageTab> pageTabAt(int index) {
    if (index < 0 || index >= static_cast<int>(kKeys.size())) return std::nullopt;
    return static_cast<PageTab>(index);
}

}  // namespace zova
