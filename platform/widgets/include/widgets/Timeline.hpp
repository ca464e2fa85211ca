#pragma once

#include <vector>

#include "foundation/Date.hpp"
#include "widgets/WidgetFamily.hpp"

namespace widgets {

// When the host asks for the next timeline.
struct TimelineReloadPolicy {
    enum class Kind { atEnd, after, never };
    Kind kind = Kind::atEnd;
    foundation::Date date;  // for `after`

    static TimelineReloadPolicy atEnd() { return {Kind::atEnd, {}}; }
    static TimelineReloadPolicy after(foundation::Date date) { return {Kind::after, date}; }
    static TimelineReloadPolicy never() { return {Kind::never, {}}; }
    friend bool operator==(const TimelineReloadPolicy&, const TimelineReloadPolicy&) = default;
};

// The entries a provider hands the host, each shown from its `date` on, and when to ask again.
template <class Entry>
struct Timeline {
    std::vector<Entry> entries;
    TimelineReloadPolicy policy;
};

// What the host tells a provider about the request.
struct TimelineProviderContext {
    WidgetFamily family = WidgetFamily::systemSmall;
    // The widget gallery's preview rather than a placed widget.
    bool isPreview = false;
    WidgetDisplaySize displaySize = widgets::displaySize(WidgetFamily::systemSmall);
};

}  // namespace widgets
