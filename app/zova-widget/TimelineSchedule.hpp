#pragma once

#include <optional>

#include "foundation/Clock.hpp"
#include "foundation/Date.hpp"
#include "widgets/Timeline.hpp"

namespace zova::widgethost {

// When the host next looks at its timeline, and whether it asks for a new one then.
struct ReloadCheck {
    bool reloadNow = false;
    // How long to sleep before the next look.
    foundation::TimeInterval wait = 0;
    friend bool operator==(const ReloadCheck&, const ReloadCheck&) = default;
};

// The host's rules between timelines:
// - it asks again once the policy's reload date has come;
// - an entry dated after now (the clock was set back) means the timeline belongs to another
//   day, and it asks again too;
// - it never asks more often than once per `minimumReloadInterval`, so a reload date in the past
//   cannot make it spin;
// - it sleeps at most `longestSleep` at a time, so a clock changed while it sleeps (monotonic
//   timers do not see that) is noticed soon.
struct TimelineSchedule {
    static constexpr foundation::TimeInterval minimumReloadInterval = 60;
    static constexpr foundation::TimeInterval longestSleep = 15 * 60;

    static ReloadCheck check(foundation::Date now, foundation::Date shownEntryDate,
                             const widgets::TimelineReloadPolicy& policy, foundation::Date lastReload);
};

}  // namespace zova::widgethost
