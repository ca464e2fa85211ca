/*
 * Wraps ready texts into notifications, one per text and in list order. Only wording and
 * presentation are set here, no delivery time.
 */
#include "Services/NotificationsManager/RemindersDataComposer.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Services/AffirmationsService/LocalizedMessageList.hpp"

namespace zova {

std::vector<LocalNotification> RemindersDataComposer::dailyReminderNotifications(std::mt19937_64& random) {
    auto messages = localizedMessageList("reminders_dailyMeditation_message", dailyMessagesCount);
    // Shuffling the texts before the loop is what randomises the notices, since the loop keeps
    // their order. The generator belongs to the caller and is advanced by this call.
    std::shuffle(messages.begin(), messages.end(), random);
    std::vector<LocalNotification> notices;
    for (auto& message : messages) {
        LocalNotification notice;
        notice.title = localized("base_meditationWithZova");
        notice.body = std::move(message);
        notice.badge = 1;
        notice.isTimeSensitive = true;
        notices.push_back(std::move(notice));
    }
    return notices;
}

std::vector<LocalNotification> RemindersDataComposer::affirmationNotifications(
    std::int64_t perDay, IAffirmationsService& service) {
    std::vector<LocalNotification> notices;
    // The service receives `perDay` unchanged, with the batch size beside it as a separate
    // argument.
    for (auto& text : service.affirmations(perDay, affirmationBatchSize)) {
        LocalNotification notice;
        notice.body = std::move(text);
        notice.relevanceScore = 0.25;
        notices.push_back(std::move(notice));
    }
    return notices;
}

}  // namespace zova
