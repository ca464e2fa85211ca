#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "notifications/EKEvent.hpp"

namespace notifications {

// The iCalendar form of the app's calendar (libical stays inside this file's source).
// Reading gives none for a file that is there but cannot be understood; a missing file holds
// no events.
std::optional<std::vector<EKEvent>> readICalendar(const std::filesystem::path& file,
                                                  const EKCalendar& calendar);
bool writeICalendar(const std::filesystem::path& file, const std::vector<EKEvent>& events,
                    const EKCalendar& calendar);

}  // namespace notifications
