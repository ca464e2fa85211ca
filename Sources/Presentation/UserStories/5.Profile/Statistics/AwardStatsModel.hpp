#pragma once

#include "Services/UserAccountService/AccountStore.hpp"

namespace zova {

// One award of the profile's statistics: the figure shown big and the caption under it,
// identified by `id` ("minutesAward", "streakAward" …). The account store builds the list.
using AwardStatsModel = AccountStore::AwardStatsModel;

}  // namespace zova
