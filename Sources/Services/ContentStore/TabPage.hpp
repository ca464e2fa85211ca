#pragma once

#include <optional>
#include <string_view>

namespace zova {

// The tabs of the tab bar, as the badge counts and the tab-bar coordinator name them.
enum class TabPage { main, library, sleep, music, profile, alcoholTab, smokingTab, gamblingTab };

// The catalogue page a tab shows ("home", "sleep" …); none for the profile.
std::optional<std::string_view> pageKey(TabPage tab);
// The order in which tabs are counted, highest first: a card counts on the first tab it is on.
int countingPriority(TabPage tab);

}  // namespace zova
