/*
 * Holds one fixed table with a row per tab page, giving its raw string and its look. Lookup by
 * page indexes the table directly and lookup by raw string scans it, so both directions read the
 * same rows.
 */
#include "Presentation/AppShell/Flow/TabBar/TabPage.hpp"

#include <array>
#include <utility>

namespace zova {
namespace {

struct Row {
    TabPage page;
    std::string_view raw;
    TabPageLook look;
};

// Row order must follow the declaration order of the enum, because row() uses the enum value as an
// index: alcoholTab is 5 and so reads the sixth row.
constexpr std::array rows{
    Row{TabPage::main, "main", {"tabBar_forYou", "tab_item_home", "tab_item_filled_home"}},
    Row{TabPage::library, "library", {"tabBar_library", "tab_item_library", "tab_item_filled_library"}},
    Row{TabPage::sleep, "sleep", {"tabBar_sleep", "tab_item_sleep", "tab_item_filled_sleep"}},
    Row{TabPage::music, "music", {"cards_sounds_type", "tab_item_music", "tab_item_filled_music"}},
    Row{TabPage::profile, "profile", {"tabBar_profile", "tab_item_profile", "tab_item_filled_profile"}},
    Row{TabPage::alcoholTab,
        "alcoholTab",
        {"tabBar_recovery", "tab_item_alcohol", "tab_item_alcohol_filled"}},
    Row{TabPage::smokingTab,
        "smokingTab",
        {"tabBar_recovery", "tab_item_smoking", "tab_item_smoking_filled"}},
    Row{TabPage::gamblingTab,
        "gamblingTab",
        {"tabBar_recovery", "tab_item_gambling", "tab_item_gambling_filled"}},
};

const Row& row(TabPage page) { return rows[std::to_underlying(page)]; }

}  // namespace

std::string_view rawValue(TabPage page) { return row(page).raw; }

const TabPageLook& look(TabPage page) { return row(page).look; }

// The match is exact and case-sensitive; a text that no row carries gives nullopt.
std::optional<TabPage> tabPageFromRawValue(std::string_view raw) {
    for (const auto& entry : rows)
        if (entry.raw == raw) return entry.page;
    return std::nullopt;
}

}  // namespace zova
