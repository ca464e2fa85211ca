#pragma once

#include <functional>

namespace zova {

// The first activation's look at the notification settings. A person who was never asked is
// asked for notification access first, and the step goes on once that question has ended
// (whatever the answer); anyone who already answered goes on at once.
struct NotificationSettingsCheck {
    struct Dependencies {
        // Reads the notification centre's settings; calls back on the main queue with whether
        // the person has not been asked yet.
        std::function<void(std::function<void(bool notDetermined)>)> readSettings;
        // Asks for notification access and reports the person's choice; calls back once the
        // question has ended.
        std::function<void(std::function<void()>)> askForAccess;
    };

    static void run(const Dependencies& dependencies, std::function<void()> then);
};

}  // namespace zova
