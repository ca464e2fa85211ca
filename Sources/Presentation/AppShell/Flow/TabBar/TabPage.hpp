#pragma once

#include <optional>
#include <string_view>

namespace zova {

// The identity of a tab: the tab-bar controller's pages, badge counts and page contexts all
// use it. The three recovery pages take the sleep tab's place for users who chose that goal.
enum class TabPage { main, library, sleep, music, profile, alcoholTab, smokingTab, gamblingTab };

struct TabPageLook {
    std::string_view titleKey;
    std::string_view icon;
    std::string_view selectedIcon;
};

std::string_view rawValue(TabPage page);
std::optional<TabPage> tabPageFromRawValue(std::string_view raw);
const TabPageLook& look(TabPage page);

}  // namespace zova
