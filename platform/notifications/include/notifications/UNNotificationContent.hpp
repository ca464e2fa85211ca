#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/JSONValue.hpp"

namespace notifications {

// A file shown with a notice (an image). Adding a request moves its attachments' files into the
// centre's own folder, which keeps them while a pending or delivered notice refers to them.
struct UNNotificationAttachment {
    std::string identifier;
    std::filesystem::path url;

    // An image attachment: `png` written as "<identifier>.png" (the identifier reduced to
    // letters, digits, "_" and "-") in a new folder of its own under the temporary directory;
    // none when the folder or the file cannot be made or there is no data.
    static std::optional<UNNotificationAttachment> make(std::string_view identifier,
                                                        const foundation::Data& png);

    friend bool operator==(const UNNotificationAttachment&, const UNNotificationAttachment&) = default;
};

enum class UNNotificationInterruptionLevel { passive, active, timeSensitive, critical };

// What a notice says. The platform's mutable and immutable contents are one value type here.
struct UNNotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    // The app badge the notice sets when delivered; none leaves the badge alone.
    std::optional<int> badge;
    // True plays the default sound.
    bool sound = false;
    // The payload handed back on a tap: string keys, any JSON values.
    foundation::JSONObject userInfo;
    double relevanceScore = 0;
    UNNotificationInterruptionLevel interruptionLevel = UNNotificationInterruptionLevel::active;
    std::vector<UNNotificationAttachment> attachments;

    friend bool operator==(const UNNotificationContent&, const UNNotificationContent&) = default;
};

using UNMutableNotificationContent = UNNotificationContent;

}  // namespace notifications
