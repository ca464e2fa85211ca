/*
 * Builds and reads the identifiers of local requests, so that scheduling, removal, counting and
 * taps agree on them. A purpose's raw value is the base; an index is added for batches and cut off
 * again for taps. The raw values must stay distinct and free of "_", which tapName takes as the
 * start of the index.
 */
#include "Services/NotificationsManager/NotificationsPurpose.hpp"

namespace zova {

std::string_view rawValue(NotificationsPurpose purpose) {
    switch (purpose) {
        case NotificationsPurpose::reminders:
            return "Local Daily Request Notification";
        case NotificationsPurpose::affirmations:
            return "Local Daily Affirmations Notification";
        case NotificationsPurpose::newContent:
            return "Local New Content Notification";
    }
    return "Local Daily Request Notification";
}

std::optional<NotificationsPurpose> purposeNamed(std::string_view value) {
    for (auto purpose : {NotificationsPurpose::reminders, NotificationsPurpose::affirmations,
                         NotificationsPurpose::newContent}) {
        if (rawValue(purpose) == value) return purpose;
    }
    return std::nullopt;
}

std::string requestIdentifier(NotificationsPurpose purpose, std::size_t index, std::size_t batchSize) {
    if (batchSize == 1) return std::string(rawValue(purpose));
    return std::string(rawValue(purpose)) + "_" + std::to_string(index);
}

std::vector<std::string> removalIdentifiers(NotificationsPurpose purpose) {
    std::vector<std::string> identifiers{std::string(rawValue(purpose))};
    // Covers indexes 0 to 63 without knowing the old batch's size, so a batch must not exceed 64
    // notices or its tail would outlive removal.
    for (int index = 0; index < 64; ++index)
        identifiers.push_back(std::string(rawValue(purpose)) + "_" + std::to_string(index));
    return identifiers;
}

std::string tapName(std::string_view requestIdentifier) {
    // Without a "_" find returns npos and substr keeps the whole text, so a lone notice's
    // identifier passes unchanged.
    const auto base = requestIdentifier.substr(0, requestIdentifier.find('_'));
    if (purposeNamed(base)) return std::string(base);
    return "Remote Notification";
}

}  // namespace zova
