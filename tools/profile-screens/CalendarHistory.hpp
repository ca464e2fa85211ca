#pragma once

#include <string>
#include <vector>

namespace profilescreens {

// One day of made-up history, `daysAgo` before today: the sessions listened to (shipped cards'
// ids) at the given hours, and optionally a mood with tags and a comment.
struct HistoryDay {
    int daysAgo = 0;
    std::vector<std::pair<std::string, int>> sessions;  // card id, hour of the day
    int mood = -1;                                      // a mood's index, or none
    std::vector<int> tags;
    std::string comment;
};

// Writes the days into the signed-in user's listening records and moods.
bool writeHistory(const std::vector<HistoryDay>& days);

// A month of practice: a ten-day run up to today with moods, a few lone days, a mood-only day.
std::vector<HistoryDay> monthOfHistory();
// Nine months of practice: a few sessions every week since then.
std::vector<HistoryDay> monthsOfHistory();

}  // namespace profilescreens
