#pragma once

#include <cstddef>

namespace widgets {

// The app's side of the widget host: asks for the widgets' timelines to be rebuilt. There is
// no widget host process to notify yet, so a reload is only counted.
class WidgetCenter {
public:
    static WidgetCenter& shared();

    WidgetCenter(const WidgetCenter&) = delete;
    WidgetCenter& operator=(const WidgetCenter&) = delete;

    void reloadAllTimelines();
    // How many reloads were asked for in this process. Safe from any thread.
    std::size_t reloadAllTimelinesCount() const;

private:
    WidgetCenter() = default;
};

}  // namespace widgets
