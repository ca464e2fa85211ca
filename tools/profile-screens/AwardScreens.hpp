#pragma once

#include <filesystem>
#include <string>

#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIWindow.hpp"

namespace profilescreens {

// The share card's picture of the signed-in account's awards, alone on the screen's colour
// (DIR/NAME.png).
bool writeSharingAwards(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                        const std::string& name);

// Turns the day counters on and gives the signed-in account the goal of quitting smoking, 41 days
// ago: the profile then shows a fourth award. The remote configuration's defaults are from here
// on only the day counters' flag.
bool addHabitAward();

// Pages the profile's award row to its last card, as a user's swipe would leave it.
void pageAwardsToEnd(const std::shared_ptr<ui::UIWindow>& window);

}  // namespace profilescreens
