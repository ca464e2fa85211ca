#pragma once

#include <filesystem>

#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"

// The meditation set screen of the first shipped course of the older content model, opened from
// the home tab as a tap does: at its start (nothing listened), under way (two sessions listened,
// so later rows are locked, and the set downloaded), with a locked row tapped (its tip), and
// scrolled to its end. Writes meditation-set-start.png, meditation-set.png,
// meditation-set-tip.png and meditation-set-end.png into `out`.
bool writeMeditationSetShots(ui::HeadlessHost& host, ui::UIApplication& app,
                             const std::filesystem::path& out);
