#pragma once

#include <optional>
#include <string>

namespace zova {

// One notice to schedule, before it becomes a platform request.
struct LocalNotification {
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> body;
    std::optional<int> badge;
    double relevanceScore = 0;
    bool isTimeSensitive = false;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

}  // namespace zova
