#pragma once

#include <functional>
#include <memory>

#include "widgets/DesktopAppearance.hpp"

namespace widgets {

// Hears the settings portal announce a new colour-scheme preference on the session bus and
// calls `onChange` on the main queue. Its thread sleeps in the kernel until the bus has a
// message; without a session bus it does nothing. Stops when destroyed.
class DesktopAppearanceWatcher {
public:
    explicit DesktopAppearanceWatcher(std::function<void(DesktopAppearance)> onChange);
    ~DesktopAppearanceWatcher();
    DesktopAppearanceWatcher(const DesktopAppearanceWatcher&) = delete;
    DesktopAppearanceWatcher& operator=(const DesktopAppearanceWatcher&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace widgets
