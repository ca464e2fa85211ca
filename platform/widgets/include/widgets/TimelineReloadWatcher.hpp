#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace widgets {

// Watches the shared timeline-reload counter of the data root (see `WidgetCenter`) and calls
// `onReload` on the main queue when it changes. The watching thread sleeps in the kernel
// (inotify) until the counter's folder changes, and reacts at most once a second; where inotify
// is unavailable it looks once a second. Stops when destroyed.
class TimelineReloadWatcher {
public:
    explicit TimelineReloadWatcher(std::function<void(std::uint64_t counter)> onReload);
    ~TimelineReloadWatcher();
    TimelineReloadWatcher(const TimelineReloadWatcher&) = delete;
    TimelineReloadWatcher& operator=(const TimelineReloadWatcher&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace widgets
