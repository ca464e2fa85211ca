#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Services/AffirmationsService/IAffirmationsService.hpp"
#include "Services/NotificationsManager/LocalNotification.hpp"

namespace zova {

// What the reminders say.
class RemindersDataComposer {
public:
    static constexpr int dailyMessagesCount = 18;
    // The most affirmation requests one batch keeps.
    static constexpr std::int64_t affirmationBatchSize = 40;

    // The daily meditation messages, shuffled, each titled "base_meditationWithZova", badge 1,
    // time-sensitive; empty when none is translated.
    static std::vector<LocalNotification> dailyReminderNotifications(std::mt19937_64& random);
    // The affirmation texts of a batch (at most 40, `perDay` a day), untitled, relevance 0.25.
    static std::vector<LocalNotification> affirmationNotifications(std::int64_t perDay,
                                                                   IAffirmationsService& service);
};

}  // namespace zova
