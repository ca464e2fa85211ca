#pragma once

#include <optional>
#include <string>

#include "foundation/Data.hpp"

namespace zova {

// One notice to schedule, before it becomes a platform request.
struct LocalNotification {
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> body;
    std::optional<int> badge;
    double relevanceScore = 0;
    // An image shown with the notice, as PNG data; sent as an attachment.
    std::optional<foundation::Data> image;
    bool isTimeSensitive = false;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

}  // namespace zova
