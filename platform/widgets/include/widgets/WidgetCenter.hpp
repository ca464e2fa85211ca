#pragma once

#include <cstdint>
#include <filesystem>

namespace widgets {

// The app's side of the widget host: asks for the widgets' timelines to be rebuilt. A reload
// request bumps a counter kept in the data root ("Library/WidgetKit/timelineReloads"), which a
// widget host in another process watches (`TimelineReloadWatcher`); the host then asks its
// provider for a new timeline.
class WidgetCenter {
public:
    static WidgetCenter& shared();

    WidgetCenter(const WidgetCenter&) = delete;
    WidgetCenter& operator=(const WidgetCenter&) = delete;

    // Bumps the shared reload counter. Safe from any thread and from several processes at once
    // (the file is updated under an advisory lock and replaced by a rename).
    void reloadAllTimelines();
    // How many reloads were asked for in this process.
    std::uint64_t reloadAllTimelinesCount() const;

    // Where the counter lives for the current data root, and its value there (0 when the file is
    // missing or holds no number).
    static std::filesystem::path reloadCounterPath();
    static std::uint64_t storedReloadCounter();

private:
    WidgetCenter() = default;
};

}  // namespace widgets
