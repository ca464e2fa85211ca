/*
 * Decides, from its arguments alone, whether a reload is due and how long to sleep if it is not.
 */
#include "TimelineSchedule.hpp"

#include <algorithm>
#include <cmath>

namespace zova::widgethost {

ReloadCheck TimelineSchedule::check(foundation::Date now, foundation::Date shownEntryDate,
                                    const widgets::TimelineReloadPolicy& policy,
                                    foundation::Date lastReload) {
    using Kind = widgets::TimelineReloadPolicy::Kind;
    const bool due = (policy.kind == Kind::after && now >= policy.date) || policy.kind == Kind::atEnd ||
                     shownEntryDate > now;
    // The time since the last reload, never negative (the clock may have gone back since).
    const auto sinceReload = std::max(0.0, now - lastReload);
    const bool clockWentBack = now < lastReload;
    if (due) {
        if (sinceReload >= minimumReloadInterval || clockWentBack) return {true, 0};
        // A due reload 45 seconds after the last one waits the remaining 15.
        return {false, minimumReloadInterval - sinceReload};
    }
    auto wait = longestSleep;
    if (policy.kind == Kind::after) wait = std::min(wait, policy.date - now);
    // The floor of one second keeps a reload date 0.2 seconds away from causing a run of tiny
    // sleeps.
    return {false, std::max(wait, 1.0)};
}

}  // namespace zova::widgethost
