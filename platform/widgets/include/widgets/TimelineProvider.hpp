#pragma once

#include <functional>

#include "widgets/Timeline.hpp"

namespace widgets {

// What a widget supplies its host with. `Entry` has a `date` member (a `foundation::Date`).
// The host calls from a queue of its choosing; each completion is called exactly once.
template <class Entry>
class TimelineProvider {
public:
    virtual ~TimelineProvider() = default;
    // Shown while the host has nothing better, made without reading anything.
    virtual Entry placeholder(const TimelineProviderContext& context) const = 0;
    // One entry for a transient look (the gallery, a first appearance).
    virtual void getSnapshot(const TimelineProviderContext& context,
                             std::function<void(Entry)> completion) const = 0;
    virtual void getTimeline(const TimelineProviderContext& context,
                             std::function<void(Timeline<Entry>)> completion) const = 0;
};

// The entry a host shows at `now`: the last one dated at or before it, else the first.
template <class Entry>
const Entry* currentEntry(const Timeline<Entry>& timeline, foundation::Date now) {
    const Entry* shown = timeline.entries.empty() ? nullptr : &timeline.entries.front();
    for (const auto& entry : timeline.entries) {
        if (entry.date <= now) shown = &entry;
    }
    return shown;
}

}  // namespace widgets
